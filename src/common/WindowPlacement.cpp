#include "common/WindowPlacement.h"

#include "common/OpeningSize.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

int TopCentreLeft(int screenWidth, int windowWidth)
{
    int left = (screenWidth - windowWidth) / 2;
    if (left + windowWidth > screenWidth)
        left = screenWidth - windowWidth;
    return left < 0 ? 0 : left;
}

void PositionFormTopCentre(QWidget* window)
{
    if (window == nullptr)
        return;
    const QRect area = FreeArea(*window);
    const QMargins frame = DesktopFrame(*window);
    window->move(area.left() + TopCentreLeft(area.width(), window->width() + frame.left() + frame.right()), area.top());
}

namespace {

QMargins ownFrame(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// Windows the desktop frames; menus, lists dropped down and tips it does not.
bool framedByTheDesktop(const QWidget& window)
{
    return window.isWindow() && (window.windowType() == Qt::Window || window.windowType() == Qt::Dialog);
}

}  // namespace

QRect FreeArea(const QWidget& window)
{
    const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

QMargins DesktopFrame(const QWidget& window)
{
    if (const QMargins own = ownFrame(window); !own.isNull())
        return own;
    QMargins widest;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        // A window hidden again keeps the frame it was last shown with.
        if (other == &window || !framedByTheDesktop(*other))
            continue;
        const QMargins frame = ownFrame(*other);
        if (frame.left() + frame.right() + frame.top() + frame.bottom() >
            widest.left() + widest.right() + widest.top() + widest.bottom())
            widest = frame;
    }
    return widest;
}

QSize ScreenRoom(const QWidget& window)
{
    const QRect area = FreeArea(window);
    const QMargins frame = DesktopFrame(window);
    return {area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom()};
}

void KeepInsideScreen(QWidget& window)
{
    const QRect area = FreeArea(window);
    const QMargins frame = DesktopFrame(window);
    // A window's position is that of its frame.
    const QRect framed(window.pos(), window.size().grownBy(frame));
    const int left = std::max(area.left(), std::min(framed.left(), area.right() + 1 - framed.width()));
    const int top = std::max(area.top(), std::min(framed.top(), area.bottom() + 1 - framed.height()));
    if (left != framed.left() || top != framed.top())
        window.move(left, top);
}

namespace {

// Watches one window's openings and growth; owned by the window.
class ScreenKeeper : public QObject {
public:
    explicit ScreenKeeper(QWidget& window) : QObject(&window), m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            // The desktop's own shows (a window restored from the task bar)
            // are no opening.
            if (!event->spontaneous())
                FitOpeningSize(m_window);
            break;
        case QEvent::ShowToParent:
            if (placed())
                KeepInsideScreen(m_window);
            break;
        case QEvent::Resize:
            if (m_window.isVisible() && placed() && grew(*static_cast<QResizeEvent*>(event)))
                KeepInsideScreen(m_window);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Whether the window's position is known here: a dialog is placed over
    // its owner as it opens, a window moved by the program stands where it
    // was put, and an open window where the desktop put it. A window left to
    // the desktop is placed by it after the opening, inside the screen when
    // the window fits.
    bool placed() const
    {
        return qobject_cast<const QDialog*>(&m_window) != nullptr || m_window.testAttribute(Qt::WA_Moved) ||
               m_window.testAttribute(Qt::WA_Mapped);
    }

    static bool grew(const QResizeEvent& event)
    {
        return event.oldSize().isValid() &&
               (event.size().width() > event.oldSize().width() || event.size().height() > event.oldSize().height());
    }

    QWidget& m_window;
};

}  // namespace

void OpenInsideScreen(QWidget& window) { window.installEventFilter(new ScreenKeeper(window)); }
