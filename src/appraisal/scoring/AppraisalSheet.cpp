/*
 * Lays out and drives the appraisal sheet on a grid. Setup formats the fixed rows once: the
 * header, the standard texts, the column headings, a hidden template row formatted like an item
 * row, and the total row. Loading a standard resets to those rows, appends one row per rated item
 * with each block's heading and comment cells merged, and writes saved entries; saving reads keys
 * and entries back. Each score cell also keeps its last accepted score in its cell tag, so a
 * refused entry can be undone, and the annual total is rewritten into the last row.
 */
#include "appraisal/scoring/AppraisalSheet.h"

#include "appraisal/SheetPalette.h"
#include "appraisal/scoring/ScoreRules.h"
#include "appraisal/paging/StandardSheet.h"
#include "platform/grid/CellBlock.h"
#include "platform/grid/GridSheet.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scoring::sheet {
namespace {

// The widths array in Setup and the full-width ranges all span this many columns.
constexpr int ColCount = 14;
const QColor kLabel(255, 176, 138);
const QColor kCornerLabel = sheet_palette::ScoreLabel();
const QColor kWhite = sheet_palette::Plain();
const QColor kHeading = sheet_palette::StandardHeading();
const QColor kDescriptor = sheet_palette::Item();
const QColor kUnused(128, 255, 128);
const QColor kLockedScore = sheet_palette::Locked();

using Block = grid::CellBlock;
namespace standardsheet = appraisal::standardsheet;
using standardsheet::LastItemRow;
// The total row stays last, after the fixed rows' template row.
constexpr int TotalRow = standardsheet::FixedRows;

// A static label over cols columns of one row. The span is merged only when wider than one column,
// the whole span is formatted, and the text goes into its leftmost cell.
void label(grid::GridSheet& grid, int col, int row, int cols, const QString& text, const QColor& colour = kLabel)
{
    if (cols > 1)
        grid.MergeCells(col, row, cols, 1);
    Block cells(grid, col, row, col + cols - 1, row);
    cells->setCellType(grid::CellKind::StaticText);
    cells->setCellBackColour(colour);
    grid.SetCellText(col, row, text);
}

// An editable single cell with a length cap; centred is used for the post level and year values.
void value(grid::GridSheet& grid, int col, int row, int maxLength, bool centred = false)
{
    Block cell(grid, col, row, col, row);
    cell->setCellType(grid::CellKind::EditText);
    cell->setCellMaxLength(maxLength);
    cell->setCellBackColour(kWhite);
    if (centred)
        cell->setCellHAlign(grid::HAlign::Centre);
}

void setupHeaderRow(grid::GridSheet& grid, const AppraisalVariant& variant)
{
    const bool self = variant.kind == AppraisalKind::Self;
    // The self variant's longer name label spans two columns and its ID label four, against one
    // and three for development.
    label(grid, 1, 1, self ? 2 : 1, variant.nameLabel, kCornerLabel);
    value(grid, 4, 1, 60);
    label(grid, 5, 1, self ? 4 : 3, u"ID Number:"_s);
    value(grid, 10, 1, 60);
    label(grid, 11, 1, 1, u"Post level:"_s);
    value(grid, 12, 1, 255, true);
    label(grid, 13, 1, 1, u"Year:"_s, kCornerLabel);
    value(grid, 14, 1, 255, true);
    Block row(grid, 1, 1, ColCount, 1);
    row->setCellBold(true);
}

// Row 2 is the full-width title. Rows 3 to 6 each hold a label over columns 1 to 4 and a merged
// multi-line text area over columns 5 to 14.
void setupStandardRows(grid::GridSheet& grid)
{
    label(grid, 1, 2, ColCount, QString());
    {
        Block title(grid, 1, 2, ColCount, 2);
        title->setCellBold(true);
    }
    const QString labels[] = {u"Expectation:"_s, u"Criterias"_s, u"Activities"_s, u"Levels of perfomance:"_s};
    for (int row = 3; row <= 6; ++row) {
        label(grid, 1, row, 4, labels[row - 3]);
        grid.MergeCells(5, row, ColCount - 4, 1);
        Block cells(grid, 5, row, ColCount, row);
        cells->setCellType(grid::CellKind::EditText);
        cells->setCellMaxLength(1000);
        cells->setCellMultiLine(true);
        cells->setCellBackColour(kLabel);
    }
    // Nothing fills the expectation and the activities.
    grid.setRowHidden(3, true);
    grid.setRowHidden(5, true);
}

// Row 7 heads the item rows. The comment headings are merged over 2 and 3 columns, to match the
// comment cells merged in each item row.
void setupHeadingRow(grid::GridSheet& grid, const AppraisalVariant& variant)
{
    {
        Block row(grid, 1, 7, ColCount, 7);
        row->setCellType(grid::CellKind::StaticText);
        row->setCellMultiLine(true);
        row->setCellBold(true);
        row->setCellBackColour(kLabel);
    }
    {
        // The score headings read upwards to fit their narrow columns.
        Block scores(grid, MidYearCol, 7, AnnualCol, 7);
        scores->setCellOrientation(grid::TextOrientation::Upward);
    }
    grid.SetCellText(1, 7, u"Criteria"_s);
    grid.SetCellText(4, 7, u"Descriptors"_s);
    grid.SetCellText(MidYearCol, 7, variant.midYearHeading);
    grid.SetCellText(AnnualCol, 7, variant.annualHeading);
    grid.MergeCells(MidYearCommentCol, 7, 2, 1);
    grid.SetCellText(MidYearCommentCol, 7, u"Mid -Year Comments"_s);
    grid.MergeCells(AnnualCommentCol, 7, 3, 1);
    grid.SetCellText(AnnualCommentCol, 7, u"Annual Comments"_s);
}

// Formats row 8 the way an item row should look: the heading, key and descriptor cells, the two
// unlocked score drop-downs limited to 1 to 4, and the two merged, unlocked comment cells. The row
// is then cleared and hidden.
void setupTemplateRow(grid::GridSheet& grid)
{
    const int r = TemplateRow;
    {
        Block heading(grid, 1, r, 1, r);
        heading->setCellType(grid::CellKind::StaticText);
        heading->setCellMultiLine(true);
        heading->setCellBold(true);
        heading->setCellBackColour(kHeading);
    }
    {
        Block unused(grid, 2, r, 2, r);
        unused->setCellBackColour(kDescriptor);
    }
    {
        Block key(grid, KeyCol, r, KeyCol, r);
        key->setCellType(grid::CellKind::Number);
        key->setCellDecimals(0);
    }
    {
        Block descriptor(grid, DescriptorCol, r, DescriptorCol, r);
        descriptor->setCellMaxLength(500);
        descriptor->setCellMultiLine(true);
        descriptor->setCellBackColour(kDescriptor);
    }
    {
        Block scores(grid, MidYearCol, r, AnnualCol, r);
        scores->setCellType(grid::CellKind::ComboList);
        scores->setCellListItems({u"1"_s, u"2"_s, u"3"_s, u"4"_s});
        scores->setCellLocked(false);
        scores->setCellBold(true);
        scores->setCellHAlign(grid::HAlign::Centre);
        scores->setCellBackColour(kWhite);
    }
    {
        Block unused(grid, 9, r, 9, r);
        unused->setCellType(grid::CellKind::StaticText);
        unused->setCellBackColour(kUnused);
    }
    grid.MergeCells(MidYearCommentCol, r, 2, 1);
    {
        Block comment(grid, MidYearCommentCol, r, MidYearCommentCol + 1, r);
        comment->setCellMaxLength(200);
        comment->setCellLocked(false);
        comment->setCellBackColour(kWhite);
    }
    grid.MergeCells(AnnualCommentCol, r, 3, 1);
    {
        Block comment(grid, AnnualCommentCol, r, ColCount, r);
        comment->setCellMaxLength(5000);
        comment->setCellMultiLine(true);
        comment->setCellLocked(false);
        comment->setCellBackColour(kWhite);
    }
    grid.ClearRange(1, r, ColCount, r, true);
    grid.setRowHidden(r, true);
}

// The total row: a two-column title, locked number cells from column 4 through the annual score
// column (where UpdateTotal writes), and the comment columns merged into one five-column cell from
// column 10 to 14.
void setupTotalRow(grid::GridSheet& grid)
{
    const int r = TotalRow;
    {
        Block row(grid, 1, r, ColCount, r);
        row->setCellType(grid::CellKind::StaticText);
        row->setCellBackColour(kLabel);
    }
    label(grid, 1, r, 2, u"TOTAL SCORES"_s);
    {
        Block title(grid, 1, r, 2, r);
        title->setCellBold(true);
        title->setCellMultiLine(true);
    }
    {
        // The total is the sheet's own figure, shown only: the row stays
        // locked, so no key opens an editor on it.
        Block numbers(grid, 4, r, AnnualCol, r);
        numbers->setCellType(grid::CellKind::Number);
        numbers->setCellDecimals(0);
        numbers->setCellBold(true);
        numbers->setCellHAlign(grid::HAlign::Centre);
    }
    grid.MergeCells(MidYearCommentCol, r, 5, 1);
}

// Returns the text of the merged range covering the cell, falling back to the cell itself. Comment
// cells are merged down a block, so the text sits in the range's anchor.
QString anchorText(const grid::GridSheet& grid, int col, int row)
{
    int anchorCol = col, anchorRow = row, cols = 1, rows = 1;
    grid.GetCellSpan(col, row, anchorCol, anchorRow, cols, rows);
    return grid.GetCellText(anchorCol, anchorRow);
}

}  // namespace

