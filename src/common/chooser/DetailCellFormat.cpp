/*
 * Lays out a fixed detail sheet from a DetailLayout: sizes its rows and columns, writes its
 * labels, and formats label and value cells as merged, locked static text. Layout widths and
 * heights are listed from column and row 1, so entry i belongs to column or row i+1, and the
 * sheet's column and row 0 are set to size zero.
 */
#include "common/chooser/DetailCellFormat.h"

#include "common/chooser/MembersSection.h"
#include "platform/grid/GridSheet.h"

#include <algorithm>

namespace chooser {
namespace {

// A label is never cut: one too long for its cell on this desktop's font
// wraps, and its row grows to show it whole.
void wrapWhereCut(grid::GridSheet& sheet, const DetailSpan& span, std::span<const int> columnWidths)
{
    // Adds the widths of every column the merged cell spans: a label at column 2 across 3 columns
    // sums columnWidths[1] to columnWidths[3].
    int width = 0;
    for (int col = span.col; col < span.col + span.cols; ++col)
        width += columnWidths[col - 1];
    sheet.setCursorCol(span.col);
    sheet.setCursorRow(span.row);
    if (sheet.CellTextWidth() > width)
        sheet.setCellMultiLine(true);
}

}  // namespace

void FormatDetailCell(grid::GridSheet& sheet, int col, int row, int cols, const QColor& back, bool multiLine)
{
    sheet.MergeCells(col, row, cols, 1);
    // In block mode the setters below apply to the whole span, from the cursor cell to the block
    // end; it is turned off again so later cursor-based setters touch one cell.
    sheet.setBlockMode(true);
    sheet.setCursorCol(col);
    sheet.setCursorRow(row);
    sheet.setBlockEndCol(col + cols - 1);
    sheet.setBlockEndRow(row);
    sheet.setCellType(grid::CellKind::StaticText);
    sheet.setCellMultiLine(multiLine);
    sheet.setCellBackColour(back);
    sheet.setCellLocked(true);
    sheet.setBlockMode(false);
}

void SetUpDetailSheet(grid::GridSheet& sheet, const DetailLayout& layout)
{
    const int columns = static_cast<int>(layout.columnWidths.size());
    const int rows = static_cast<int>(layout.rowHeights.size());
    sheet.setColCount(columns);
    sheet.setRowCount(rows);
    sheet.setColWidth(0, 0);
    sheet.setRowHeight(0, 0);
    for (int col = 1; col <= columns; ++col)
        sheet.setColWidth(col, layout.columnWidths[col - 1]);
    for (int row = 1; row <= rows; ++row)
        sheet.setRowHeight(row, layout.rowHeights[row - 1]);

    for (const DetailLabel& label : layout.labels) {
        const DetailSpan& span = label.span;
        const bool wraps = std::ranges::find(layout.wrappedLabelRows, span.row) != layout.wrappedLabelRows.end();
        FormatDetailCell(sheet, span.col, span.row, span.cols, layout.labelColour, wraps);
        sheet.SetCellText(span.col, span.row, QString::fromUtf16(label.text));
        wrapWhereCut(sheet, span, layout.columnWidths);
    }
    for (const DetailSpan& value : layout.values)
        FormatDetailCell(sheet, value.col, value.row, value.cols, layout.valueColour, false);
    // Runs after every label has been written and possibly wrapped, so each row keeps its designed
    // height unless its text needs more.
    for (int row = 1; row <= rows; ++row)
        sheet.setRowHeight(row, std::max(layout.rowHeights[row - 1], sheet.RowTextHeight(row)));
    DrawScreenBorders(sheet, rows);
}

}  // namespace chooser
