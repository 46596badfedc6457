/*
 * Lets a sheet print with a paper look and get its screen look back afterwards. The layout
 * function is called with false before output runs and with true after it, even when output
 * throws.
 */
#include "common/PaperLayout.h"

#include "platform/grid/GridSheet.h"

void WithPaperLayout(const PaperLayout& layout, const std::function<void()>& output)
{
    if (!layout) {
        output();
        return;
    }
    layout(false);
    try {
        output();
    } catch (...) {
        layout(true);
        throw;
    }
    layout(true);
}

void SetPrintBorders(grid::GridSheet& sheet, bool forScreen)
{
    // Every cell of the sheet gets black borders on all sides: solid on screen and fine solid on
    // paper.
    sheet.SetCellBorders(1, 1, sheet.ColCount(), sheet.RowCount(), grid::Side::All, Qt::black,
                         forScreen ? grid::BorderStyle::Solid : grid::BorderStyle::FineSolid);
}

PaperLayout PrintBorders(grid::GridSheet& sheet)
{
    // The sheet is captured by reference, so it must outlive the returned function.
    return [&sheet](bool forScreen) { SetPrintBorders(sheet, forScreen); };
}