void Setup(grid::GridSheet& grid, const AppraisalVariant& variant)
{
    standardsheet::SetUpSheet(grid, ColCount, u"Telvo Instrument - Performance Appraisal"_s,
                              grid::VerticalScrollBar);
    const int widths[ColCount] = {2500, 0, 0, 4005, variant.midYearWidth, variant.annualWidth, 0, 0, 0,
                                  1400, 1200, 800, 795, 795};
    // A width of 0 hides the column. That hides columns 2, 3 and 7 to 9; column 3 is the key
    // column, which ItemKeys still reads.
    for (int col = 1; col <= ColCount; ++col) {
        if (widths[col - 1] == 0)
            grid.setColHidden(col, true);
        else
            grid.setColWidth(col, widths[col - 1]);
    }
    // Heights for rows 1 to TotalRow. A 0 leaves rows 3 to 6 at their default height; rows 3 and 5
    // are later hidden.
    const int heights[TotalRow] = {variant.kind == AppraisalKind::Self ? 320 : 315, 285, 0, 0, 0, 0, 1000, 975, 525};
    for (int row = 1; row <= TotalRow; ++row)
        if (heights[row - 1] > 0)
            grid.setRowHeight(row, heights[row - 1]);

    setupHeaderRow(grid, variant);
    setupStandardRows(grid);
    setupHeadingRow(grid, variant);
    setupTemplateRow(grid);
    setupTotalRow(grid);
    grid.SetCellBorders(1, 1, ColCount, TotalRow, grid::Side::All, sheet_palette::Border(),
                        grid::BorderStyle::Solid);
    grid.setGridLineColour(kWhite);
}

