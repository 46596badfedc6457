/*
 * Does the grid work that the paged-standard sheets share: setting up the sheet, writing a
 * standard's texts, adding rows copied from the template row, cutting the sheet back to its fixed
 * rows and reading the keys of the item rows. SetUpSheet runs first. After that the sheet is cut
 * back with CutToFixedRows and grown again with AppendItemRow calls, and each new row goes in just
 * before the last row, so that row stays last.
 */
#include "appraisal/paging/StandardSheet.h"

#include "common/EditedSheetOptions.h"
#include "platform/grid/CellBlock.h"
#include "platform/grid/GridSheet.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace appraisal::standardsheet {

void SetUpSheet(grid::GridSheet& grid, int colCount, const QString& printJobName, int scrollBars)
{
    grid.setColCount(colCount);
    grid.setRowCount(FixedRows);
    grid.setShowColHeaders(false);
    grid.setShowRowHeaders(false);
    grid.setPrintGridLines(false);
    ApplyEditedSheetOptions(grid, printJobName, scrollBars);
    // The block covers every row, the template row included, so the item rows that AppendItemRow
    // copies from the template row start with these settings.
    grid::CellBlock all(grid, 1, 1, colCount, FixedRows);
    all->setCellType(grid::CellKind::EditText);
    all->setCellMaxLength(60);
    all->setCellLocked(true);
    all->setCellFontName(u"Arial"_s);
    all->setCellFontSize(8.25);
}

void CutToFixedRows(grid::GridSheet& grid)
{
    const int rows = grid.RowCount();
    if (rows > FixedRows) {
        // Deleting rows - FixedRows rows from row 9 removes every item row: 12 rows lose rows 9 to
        // 11, and the old row 12 becomes row 9.
        grid.DeleteRows(FirstItemRow, rows - FixedRows);
        grid.setRowCount(FixedRows);
    }
}

int AppendItemRow(grid::GridSheet& grid)
{
    // The new row's number is the grown count minus one, the place just before the last row; with
    // only the 9 fixed rows, the count becomes 10 and the new row is 9.
    grid.setRowCount(grid.RowCount() + 1);
    const int row = grid.RowCount() - 1;
    grid.InsertRows(row, 1);
    grid.CopyCells(1, TemplateRow, grid.ColCount(), TemplateRow, 1, row);
    // The template row is the hidden one, so the new row is shown whatever the copy carried over.
    grid.setRowHidden(row, false);
    return row;
}

void WriteStandardTexts(grid::GridSheet& grid, const QString& title, const QString& levelsOfPerformance,
                        const QString& headingList)
{
    grid.SetCellText(1, 2, title);
    grid.SetCellText(5, 6, levelsOfPerformance);
    grid.SetCellText(5, 4, headingList);
    // Each of rows 2 to 5 keeps a height of at least 270 and grows to fit its text: a text that
    // needs 540 gets 540.
    for (int row = 2; row <= 5; ++row)
        grid.setRowHeight(row, std::max(270, grid.RowTextHeight(row)));
}

// The last row is never an item row; with only the fixed rows this gives 8, which is below
// FirstItemRow, so ItemKeys then returns an empty list.
int LastItemRow(const grid::GridSheet& grid) { return grid.RowCount() - 1; }

std::vector<qint64> ItemKeys(const grid::GridSheet& grid, int col)
{
    std::vector<qint64> keys;
    for (int row = FirstItemRow; row <= LastItemRow(grid); ++row) {
        double key = 0;
        // A cell that holds no number gives 0, and the cast cuts off any fraction, so the list has
        // one entry per item row, in row order.
        keys.push_back(grid.GetCellNumber(col, row, key) ? static_cast<qint64>(key) : 0);
    }
    return keys;
}

}  // namespace appraisal::standardsheet
