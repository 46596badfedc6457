#include "common/chooser/DetailCellFormat.h"

#include "platform/grid/GridSheet.h"

namespace chooser {

void FormatDetailCell(grid::GridSheet& sheet, int col, int row, int cols, const QColor& back, bool multiLine)
{
    sheet.MergeCells(col, row, cols, 1);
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

}  // namespace chooser