// Clears the title and the texts of rows 3 to 6, then cuts back to the fixed rows. Row 1 is left
// as is; WriteHeader overwrites its values.
void Reset(grid::GridSheet& grid)
{
    grid.SetCellText(1, 2, QString());
    for (int row = 3; row <= 6; ++row)
        grid.SetCellText(5, row, QString());
    standardsheet::CutToFixedRows(grid);
}

void WriteHeader(grid::GridSheet& grid, const AppraisalVariant& variant, const AppraisalHeader& header, qint64 dataYear)
{
    grid.SetCellText(4, 1, header.name);
    grid.SetCellText(10, 1, header.idNumber);
    grid.SetCellText(12, 1, header.postLevel);
    grid.SetCellText(14, 1, QString::number(dataYear));
    // Only the self sheet's row 1 grows to fit its text, to at least 400.
    if (variant.kind == AppraisalKind::Self)
        grid.setRowHeight(1, std::max(400, grid.RowTextHeight(1)));
}

// Writes the standard's texts, then appends one item row per rated item, block by block. Blocks
// are merged as they are appended, so the score lock that follows covers every item row at once.
void BuildRows(grid::GridSheet& grid, const standards::StandardSheet& standard, bool lockScores)
{
    standardsheet::WriteStandardTexts(grid, standard.title, standard.levelsOfPerformance, standard.headingList);
    for (const standards::HeadingBlock& block : standard.blocks) {
        const int start = grid.RowCount();
        for (const standards::RatedItem& item : block.items) {
            const int r = standardsheet::AppendItemRow(grid);
            grid.SetCellText(1, r, block.heading);
            grid.SetCellText(KeyCol, r, QString::number(item.criteriaId));
            grid.SetCellText(DescriptorCol, r, item.descriptor);
            // CellTextHeight takes no cell, so the cursor is placed on the descriptor first.
            grid.setCursorCol(DescriptorCol);
            grid.setCursorRow(r);
            // The descriptor is never cut: the row grows to its text.
            grid.setRowHeight(r, std::max(500, grid.CellTextHeight()));
        }
        // rows is how many rows this block added. A block without items is skipped, so no merge
        // spans zero rows.
        const int rows = grid.RowCount() - start;
        if (rows < 1)
            continue;
        // The heading, hidden columns 7 and 8, and both comment cells are merged down the block.
        // Because of this, comments are read through the range's anchor and are shared by the
        // block's items.
        grid.MergeCells(1, start, 1, rows);
        grid.MergeCells(7, start, 2, rows);
        grid.MergeCells(MidYearCommentCol, start, 2, rows);
        grid.MergeCells(AnnualCommentCol, start, 3, rows);
    }
    const int last = LastItemRow(grid);
    // Locking needs at least one item row; the range covers both score columns of every item row.
    if (lockScores && last >= FirstItemRow) {
        Block scores(grid, MidYearCol, FirstItemRow, AnnualCol, last);
        scores->setCellLocked(true);
        scores->setCellBackColour(kLockedScore);
    }
}

