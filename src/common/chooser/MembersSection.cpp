/*
 * Adds the chosen people below a detail sheet for output, takes them off again, and draws the
 * sheet's borders; each appended row comes from growing the row count by one.
 */
#include "common/chooser/MembersSection.h"

#include "platform/grid/GridSheet.h"

using namespace Qt::StringLiterals;

namespace chooser {
namespace {
constexpr int LeftColumns = 3;

void drawBorders(grid::GridSheet& sheet, int firstRow, int lastRow, grid::BorderStyle style)
{
    sheet.SetCellBorders(1, firstRow, sheet.ColCount(), lastRow, grid::Side::All, Qt::black, style);
}

int appendRow(grid::GridSheet& sheet)
{
    const int row = sheet.RowCount() + 1;
    sheet.setRowCount(row);
    return row;
}
}  // namespace

QString MembersSectionTitle(const QString& year, const QString& sectionWord, const QString& count)
{
    return u" "_s + year + sectionWord + count + u")"_s;
}

void AppendMembersSection(grid::GridSheet& sheet, const QString& title, const QStringList& members)
{
    sheet.setBlockMode(false);
    sheet.setCursorCol(1);
    sheet.setCursorRow(1);
    // Read at cell (1, 1) before any row is added, so the title row gets the colour of the sheet's
    // first cell.
    const QColor labelColour = sheet.CellBackColour();
    const int columns = sheet.ColCount();

    int row = appendRow(sheet);
    sheet.MergeCells(1, row, columns, 1);
    sheet.SetCellText(1, row, title);
    drawBorders(sheet, row, row, grid::BorderStyle::Solid);
    sheet.setCursorCol(1);
    sheet.setCursorRow(row);
    sheet.setCellBackColour(labelColour);

    for (qsizetype i = 0; i < members.size(); ++i) {
        // Even positions open a new row split into columns 1-3 and the rest; odd positions fill
        // that row's right half, so three members take two rows with the last right half empty.
        if (i % 2 == 0) {
            row = appendRow(sheet);
            sheet.MergeCells(1, row, LeftColumns, 1);
            sheet.MergeCells(LeftColumns + 1, row, columns - LeftColumns, 1);
            drawBorders(sheet, row, row, grid::BorderStyle::Solid);
            sheet.SetCellText(1, row, u" "_s + members[i]);
        } else {
            sheet.SetCellText(LeftColumns + 1, row, u" "_s + members[i]);
        }
    }
    drawBorders(sheet, 1, sheet.RowCount(), grid::BorderStyle::FineSolid);
}

void RemoveMembersSection(grid::GridSheet& sheet, int sheetRows)
{
    // Lowering the row count drops every appended row.
    sheet.setRowCount(sheetRows);
    DrawScreenBorders(sheet, sheetRows);
}

void DrawScreenBorders(grid::GridSheet& sheet, int rows) { drawBorders(sheet, 1, rows, grid::BorderStyle::Solid); }

}  // namespace chooser
