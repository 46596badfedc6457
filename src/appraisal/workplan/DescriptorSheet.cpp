/*
 * Lays out and fills the descriptor choice sheet on a grid, and reads the choice back for a save.
 * Setup runs first and builds the fixed rows: the educator header, the title row, hidden rows 3 to
 * 6, the heading row, a hidden template row with the item cells' kinds, and a hidden closing row.
 * For each standard, Reset cuts back to the fixed rows. BuildRows then writes the title and one
 * row per item, each set to "Yes", and Fill lays a stored choice over those statuses. ItemKeys and
 * Statuses read the key and status columns from FirstItemRow to the last item row, in the same row
 * order.
 */
#include "appraisal/workplan/DescriptorSheet.h"

#include "appraisal/SheetPalette.h"
#include "appraisal/paging/StandardSheet.h"
#include "platform/grid/CellBlock.h"
#include "platform/grid/GridSheet.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using Block = grid::CellBlock;
namespace standardsheet = appraisal::standardsheet;

namespace workplan::descriptors {
namespace {

// Columns 3 to 5 are hidden, so only the item text in columns 1 to 2 and the status in column 6
// show.
constexpr int ColCount = 6;
using appraisal::standardsheet::TemplateRow;
// The closing row's number is the count of fixed rows, so it is the last of them; the borders set
// in Setup run down to it.
constexpr int ClosingRow = appraisal::standardsheet::FixedRows;
using standardsheet::FirstItemRow;
const QColor kLabel = grid::fromWindowsColour(0xAAC6FF);
const QColor kWhite = sheet_palette::Plain();
const QColor kItem = grid::fromWindowsColour(0x53FFFF);
const QColor kYellow = grid::fromWindowsColour(0xFFFF);

// Merges columns col to col2 of one row when they span more than one column, then gives the whole
// span one kind, colour and lock state, multi-line, with at most 1000 characters.
void cells(grid::GridSheet& grid, int col, int row, int col2, grid::CellKind kind, const QColor& colour,
           bool locked = true)
{
    if (col2 > col)
        grid.MergeCells(col, row, col2 - col + 1, 1);
    Block block(grid, col, row, col2, row);
    block->setCellType(kind);
    block->setCellMultiLine(true);
    block->setCellMaxLength(1000);
    block->setCellBackColour(colour);
    block->setCellLocked(locked);
}

}  // namespace

void Setup(grid::GridSheet& grid, const QString& printJobName)
{
    // Across as well: a sheet wider than the grid scrolls, and no column is
    // ever cut off.
    standardsheet::SetUpSheet(grid, ColCount, printJobName, grid::BothScrollBars);
    // Column 1 carries the item text and is widened; column 2 stays narrow.
    grid.setColWidth(1, 6600);
    grid.setColWidth(2, 600);
    for (int col = 3; col <= 5; ++col)
        grid.setColHidden(col, true);
    grid.setColWidth(StatusCol, 1200);

    cells(grid, 1, 1, 1, grid::CellKind::StaticText, kLabel);
    grid.SetCellText(1, 1, u"Educator:"_s);
    // WriteHeader writes the name into column 2, which is merged across to the last column.
    cells(grid, 2, 1, ColCount, grid::CellKind::StaticText, kWhite);
    {
        Block row(grid, 1, 1, ColCount, 1);
        row->setCellBold(true);
    }
    // Row 2 holds the standard's title: BuildRows writes it and Reset empties it.
    cells(grid, 1, 2, ColCount, grid::CellKind::StaticText, kLabel);
    {
        Block title(grid, 1, 2, 1, 2);
        title->setCellBold(true);
    }
    const QString labels[] = {u"Post Level:"_s, u"Question:"_s, u"Criteria:"_s, u"Levels of perfomance:"_s};
    // Rows 3 to 6 keep their labels and value cells but are hidden; BuildRows still writes the
    // levels of performance into rows 5 and 6.
    for (int row = 3; row <= 6; ++row) {
        cells(grid, 1, row, 4, grid::CellKind::StaticText, kLabel);
        grid.SetCellText(1, row, labels[row - 3]);
        cells(grid, 5, row, ColCount, grid::CellKind::EditText, kLabel);
        grid.setRowHidden(row, true);
    }
    cells(grid, 1, 7, 5, grid::CellKind::StaticText, kLabel);
    grid.SetCellText(1, 7, u"Criterias and Activities"_s);
    cells(grid, ColCount, 7, ColCount, grid::CellKind::StaticText, kLabel);
    {
        Block heading(grid, 1, 7, ColCount, 7);
        heading->setCellBold(true);
    }
    grid.setRowHeight(7, 500);

    // The item text shows the descriptor; it is read only, as nothing typed
    // there would be kept.
    cells(grid, 1, TemplateRow, 2, grid::CellKind::StaticText, kItem);
    cells(grid, 2, TemplateRow, 2, grid::CellKind::StaticText, kYellow);
    grid.MergeCells(1, TemplateRow, 2, 1);
    // Column 3 holds the standard id and KeyCol (4) holds the criteria key, both shown as whole
    // numbers with no decimals.
    for (const int col : {3, KeyCol}) {
        Block key(grid, col, TemplateRow, col, TemplateRow);
        key->setCellType(grid::CellKind::Number);
        key->setCellDecimals(0);
    }
    {
        // The status is the one unlocked cell of an item row: a list of "Yes" and "No".
        Block status(grid, StatusCol, TemplateRow, StatusCol, TemplateRow);
        status->setCellType(grid::CellKind::ComboList);
        status->setCellListItems({u"Yes"_s, u"No"_s});
        status->setCellBackColour(kWhite);
        status->setCellLocked(false);
    }
    // The template row is emptied and hidden, as is the closing row, so only the header and item
    // rows show.
    grid.ClearRange(1, TemplateRow, ColCount, TemplateRow, true);
    grid.setRowHidden(TemplateRow, true);
    grid.setRowHidden(ClosingRow, true);

    grid.SetCellBorders(1, 1, ColCount, ClosingRow, grid::Side::All, sheet_palette::Border(),
                        grid::BorderStyle::Solid);
    grid.setGridLineColour(kWhite);
}

// Empties the title and cuts back to the fixed rows, so the next BuildRows starts from no item
// rows.
void Reset(grid::GridSheet& grid)
{
    grid.SetCellText(1, 2, QString());
    standardsheet::CutToFixedRows(grid);
}

void WriteHeader(grid::GridSheet& grid, const PlanHeader& header)
{
    grid.SetCellText(2, 1, header.name);
    // Row 1 grows to the name's height but is never lower than 400.
    grid.setRowHeight(1, std::max(400, grid.RowTextHeight(1)));
}

// Writes the title and levels of performance, then appends one row per item in the given order.
// Each row gets the text in column 1, the standard id in column 3, the key in KeyCol and "Yes" in
// StatusCol.
void BuildRows(grid::GridSheet& grid, const DescriptorStandard& standard)
{
    grid.SetCellText(1, 2, standard.title);
    grid.SetCellText(5, 6, standard.levelsOfPerformance);
    grid.SetCellText(5, 5, standard.levelsOfPerformance);
    grid.SetCellText(5, 4, QString());
    for (const DescriptorItem& item : standard.items) {
        const int r = standardsheet::AppendItemRow(grid);
        grid.SetCellText(1, r, item.text);
        grid.SetCellText(3, r, QString::number(item.standardId));
        grid.SetCellText(KeyCol, r, QString::number(item.criteriaId));
        grid.SetCellText(StatusCol, r, u"Yes"_s);
        // The descriptor is never cut: the row grows to its text.
        grid.setCursorCol(1);
        grid.setCursorRow(r);
        // CellTextHeight measures the cell at the cursor set just above; e.g. a text needing 1400
        // gives a height of 1400, and a short one gets 1000.
        grid.setRowHeight(r, std::max(1000, grid.CellTextHeight()));
    }
    // Rows 2 to 5 fit their text, with at least 270 each.
    for (int row = 2; row <= 5; ++row)
        grid.setRowHeight(row, std::max(270, grid.RowTextHeight(row)));
}

// Pairs statuses[i] with row FirstItemRow + i. Statuses past the last item row are dropped, and
// rows past the end of statuses keep "Yes"; e.g. 3 statuses on 5 item rows set only the first 3
// rows.
void Fill(grid::GridSheet& grid, const std::vector<QString>& statuses)
{
    const int last = standardsheet::LastItemRow(grid);
    for (std::size_t i = 0; i < statuses.size() && FirstItemRow + static_cast<int>(i) <= last; ++i)
        grid.SetCellText(StatusCol, FirstItemRow + static_cast<int>(i), statuses[i]);
}

std::vector<qint64> ItemKeys(const grid::GridSheet& grid) { return standardsheet::ItemKeys(grid, KeyCol); }

// Status text of each item row, in the same row order as ItemKeys.
std::vector<QString> Statuses(const grid::GridSheet& grid)
{
    std::vector<QString> statuses;
    for (int r = FirstItemRow; r <= standardsheet::LastItemRow(grid); ++r)
        statuses.push_back(grid.GetCellText(StatusCol, r));
    return statuses;
}

}  // namespace workplan::descriptors
