#include "platform/grid/TabStops.h"

#include "platform/grid/SheetData.h"

namespace grid {

namespace {

// Whether the cell is shown: joined cells show while any of their rows and
// any of their columns does.
bool shows(const SheetData& sheet, const Span& cells)
{
    bool row = false;
    for (int r = cells.row; r <= cells.lastRow() && !row; ++r)
        row = sheet.rowShown(r);
    bool col = false;
    for (int c = cells.col; c <= cells.lastCol() && !col; ++c)
        col = sheet.colShown(c);
    return row && col;
}

}  // namespace

std::optional<CellPlace> NextTabStop(const SheetData& sheet, int col, int row, bool forward,
                                     const std::function<bool(int col, int row)>& mayChange)
{
    const long long cols = sheet.colCount();
    const long long cells = cols * sheet.rowCount();
    if (cells == 0)
        return std::nullopt;
    // Cells counted in reading order from 0; no cell stands just before the
    // first (forward) or just after the last (back), so that every cell is
    // passed once and the cell itself comes last.
    const bool none = col < 1 || row < 1;
    const long long from = none ? (forward ? -1 : cells) : (row - 1) * cols + (col - 1);
    for (long long step = 1; step <= cells; ++step) {
        const long long at = ((forward ? from + step : from - step) % cells + cells) % cells;
        const int c = int(at % cols) + 1;
        const int r = int(at / cols) + 1;
        const Span* span = sheet.spanAt(c, r);
        if (span != nullptr && (span->col != c || span->row != r))
            continue;
        if (shows(sheet, span != nullptr ? *span : Span{c, r, 1, 1}) && mayChange(c, r))
            return CellPlace{c, r};
    }
    return std::nullopt;
}

}  // namespace grid
