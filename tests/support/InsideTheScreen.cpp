/*
 * Records each window's size as it is shown and checks opened windows against the free area of
 * their screen. OpeningSizes filters every event on the application and stores a top-level
 * widget's size on each non-spontaneous Show, so it must exist before the window opens.
 * ExpectOpenedInsideTheScreen compares the window's frame, size, named buttons and sheets with
 * that area and asks SheetReach whether the sheets can be scrolled.
 * ExpectModalOpensInsideTheScreen queues a zero-time timer before the click, so its check runs
 * inside the modal window's own event loop, then closes that window so the click returns.
 */
#include "support/InsideTheScreen.h"

#include "platform/grid/GridSheet.h"
#include "support/SheetReach.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

// On the application the filter sees the events of every object, including windows created after
// it.
OpeningSizes::OpeningSizes() { QCoreApplication::instance()->installEventFilter(this); }

OpeningSizes::~OpeningSizes() { QCoreApplication::instance()->removeEventFilter(this); }

// A default QSize is invalid, which ExpectOpenedInsideTheScreen reports as an opening that was not
// watched.
QSize OpeningSizes::of(const QWidget& window) const
{
    const auto found = m_sizes.find(&window);
    return found == m_sizes.end() ? QSize() : found->second;
}

// Returning false lets every event go on to its target, so the filter only records. A window shown
// again overwrites its earlier size.
bool OpeningSizes::eventFilter(QObject* watched, QEvent* event)
{
    // Only non-spontaneous Show events, which Qt sends when the program itself shows a widget,
    // count.
    if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
        // isWidgetType has established that watched is a QWidget, so the static cast needs no
        // further check.
        const auto* widget = static_cast<const QWidget*>(watched);
        // Child widgets also get Show events, but only top-level windows are kept.
        if (widget->isWindow())
            m_sizes[widget] = widget->size();
    }
    return false;
}

namespace {

// Formats a rectangle as "x,y wxh", for example "10,20 800x600".
std::string rectText(const QRect& rect)
{
    return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " + std::to_string(rect.width()) + "x" +
           std::to_string(rect.height());
}

// The widget's top-left corner is mapped to screen coordinates and paired with its own size, so
// the rectangle leaves out any window frame.
QRect globalRect(const QWidget& widget) { return {widget.mapToGlobal(QPoint(0, 0)), widget.size()}; }

}  // namespace

void ExpectOpenedInsideTheScreen(const QWidget& window, QSize designed)
{
    // Every failure below is labelled with the window's object name and title.
    SCOPED_TRACE(window.objectName().toStdString() + " \"" + window.windowTitle().toStdString() + "\"");
    ASSERT_TRUE(window.isVisible());
    ASSERT_TRUE(designed.isValid()) << "the window's opening was not watched";
    // availableGeometry is the screen less its panels, and frameGeometry includes the window
    // manager's frame.
    const QRect area = window.screen()->availableGeometry();
    const QRect framed = window.frameGeometry();
    EXPECT_TRUE(area.contains(framed)) << "the window " << rectText(framed) << " on the free area " << rectText(area);
    // Room is the largest client size whose frame still fits. With a 1920x1040 area and a frame
    // 10x30 larger than the window, room is 1910x1010.
    const QSize room = area.size() - (framed.size() - window.size());
    // A window may grow after its opening to show its sheet whole, as far as
    // the screen allows.
    EXPECT_GE(window.width(), std::min(designed.width(), room.width())) << "designed " << designed.width();
    EXPECT_GE(window.height(), std::min(designed.height(), room.height())) << "designed " << designed.height();

    const QRect inside = globalRect(window);
    // Hidden buttons and buttons with no object name are skipped. Each remaining button must lie
    // inside both the window's client rectangle and the free area.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->objectName().isEmpty())
            continue;
        const QRect place = globalRect(*button);
        EXPECT_TRUE(inside.contains(place) && area.contains(place))
            << button->objectName().toStdString() << " at " << rectText(place) << " in the window " << rectText(inside);
    }
    for (const grid::GridSheet* sheet : window.findChildren<grid::GridSheet*>()) {
        if (!sheet->isVisible())
            continue;
        const QRect place = globalRect(*sheet);
        EXPECT_TRUE(inside.contains(place) && area.contains(place))
            << sheet->objectName().toStdString() << " at " << rectText(place) << " in the window " << rectText(inside);
        // What the sheet has no room for, it scrolls to.
        EXPECT_TRUE(RowsInReach(*sheet)) << sheet->objectName().toStdString() << " cannot be scrolled down";
    }
    // Comparing with an empty vector makes gtest print every unreachable column by name.
    EXPECT_EQ(ColumnsOutOfReach(window), std::vector<QString>{}) << "columns the user can neither see nor scroll to";
}

void ExpectModalOpensInsideTheScreen(QAbstractButton& button, const OpeningSizes& sizes)
{
    // The opener is kept so that, when no other modal window is active, the check does not run on
    // the window that holds the button.
    const QWidget* opener = button.window();
    bool seen = false;
    // The zero-time timer fires only once an event loop runs. Because click() blocks in the modal
    // window's loop, the callback runs there with the window shown.
    QTimer::singleShot(0, &button, [&] {
        QWidget* window = QApplication::activeModalWidget();
        if (window == nullptr || window == opener)
            return;
        seen = true;
        ExpectOpenedInsideTheScreen(*window, sizes.of(*window));
        // Closing ends the modal window's loop, so click() returns.
        window->close();
    });
    button.click();
    // seen stays false when, at the timer, no modal window other than the opener was active.
    EXPECT_TRUE(seen) << button.objectName().toStdString() << " opened no modal window";
}
