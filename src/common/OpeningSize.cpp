#include "common/OpeningSize.h"

#include "common/WindowPlacement.h"
#include "platform/dialogs/TitleWidth.h"
#include "platform/grid/GridSheet.h"

#include <QHeaderView>
#include <QLayout>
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

int missingWidth(std::initializer_list<grid::GridSheet*> sheets)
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

// On a screen too small for the design, a sheet and what holds it yield
// the designed smallest size in the direction that does not fit, and the
// sheet scrolls in that direction to what it no longer shows.
void letSheetsGiveWay(QWidget& window, bool across, bool down)
{
    for (grid::GridSheet* sheet : window.findChildren<grid::GridSheet*>()) {
        sheet->setScrollBars(sheet->ScrollBars() | (across ? grid::HorizontalScrollBar : grid::NoScrollBars) |
                             (down ? grid::VerticalScrollBar : grid::NoScrollBars));
        for (QWidget* holder = sheet; holder != nullptr && holder != &window; holder = holder->parentWidget()) {
            if (across)
                holder->setMinimumWidth(0);
            if (down)
                holder->setMinimumHeight(0);
        }
    }
}

}  // namespace

void FitOpeningSize(QWidget& window)
{
    const QSize room = ScreenRoom(window);
    const bool across = window.width() > room.width();
    const bool down = window.height() > room.height();
    if (!across && !down)
        return;
    letSheetsGiveWay(window, across, down);
    layOut(window);
    const QSize least = window.minimumSize();
    window.resize(std::max(std::min(window.width(), room.width()), least.width()),
                  std::max(std::min(window.height(), room.height()), least.height()));
}

void GrowToShowSheets(QWidget& window, std::initializer_list<grid::GridSheet*> sheets)
{
    const int limit = ScreenRoom(window).width();
    layOut(window);
    // A sheet may get only a share of what the window gains (a stretch shared
    // with a neighbour), so the window grows until the sheets fit or the
    // screen is full.
    for (int step = 0; step < 4; ++step) {
        const int missing = missingWidth(sheets);
        const int wanted = std::min(window.width() + missing, limit);
        if (missing <= 0 || wanted <= window.width())
            break;
        window.resize(wanted, window.height());
        layOut(window);
    }
    // A screen too narrow for a sheet's columns: the sheet scrolls across.
    for (grid::GridSheet* sheet : sheets)
        if (sheet != nullptr && !sheet->isHidden() && WholeSheetWidth(*sheet) > sheet->width())
            sheet->setScrollBars(sheet->ScrollBars() | grid::HorizontalScrollBar);
}

void GrowToShowTitle(QWidget& window)
{
    const int wanted = dialogs::WidthToShowTitle(window);
    window.setMinimumWidth(std::max(window.minimumWidth(), std::min(wanted, ScreenRoom(window).width())));
}
