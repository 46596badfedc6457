/*
 * Lays out the work plan sheet on a grid, fills it from a standard and stored entries, and reads
 * the entries back for a save. Setup runs once and builds header rows 1 to 7, a hidden template
 * row with the item cells' kinds, and a closing row. For each standard, Reset cuts back to the
 * fixed rows. BuildRows then appends one row per rated item and merges each heading block's
 * heading and plan-text columns down the block, and Fill writes the stored entries by row order.
 * ItemKeys and Entries read each row's own cells, in the same row order.
 */
#include "appraisal/workplan/WorkplanSheet.h"

#include "appraisal/SheetPalette.h"
#include "appraisal/paging/StandardSheet.h"
#include "platform/grid/CellBlock.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/StretchColumn.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using Block = grid::CellBlock;
namespace standardsheet = appraisal::standardsheet;

namespace workplan::sheet {
namespace {

// Columns: 1 heading, 2 key with letter, 3 key, 4 key-activity box, 5 activity, 6 hidden, 7 to 10
// the four plan texts.
constexpr int ColCount = 10;
constexpr int ClosingRow = appraisal::standardsheet::FixedRows;
using standardsheet::FirstItemRow;
using standardsheet::TemplateRow;
constexpr int TargetsMinimumWidth = 1000;
// What the grid's frame and scroll bar take of its width.
constexpr int GridMargin = 540;
const QColor kLabel(255, 198, 170);
const QColor kWhite = sheet_palette::Plain();
const QColor kHeading = sheet_palette::StandardHeading();
const QColor kKeyActivity(255, 255, 215);
const QColor kActivity(255, 255, 221);
const QColor kLocked = sheet_palette::Locked();

// Merges the span as label does and makes it an edit cell, locked by default; only the targets
// span in the template row passes false.
void text(grid::GridSheet& grid, int col, int row, int col2, int maxLength, bool multiLine, const QColor& colour,
          bool locked = true)
{
    if (col2 > col)
        grid.MergeCells(col, row, col2 - col + 1, 1);
    Block cells(grid, col, row, col2, row);
    cells->setCellType(grid::CellKind::EditText);
    cells->setCellMaxLength(maxLength);
    cells->setCellMultiLine(multiLine);
    cells->setCellBackColour(colour);
    cells->setCellLocked(locked);
}

// Merges the span, makes it static multi-line text in the label colour and writes the caption into
// its first cell.
void label(grid::GridSheet& grid, int col, int row, int col2, const QString& caption)
{
    if (col2 > col)
        grid.MergeCells(col, row, col2 - col + 1, 1);
    Block cells(grid, col, row, col2, row);
    cells->setCellType(grid::CellKind::StaticText);
    cells->setCellMultiLine(true);
    cells->setCellBackColour(kLabel);
    grid.SetCellText(col, row, caption);
}

void setupHeaderRow(grid::GridSheet& grid)
{
    label(grid, 1, 1, 1, u"Educator:"_s);
    // WriteHeader fills column 5 with the name and column 9 with the ID number; the other text
    // cells of row 1 stay blank.
    text(grid, 2, 1, 4, 60, false, kWhite);
    // Every header cell is read only: nothing typed there would be kept.
    text(grid, 5, 1, 5, 1000, true, kWhite);
    text(grid, 6, 1, 6, 60, false, kWhite);
    text(grid, 7, 1, 7, 60, false, kWhite);
    label(grid, 8, 1, 8, u"ID Number:"_s);
    text(grid, 9, 1, 9, 60, false, kWhite);
    text(grid, 10, 1, 10, 255, false, kWhite);
    Block row(grid, 1, 1, ColCount, 1);
    row->setCellBold(true);
}

void setupStandardRows(grid::GridSheet& grid)
{
    // Placeholder title; Reset empties it.
    label(grid, 1, 2, ColCount, u"Performance Standard <No>: <Standard>"_s);
    {
        Block title(grid, 1, 2, 1, 2);
        title->setCellBold(true);
    }
    const QString labels[] = {u"Post Level:"_s, u"Question:"_s, u"Criteria:"_s, u"Levels of perfomance:"_s};
    for (int row = 3; row <= 6; ++row) {
        label(grid, 1, row, 4, labels[row - 3]);
        text(grid, 5, row, ColCount, 1000, true, kLabel);
        // Rows 3 to 6 keep their labels and cells but are hidden.
        grid.setRowHidden(row, true);
    }
}

void setupHeadingRow(grid::GridSheet& grid)
{
    const int r = 7;
    // Columns 1 to 8 of row 7 become captions; 9 and 10 become edit cells in the label colour and
    // get their captions after.
    for (int col = 1; col <= 8; ++col)
        label(grid, col, r, col, QString());
    grid.SetCellText(1, r, u"Criterias"_s);
    grid.SetCellText(5, r, u"Key Activities"_s);
    grid.SetCellText(7, r, u"TARGETS"_s);
    grid.SetCellText(8, r, u"TIME - FRAME"_s);
    text(grid, 9, r, 9, 1000, true, kLabel);
    text(grid, 10, r, 10, 1000, true, kLabel);
    grid.SetCellText(9, r, u"Perfomance Indicator"_s);
    grid.SetCellText(10, r, u"Contextual Factors"_s);
    Block headings(grid, 1, r, ColCount, r);
    headings->setCellBold(true);
}

void setupTemplateRow(grid::GridSheet& grid)
{
    const int r = TemplateRow;
    // Column 1 holds the heading (up to 500 characters) and column 2 the key with letter (up to
    // 313).
    text(grid, 1, r, 1, 500, true, kHeading);
    text(grid, 2, r, 2, 313, true, kWhite);
    {
        // Columns 1 to KeyCol (3) are bold.
        Block bold(grid, 1, r, KeyCol, r);
        bold->setCellBold(true);
    }
    {
        Block key(grid, KeyCol, r, KeyCol, r);
        key->setCellType(grid::CellKind::Number);
        key->setCellDecimals(0);
        key->setCellBackColour(kWhite);
    }
    {
        // The key-activity box is unlocked so the user can tick it; Entries reads "1" as ticked.
        Block mark(grid, KeyActivityCol, r, KeyActivityCol, r);
        mark->setCellType(grid::CellKind::CheckBox);
        mark->setCellBackColour(kKeyActivity);
        mark->setCellLocked(false);
    }
    {
        Block activity(grid, ActivityCol, r, ActivityCol, r);
        activity->setCellType(grid::CellKind::StaticText);
        activity->setCellMultiLine(true);
        activity->setCellBackColour(kActivity);
    }
    text(grid, 6, r, 6, 5000, true, kWhite);
    // Columns 7 to 10 of the template row become one unlocked edit span of up to 5000 characters,
    // the only typed text of an item row.
    text(grid, TargetsCol, r, ColCount, 5000, true, kWhite, false);
    // The template row is emptied of text and hidden.
    grid.ClearRange(1, r, ColCount, r, true);
    grid.setRowHidden(r, true);
}

void setupClosingRow(grid::GridSheet& grid) { text(grid, 1, ClosingRow, ColCount, 1000, true, kLabel); }

}  // namespace

void Setup(grid::GridSheet& grid, const QString& printJobName)
{
    // Across as well: a sheet wider than the grid scrolls, and no column is
    // ever cut off.
    standardsheet::SetUpSheet(grid, ColCount, printJobName, grid::BothScrollBars);
    // A width of 0 hides the column instead, so columns 2, 3 and 6 never show.
    const int widths[ColCount] = {2500, 0, 0, 495, 7000, 0, 2000, 1995, 1995, 1995};
    for (int col = 1; col <= ColCount; ++col) {
        if (widths[col - 1] == 0)
            grid.setColHidden(col, true);
        else
            grid.setColWidth(col, widths[col - 1]);
    }
    for (const auto& [row, height] : {std::pair{1, 315}, std::pair{2, 285}, std::pair{3, 300}, std::pair{7, 1000},
                                      std::pair{TemplateRow, 1000}})
        grid.setRowHeight(row, height);

    setupHeaderRow(grid);
    setupStandardRows(grid);
    setupHeadingRow(grid);
    setupTemplateRow(grid);
    setupClosingRow(grid);
    grid.SetCellBorders(1, 1, ColCount, ClosingRow, grid::Side::All, sheet_palette::Border(),
                        grid::BorderStyle::Solid);
    // The template row's activity cell is given no border, unlike the border set on the whole
    // sheet just above.
    grid.SetCellBorders(ActivityCol, TemplateRow, ActivityCol, TemplateRow, grid::Side::All, Qt::black,
                        grid::BorderStyle::None);
    grid.setGridLineColour(kWhite);
    // Columns 5 and 10 of row 1 start empty; WriteHeader later fills column 5.
    grid.SetCellText(5, 1, QString());
    grid.SetCellText(10, 1, QString());
}

void Reset(grid::GridSheet& grid)
{
    // Empties the title and cuts back to the fixed rows, so the next BuildRows starts from no item
    // rows.
    grid.SetCellText(1, 2, QString());
    standardsheet::CutToFixedRows(grid);
}

void WriteHeader(grid::GridSheet& grid, const PlanHeader& header)
{
    grid.SetCellText(5, 1, header.name);
    grid.SetCellText(9, 1, header.idNumber);
    // Row 1 grows to its text but is never lower than 400.
    grid.setRowHeight(1, std::max(400, grid.RowTextHeight(1)));
}

void BuildRows(grid::GridSheet& grid, const standards::StandardSheet& standard, bool lockActivities)
{
    standardsheet::WriteStandardTexts(grid, standard.title, standard.levelsOfPerformance, standard.headingList);
    for (const standards::HeadingBlock& block : standard.blocks) {
        // start and the count after the block measure how many rows the block added.
        const int start = grid.RowCount();
        for (const standards::RatedItem& item : block.items) {
            const int r = standardsheet::AppendItemRow(grid);
            grid.SetCellText(1, r, block.heading);
            grid.SetCellText(KeyCol, r, QString::number(item.criteriaId));
            // Column 2 shows the key followed by the item's letter; e.g. 12 and "a" give "12a".
            grid.SetCellText(2, r, QString::number(item.criteriaId) + item.letter);
            // Every new row starts with the key activity cleared; Fill sets it from the stored
            // entries.
            grid.SetCellText(KeyActivityCol, r, u"0"_s);
            grid.SetCellText(ActivityCol, r, item.descriptor);
            // The activity is never cut: the row grows to its text.
            int height = 500;
            // The height is the taller of the activity and targets texts at the cursor, at least
            // 500.
            for (const int col : {ActivityCol, TargetsCol}) {
                grid.setCursorCol(col);
                grid.setCursorRow(r);
                height = std::max(height, grid.CellTextHeight());
            }
            grid.setRowHeight(r, height);
        }
        const int rows = grid.RowCount() - start;
        // A block with no items adds no rows, and nothing is merged.
        if (rows < 1)
            continue;
        // The heading and the four plan texts merge down the block; e.g. a block of 3 items shows
        // one heading and one set of texts over 3 rows.
        for (const int col : {1, 7, 8, 9, 10})
            grid.MergeCells(col, start, 1, rows);
    }
    const int last = standardsheet::LastItemRow(grid);
    // Covers columns 5 and 6 of every item row; skipped when there are no item rows.
    if (lockActivities && last >= FirstItemRow) {
        Block activities(grid, ActivityCol, FirstItemRow, 6, last);
        activities->setCellLocked(true);
        activities->setCellBackColour(kLocked);
    }
}

// Entry i goes to row FirstItemRow + i; entries past the last item row are dropped.
void Fill(grid::GridSheet& grid, const std::vector<WorkplanEntry>& entries)
{
    const int last = standardsheet::LastItemRow(grid);
    for (std::size_t i = 0; i < entries.size() && FirstItemRow + static_cast<int>(i) <= last; ++i) {
        const int r = FirstItemRow + static_cast<int>(i);
        grid.SetCellText(KeyActivityCol, r, entries[i].keyActivity ? u"1"_s : u"0"_s);
        for (int t = 0; t < PlanTextCount; ++t)
            grid.SetCellText(TargetsCol + t, r, entries[i].texts[t]);
    }
}

std::vector<qint64> ItemKeys(const grid::GridSheet& grid) { return standardsheet::ItemKeys(grid, KeyCol); }

std::vector<WorkplanEntry> Entries(const grid::GridSheet& grid)
{
    std::vector<WorkplanEntry> entries;
    for (int r = FirstItemRow; r <= standardsheet::LastItemRow(grid); ++r) {
        WorkplanEntry entry;
        // Only "1" counts as ticked; any other text reads as false.
        entry.keyActivity = grid.GetCellText(KeyActivityCol, r) == u"1"_s;
        for (int t = 0; t < PlanTextCount; ++t)
            entry.texts[t] = grid.GetCellText(TargetsCol + t, r);
        entries.push_back(std::move(entry));
    }
    return entries;
}

void FitTargetsColumn(grid::GridSheet& grid, int gridWidthTwips)
{
    // The width passed is less GridMargin (540), which the frame and scroll bar take; e.g. a grid
    // 15000 twips wide leaves 14460 for the columns.
    grid::StretchColumn(grid, TargetsCol, gridWidthTwips - GridMargin, TargetsMinimumWidth);
}

}  // namespace workplan::sheet
