#include "common/OpeningSize.h"

#include "platform/dialogs/TitleWidth.h"
#include "platform/grid/GridSheet.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QWidget>

#include <algorithm>

int WholeSheetWidth(const grid::GridSheet& sheet)
{
    const QTableView* view = sheet.view();
    int width = view->horizontalHeader()->length() + 2 * view->frameWidth();
    if (!view->verticalHeader()->isHidden())
        width += view->verticalHeader()->width();
    // The rows may outgrow the sheet later; the bar must not cover the last column then.
    if (view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += view->verticalScrollBar()->sizeHint().width();
    if (const QLayout* own = sheet.layout())
        width += own->contentsMargins().left() + own->contentsMargins().right();
    return width;
}

namespace {

int availableWidth(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return QWIDGETSIZE_MAX;
    // The window manager's frame takes its share of the free area too.
    const int frame = window.isWindow() && window.frameGeometry().width() > window.width()
                          ? window.frameGeometry().width() - window.width()
                          : 0;
    return screen->availableGeometry().width() - frame;
}

int missingWidth(std::initializer_list<const grid::GridSheet*> sheets)
{
    int missing = 0;
    for (const grid::GridSheet* sheet : sheets)
        if (sheet != nullptr && !sheet->isHidden())
            missing = std::max(missing, WholeSheetWidth(*sheet) - sheet->width());
    return missing;
}

// Lays the window out from the top down before it is shown: a hidden
// widget's own layout waits for its show, so each is run here in turn.
void layOut(QWidget& widget)
{
    if (QLayout* layout = widget.layout()) {
        layout->invalidate();
        layout->activate();
    }
    for (QObject* child : widget.children())
        if (auto* inner = qobject_cast<QWidget*>(child); inner != nullptr && !inner->isWindow())
            layOut(*inner);
}

}  // namespace

void GrowToShowSheets(QWidget& window, std::initializer_list<const grid::GridSheet*> sheets)
{
    const int limit = availableWidth(window);
    layOut(window);
    // A sheet may get only a share of what the window gains (a stretch shared
    // with a neighbour), so the window grows until the sheets fit or the
    // screen is full.
    for (int step = 0; step < 4; ++step) {
        const int missing = missingWidth(sheets);
        const int wanted = std::min(window.width() + missing, limit);
        if (missing <= 0 || wanted <= window.width())
            return;
        window.resize(wanted, window.height());
        layOut(window);
    }
}

void GrowToShowTitle(QWidget& window)
{
    const int wanted = dialogs::WidthToShowTitle(window);
    window.setMinimumWidth(std::max(window.minimumWidth(), std::min(wanted, availableWidth(window))));
}
