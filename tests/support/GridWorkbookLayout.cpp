/*
 * Compares a grid sheet's layout with a workbook read back from it: the merged areas, each row's
 * height and hidden state, and each column's width and hidden state. Merged areas come from the
 * grid's span anchors, and both lists are sorted by row and then column, so their order does not
 * matter.
 */
#include "support/GridWorkbookLayout.h"

#include "platform/grid/GridSheet.h"
#include "platform/grid/GridSheetReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

// A workbook's column unit: a digit of 10 pt Arial, 7 pixels of 15 twips.
constexpr double TwipsPerCharacter = 105.0;

void sortAreas(QList<ReadMerge>& areas)
{
    std::sort(areas.begin(), areas.end(), [](const ReadMerge& a, const ReadMerge& b) {
        return std::tie(a.row, a.col) < std::tie(b.row, b.col);
    });
}

}  // namespace

void ExpectGridLayout(const grid::GridSheet& grid, const ReadBook& book)
{
    // The header row is the workbook's row 0, so a grid row keeps its number;
    // a grid column is one less.
    QList<ReadMerge> joined;
    for (int row = 1; row <= grid.RowCount(); ++row) {
        for (int col = 1; col <= grid.ColCount(); ++col) {
            int anchorCol = 0, anchorRow = 0, cols = 0, rows = 0;
            // Only a span's anchor cell adds an area. A span of 2 rows and 3 columns anchored at
            // column 2, row 4 gives rows 4 to 5 and workbook columns 1 to 3.
            if (grid.GetCellSpan(col, row, anchorCol, anchorRow, cols, rows) && anchorCol == col && anchorRow == row)
                joined.append({row, row + rows - 1, col - 1, col + cols - 2});
        }
    }
    QList<ReadMerge> merged = book.merges;
    sortAreas(joined);
    sortAreas(merged);
    EXPECT_FALSE(joined.isEmpty()) << "a sheet without joined cells checks nothing here";
    EXPECT_EQ(merged, joined);

    // Row 0, the header, is checked too, and a row of height 0 counts as hidden.
    for (int row = 0; row <= grid.RowCount(); ++row) {
        const bool hidden = grid::GridSheetReader(grid).RowHidden(row) || grid.RowHeight(row) == 0;
        EXPECT_EQ(book.rows.value(row), (ReadRow{grid.RowHeight(row), hidden, true})) << "row " << row;
    }
    for (int col = 1; col <= grid.ColCount(); ++col) {
        const bool hidden = grid.ColHidden(col) || grid.ColWidth(col) == 0;
        // Widths are in 1/256 of a character: a 70-twip column gives 70*256/105 ≈ 170.67, read as
        // 171. A hidden column must read 0.
        EXPECT_EQ(book.widths.value(col - 1), hidden ? 0 : qRound(grid.ColWidth(col) * 256 / TwipsPerCharacter))
            << "column " << col;
        EXPECT_EQ(book.hiddenColumns.contains(col - 1), hidden) << "column " << col;
    }
}