// Entries beyond the last item row are ignored, and item rows without an entry are left untouched.
// Scores go through AcceptScore, so each loaded score is also recorded as accepted.
void Fill(grid::GridSheet& grid, const std::vector<ItemEntries>& entries)
{
    const int last = LastItemRow(grid);
    for (std::size_t i = 0; i < entries.size() && FirstItemRow + static_cast<int>(i) <= last; ++i) {
        const int r = FirstItemRow + static_cast<int>(i);
        AcceptScore(grid, MidYearCol, r, entries[i].midYear);
        AcceptScore(grid, AnnualCol, r, entries[i].annual);
        grid.SetCellText(MidYearCommentCol, r, entries[i].midYearComment);
        grid.SetCellText(AnnualCommentCol, r, entries[i].annualComment);
    }
}

// The tag is set on the cursor cell, so the cursor is moved to (col, row) and stays there. The
// text is written only when it differs.
void AcceptScore(grid::GridSheet& grid, int col, int row, const QString& score)
{
    if (grid.GetCellText(col, row) != score)
        grid.SetCellText(col, row, score);
    grid.setCursorCol(col);
    grid.setCursorRow(row);
    grid.setCellTag(score);
}

// Moves the cursor to read the tag, which is why the grid is not const.
QString AcceptedScore(grid::GridSheet& grid, int col, int row)
{
    grid.setCursorCol(col);
    grid.setCursorRow(row);
    return grid.CellTag();
}

std::vector<qint64> ItemKeys(const grid::GridSheet& grid) { return standardsheet::ItemKeys(grid, KeyCol); }

// Scores are read from each row and comments through the merged anchor, so every item row of a
// block carries the block's comments.
std::vector<ItemEntries> Entries(const grid::GridSheet& grid)
{
    std::vector<ItemEntries> entries;
    for (int r = FirstItemRow; r <= LastItemRow(grid); ++r) {
        entries.push_back({grid.GetCellText(MidYearCol, r), grid.GetCellText(AnnualCol, r),
                           anchorText(grid, MidYearCommentCol, r), anchorText(grid, AnnualCommentCol, r)});
    }
    return entries;
}

// Sums the annual scores of all item rows and writes the sum into the annual column of the grid's
// last row, the total row. TotalOfScores decides how empty cells count.
void UpdateTotal(grid::GridSheet& grid)
{
    std::vector<QString> annual;
    for (int r = FirstItemRow; r <= LastItemRow(grid); ++r)
        annual.push_back(grid.GetCellText(AnnualCol, r));
    grid.SetCellText(AnnualCol, grid.RowCount(), QString::number(TotalOfScores(annual)));
}

}  // namespace scoring::sheet
