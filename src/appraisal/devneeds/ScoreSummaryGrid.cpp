/*
 * Draws the score summary sheet from a SummaryLayout, then fills it in. BuildSummaryGrid sizes the
 * sheet and gives every cell a locked, white, Arial base. It then draws row 1's label and value
 * spans, the subjects and scores texts, and, for each standard group, its header, letters, score
 * cells and a sum formula. WriteSummaryHeader, WriteSummarySubjects and PlaceSummaryScores write
 * an educator's values into a grid already built this way, relying on the merges and cell types it
 * set. Rows and columns count from 1.
 */
#include "appraisal/devneeds/ScoreSummaryGrid.h"

#include "appraisal/SheetPalette.h"
#include "platform/grid/CellBlock.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/HeaderText.h"

using namespace Qt::StringLiterals;

namespace devneeds {
namespace {

namespace Row = SummaryRow;

// Labels take the palette's locked colour, except the post level label, which gets its own grey
// given as a Windows colour value.
const QColor LabelColour = sheet_palette::Locked();
const QColor PostLevelLabelColour = grid::fromWindowsColour(0xE0E0E0);
const QColor BorderColour = sheet_palette::Border();

// Row heights are in twips. The subjects row starts at this height until FitSubjectsRow sizes it
// to its text.
constexpr int SubjectsRowHeight = 450;
constexpr int SubjectsMaxLength = 5000;
constexpr double SmallFontSize = 7;

// The span becomes a count of columns: {2, 22} merges 21 columns starting at column 2, over rows
// rows from row.
void merged(grid::GridSheet& grid, ColumnSpan span, int row, int rows = 1)
{
    grid.MergeCells(span.first, row, span.last - span.first + 1, rows);
}

// Text and alignment go on the span's first cell, which heads the merged range.
void label(grid::GridSheet& grid, ColumnSpan span, int row, const QString& text, int hAlign)
{
    merged(grid, span, row);
    grid.SetCellText(span.first, row, text);
    grid::SetBlockHAlign(grid, span.first, row, span.first, row, hAlign);
}

// Label spans get text and a back colour; value spans are only merged here and filled later by
// WriteSummaryHeader. The year and the grey block are drawn only for layouts that have them.
void drawRow1(grid::GridSheet& grid, const SummaryLayout& layout)
{
    grid.SetCellText(1, Row::Educator, u"Educator:"_s);
    merged(grid, EducatorNameSpan, Row::Educator);
    label(grid, PersalLabelSpan, Row::Educator, u"Persal:"_s, grid::HAlign::Right);
    grid::SetBlockBackColour(grid, PersalLabelSpan.first, Row::Educator, PersalLabelSpan.last, Row::Educator, LabelColour);
    merged(grid, PersalValueSpan, Row::Educator);
    label(grid, PostLevelLabelSpan, Row::Educator, u"Post level:"_s, grid::HAlign::Right);
    grid::SetBlockBackColour(grid, PostLevelLabelSpan.first, Row::Educator, PostLevelLabelSpan.last, Row::Educator,
           PostLevelLabelColour);
    merged(grid, layout.postLevelValue, Row::Educator);
    if (layout.yearValue) {
        label(grid, YearLabelSpan, Row::Educator, u"Year:"_s, grid::HAlign::Right);
        grid::SetBlockBackColour(grid, YearLabelSpan.first, Row::Educator, YearLabelSpan.last, Row::Educator, LabelColour);
        merged(grid, *layout.yearValue, Row::Educator);
    }
    if (layout.greyBlock) {
        // Row::Scores is passed as the row count. Starting at row 1, that count of 3 covers rows 1
        // to 3.
        merged(grid, *layout.greyBlock, Row::Educator, Row::Scores);
        grid::SetBlockBackColour(grid, layout.greyBlock->first, Row::Educator, layout.greyBlock->last, Row::Scores, LabelColour);
    }
}

void drawTexts(grid::GridSheet& grid, const SummaryLayout& layout)
{
    // The subjects row and the scores row share one text span, from column 2 to the layout's
    // lastTextCol.
    const ColumnSpan text{2, layout.lastTextCol};
    grid.SetCellText(1, Row::Subjects, u"Subject/s qualified to teach:"_s);
    {
        // The label takes two lines of the row's height.
        grid::CellBlock label(grid, 1, Row::Subjects, 1, Row::Subjects);
        // Only an edit-text cell takes the multi-line setting, so the type changes first. The lock
        // set on every cell in BuildSummaryGrid stays in place.
        label->setCellType(grid::CellKind::EditText);
        label->setCellMultiLine(true);
    }
    merged(grid, text, Row::Subjects);
    {
        grid::CellBlock subjects(grid, 2, Row::Subjects, 2, Row::Subjects);
        subjects->setCellType(grid::CellKind::EditText);
        subjects->setCellMultiLine(true);
        // Caps the subjects cell at SubjectsMaxLength characters.
        subjects->setCellMaxLength(SubjectsMaxLength);
    }
    grid.SetCellText(1, Row::Scores, u"Summary of Scores"_s);
    grid::SetBlockHAlign(grid, 1, Row::Scores, 1, Row::Scores, grid::HAlign::Centre);
    merged(grid, text, Row::Scores);
}

void drawGroups(grid::GridSheet& grid, const SummaryLayout& layout)
{
    // The "\r\n" splits the header over two lines, which is why this cell is made multi-line
    // below.
    grid.SetCellText(1, Row::Standard, u"Performance\r\nStandard"_s);
    grid.SetCellText(1, Row::Item, u"Criteria"_s);
    grid.SetCellText(1, Row::Letter, u"Activities"_s);
    grid.SetCellText(1, Row::Score, u"Final Score"_s);
    grid.SetCellText(1, Row::Total, u"Total per PS"_s);
    {
        grid::CellBlock multiLine(grid, 1, Row::Standard, 1, Row::Standard);
        multiLine->setCellType(grid::CellKind::EditText);
        multiLine->setCellMultiLine(true);
    }
    for (const StandardGroup& group : layout.groups) {
        const QString header = StandardHeader(group.standard);
        // Every column of the group carries the header text, just as PlaceSummaryScores writes it
        // into each item column it fills.
        for (int col = group.firstCol; col <= group.lastCol(); ++col)
            grid.SetCellText(col, Row::Standard, header);
        merged(grid, {group.firstCol, group.lastCol()}, Row::Standard);
        int col = group.firstCol;
        // Letters restart at "a" under each heading. Sizes {3, 4} from column B give a b c a b c d
        // across B to H.
        for (int size : group.headingSizes)
            for (int i = 0; i < size; ++i)
                grid.SetCellText(col++, Row::Letter, QString(QChar(u'a' + i)));
        {
            grid::CellBlock scores(grid, group.firstCol, Row::Score, group.lastCol(), Row::Score);
            scores->setCellType(grid::CellKind::Number);
            scores->setCellDecimals(0);
            // Score cells take whole numbers from 0 to 9999.
            scores->setCellNumberRange(0, 9999);
        }
        // The total is merged across the whole group, and its formula sits on the merge's first
        // cell.
        merged(grid, {group.firstCol, group.lastCol()}, Row::Total);
        grid::CellBlock total(grid, group.firstCol, Row::Total, group.firstCol, Row::Total);
        total->setCellType(grid::CellKind::Number);
        total->setCellDecimals(0);
        // The total's range is far wider than a single score's 9999, so that a sum of a group's
        // scores still fits.
        total->setCellNumberRange(-9999999.99, 9999999.99);
        // The first arg fills %1 and %2 and leaves %3 for the second. For a group from B to H this
        // gives "sum(B7:H7)", with Row::Score being 7.
        total->setCellFormula(u"sum(%1%3:%2%3)"_s.arg(grid::columnLetters(group.firstCol),
                                                      grid::columnLetters(group.lastCol()))
                                  .arg(Row::Score));
    }
    // Column 1's labels are left-aligned down through the totals, and each group's header is
    // centred across row 4.
    grid::SetBlockHAlign(grid, 1, Row::Standard, 1, Row::Total, grid::HAlign::Left);
    grid::SetBlockHAlign(grid, 2, Row::Standard, layout.colCount, Row::Standard, grid::HAlign::Centre);
}

}  // namespace

void BuildSummaryGrid(grid::GridSheet& grid, const SummaryLayout& layout)
{
    // Sizes are set first, because every cell block below addresses cells up to colCount and
    // Row::Count.
    grid.setColCount(layout.colCount);
    grid.setRowCount(Row::Count);
    grid.setShowColHeaders(false);
    grid.setShowRowHeaders(false);
    for (int col = 1; col <= layout.colCount; ++col)
        grid.setColWidth(col, layout.colWidth(col));
    // The letters row is not listed and keeps the grid's default height.
    const std::pair<int, int> heights[] = {{Row::Educator, 240}, {Row::Subjects, SubjectsRowHeight},
                                           {Row::Scores, 285},   {Row::Standard, 495},
                                           {Row::Item, 240},     {Row::Score, 270},
                                           {Row::Total, 255}};
    for (const auto& [row, twips] : heights)
        grid.setRowHeight(row, twips);
    {
        // The base style goes on every cell first; the blocks after it override only their own
        // cells.
        grid::CellBlock all(grid, 1, 1, layout.colCount, Row::Count);
        all->setCellType(grid::CellKind::StaticText);
        all->setCellLocked(true);
        all->setCellBackColour(Qt::white);
        all->setCellForeColour(Qt::black);
        all->setCellFontName(u"Arial"_s);
        all->setCellFontSize(8);
    }
    {
        // Two-digit item numbers and scores fit the narrow item columns, and
        // a persal number its four.
        grid::CellBlock items(grid, 2, Row::Item, layout.colCount, Row::Score);
        items->setCellFontSize(SmallFontSize);
    }
    {
        // The persal value is a merged span, so its font is set on the span's first cell.
        grid::CellBlock persal(grid, PersalValueSpan.first, Row::Educator, PersalValueSpan.first, Row::Educator);
        persal->setCellFontSize(SmallFontSize);
    }
    grid::SetBlockBackColour(grid, 1, Row::Educator, 1, Row::Subjects, LabelColour);
    grid::SetBlockBackColour(grid, 1, Row::Standard, 1, Row::Total, LabelColour);
    grid::SetBlockBackColour(grid, 2, Row::Standard, layout.colCount, Row::Letter, LabelColour);
    grid::SetBlockHAlign(grid, 1, Row::Educator, 1, Row::Subjects, grid::HAlign::Right);

    // The drawing steps run after the base style so their merges, types and colours are not
    // overwritten. Borders come last, over every cell.
    drawRow1(grid, layout);
    drawTexts(grid, layout);
    drawGroups(grid, layout);
    grid.SetCellBorders(1, 1, layout.colCount, Row::Count, grid::Side::All, BorderColour, grid::BorderStyle::Solid);
}

void WriteSummaryHeader(grid::GridSheet& grid, const SummaryLayout& layout, const SummaryEducator& educator,
                        const QString& year)
{
    // Each value goes into the first cell of its merged span in row 1.
    grid.SetCellText(EducatorNameSpan.first, Row::Educator, educator.name);
    grid.SetCellText(PersalValueSpan.first, Row::Educator, educator.persal);
    grid.SetCellText(layout.postLevelValue.first, Row::Educator, educator.postLevel);
    if (layout.yearValue)
        grid.SetCellText(layout.yearValue->first, Row::Educator, year);
    // The subjects cell is cleared here because WriteSummarySubjects writes nothing for an empty
    // text. Without this, a previous educator's subjects would stay.
    grid.SetCellText(2, Row::Subjects, QString());
}

void WriteSummarySubjects(grid::GridSheet& grid, const QString& subjects)
{
    // An empty text leaves both the cell and the row's height as they are.
    if (subjects.isEmpty())
        return;
    grid.SetCellText(2, Row::Subjects, subjects);
    FitSubjectsRow(grid);
}

void FitSubjectsRow(grid::GridSheet& grid) { grid.setRowHeight(Row::Subjects, grid.RowTextHeight(Row::Subjects)); }

bool PlaceSummaryScores(grid::GridSheet& grid, const SummaryLayout& layout, const std::vector<SummaryScore>& scores)
{
    for (const SummaryScore& score : scores) {
        // One standard missing from the layout stops the whole placement; the scores before it
        // stay placed.
        if (layout.group(score.standard) == nullptr)
            return false;
        // A rank outside its group's width is skipped, and the scores after it are still placed.
        const std::optional<int> col = ItemColumn(layout, score.standard, score.rank);
        if (!col)
            continue;
        grid.SetCellText(*col, Row::Standard, StandardHeader(score.standard));
        grid.SetCellText(*col, Row::Item, QString::number(score.criteriaId));
        grid.SetCellText(*col, Row::Score, QString::number(score.score));
    }
    // The item columns are designed for one-digit numbers in a small font;
    // two digits and this desktop's font need more room.
    grid.FitColsToText(2, Row::Item, layout.colCount, Row::Score);
    // True once every score's standard was found in the layout, whether or not each rank had a
    // column.
    return true;
}

}  // namespace devneeds
