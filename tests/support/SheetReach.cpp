#include "support/SheetReach.h"

#include "platform/grid/GridSheet.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

namespace {

// The part of the widget that its window shows, in the widget's own
// coordinates: its rectangle as far as every widget around it shows it.
QRect shownPart(const QWidget& widget)
{
    QRect shown = widget.rect();
    for (const QWidget* holder = widget.parentWidget(); holder != nullptr; holder = holder->parentWidget()) {
        shown &= QRect(widget.mapFrom(holder, QPoint(0, 0)), holder->size());
        if (holder->isWindow())
            break;
    }
    return shown;
}

const QScrollBar& barOf(const QTableView& view, Qt::Orientation along)
{
    return *(along == Qt::Horizontal ? view.horizontalScrollBar() : view.verticalScrollBar());
}

// Whether the span from first to last (viewport coordinates along the bar,
// at the view's present scroll) can be brought inside the viewport's shown
// part: whole where it fits there, otherwise each of its ends in turn.
bool spanInReach(const QTableView& view, Qt::Orientation along, int first, int last)
{
    const QRect shown = shownPart(*view.viewport());
    if (shown.isEmpty())
        return false;
    const int shownFirst = along == Qt::Horizontal ? shown.left() : shown.top();
    const int shownLast = along == Qt::Horizontal ? shown.right() : shown.bottom();
    const QScrollBar& bar = barOf(view, along);
    const int now = bar.value();
    // A bar the user does not see leaves the sheet where it stands.
    const bool usable = bar.isVisibleTo(view.window()) && !shownPart(bar).isEmpty();
    const int least = usable ? bar.minimum() : now;
    const int most = usable ? bar.maximum() : now;
    // Scrolled to a value v, what stands at p now stands at p + now - v.
    const auto canShow = [&](int from, int to) {
        return std::max(least, to + now - shownLast) <= std::min(most, from + now - shownFirst);
    };
    if (last - first <= shownLast - shownFirst)
        return canShow(first, last);
    return canShow(first, first) && canShow(last, last);
}

}  // namespace

bool CellInReach(const grid::GridSheet& sheet, int col, int row)
{
    if (sheet.ColHidden(col))
        return true;
    const QTableView& view = *sheet.view();
    const QRect cell = view.visualRect(view.model()->index(row - 1, col - 1));
    return cell.width() > 0 && spanInReach(view, Qt::Horizontal, cell.left(), cell.right());
}

std::vector<QString> ColumnsOutOfReach(const QWidget& window)
{
    std::vector<QString> out;
    for (const grid::GridSheet* sheet : window.findChildren<grid::GridSheet*>()) {
        if (!sheet->isVisibleTo(&window))
            continue;
        const QTableView& view = *sheet->view();
        for (int col = 1; col <= sheet->ColCount(); ++col) {
            if (sheet->ColHidden(col))
                continue;
            const QString name = sheet->objectName() + QStringLiteral(" column ") + QString::number(col);
            const int left = view.columnViewportPosition(col - 1);
            const int width = view.columnWidth(col - 1);
            if (width <= 0)
                out.push_back(name + QStringLiteral(" has no width"));
            else if (!spanInReach(view, Qt::Horizontal, left, left + width - 1))
                out.push_back(name);
        }
    }
    return out;
}

bool RowsInReach(const grid::GridSheet& sheet)
{
    const QTableView& view = *sheet.view();
    const int length = view.verticalHeader()->length();
    const int top = -view.verticalHeader()->offset();
    return length <= 0 || spanInReach(view, Qt::Vertical, top, top + length - 1);
}
