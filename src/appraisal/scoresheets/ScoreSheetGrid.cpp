/*
 * Draws a composite score sheet on a grid and moves its figures in and out. BuildScoreSheetDesign
 * lays out a sheet with a single standard row (the template row 4), then the fixed total rows, a
 * spacer and the signature foot. GrowStandardRows then copies the template row for each further
 * standard and pushes the fixed rows down to the rows ScoreSheetShape computes. Only after that do
 * PlaceStandards, PlaceScores and PlaceFormulas write into the rows the shape names, and
 * ShownScoreRows reads the standard rows back for saving.
 */
#include "appraisal/scoresheets/ScoreSheetGrid.h"

#include "appraisal/SheetPalette.h"
#include "appraisal/scoresheets/SheetWindow.h"
#include "platform/grid/CellBlock.h"
#include "platform/grid/GridSheet.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scoresheets {
namespace {

using grid::CellKind;
using grid::GridSheet;
namespace HAlign = grid::HAlign;

constexpr int NoCol = 1;
constexpr int TextCol = 2;
// Before growth, row 4 holds standard 1 and its styles; every later standard row is copied from
// it.
constexpr int TemplateRow = ScoreSheetShape::FirstStandardRow;
// The design's first fixed row below the template row.
constexpr int FirstFixedRow = TemplateRow + 1;
constexpr int StandardRowHeight = 285;

const QColor Orange = sheet_palette::ScoreLabel();
const QColor Yellow = sheet_palette::Item();
const QColor Cyan(128, 255, 255);
const QColor PercentageHeading(255, 172, 132);
const QColor AnswerGreen(0, 225, 0);
const QColor NoWeight(64, 0, 0);

// How a block of cells looks; cells are locked static text unless a look
// says otherwise.
struct Look {
    QColor back = Qt::white;
    bool bold = false;
    int align = HAlign::Left;
    CellKind kind = CellKind::StaticText;
    double fontSize = 8.25;
    bool multiLine = false;
};

const Look Heading{Orange, true, HAlign::Centre};
const Look Value{};
const Look Signature{Qt::white, true};

void style(GridSheet& grid, int col, int row, int col2, int row2, const Look& look)
{
    grid::CellBlock block(grid, col, row, col2, row2);
    block->setCellType(look.kind);
    block->setCellBackColour(look.back);
    block->setCellBold(look.bold);
    block->setCellHAlign(look.align);
    block->setCellFontSize(look.fontSize);
    block->setCellMultiLine(look.multiLine);
    if (look.kind == CellKind::Number)
        block->setCellDecimals(2);
}

void put(GridSheet& grid, int col, int row, const QString& text, const Look& look, int cols = 1, int rows = 1)
{
    style(grid, col, row, col + cols - 1, row + rows - 1, look);
    grid.SetCellText(col, row, text);
    if (cols > 1 || rows > 1)
        grid.MergeCells(col, row, cols, rows);
}

Look number(const QColor& back, bool bold, double fontSize = 8.25)
{
    return {back, bold, HAlign::Right, CellKind::Number, fontSize};
}

// The look of the sheet's score cells: their greens differ from sheet to
// sheet, and the figures of sheets 2 to 4 are bold.
Look templateScore(int sheet)
{
    switch (sheet) {
    case 1:
        return number(QColor(0, 255, 0), false);
    case 3:
        return number(QColor(0, 255, 64), true);
    default:
        return number(QColor(128, 255, 0), true);
    }
}

Look summary(int sheet)
{
    switch (sheet) {
    case 1:
        return number(Orange, true);
    case 2:
        return number(QColor(0, 193, 0), true);
    case 3:
        return number(QColor(0, 187, 0), true);
    default:
        return number(QColor(0, 232, 116), true, 9.75);
    }
}

// A row at least as tall as the design made it, and as its texts need.
void fitRow(GridSheet& grid, int row)
{
    // std::max keeps a row from shrinking below its design height when its text is short.
    grid.setRowHeight(row, std::max(grid.RowHeight(row), grid.RowTextHeight(row)));
}

// Sheet 4 has the extra Percentage column E, so its last column is 5; the other sheets end at
// column D (4).
int lastCol(const ScoreSheetShape& shape) { return shape.sheet == 4 ? WeightedCol : ScoreCol; }

// The row that holds the sheet's total label.
int totalLabelRow(const ScoreSheetShape& shape) { return shape.sheet == 4 ? shape.allTotalRow() : shape.totalRow(); }

void buildHeader(GridSheet& grid, const ScoreSheetShape& shape)
{
    LayOutEducatorHeader(grid, ScoreSheetHeader(shape));
    put(grid, NoCol, 3, u"No."_s, Heading);
    put(grid, TextCol, 3, u"Performance Standards"_s, {Orange, true, HAlign::Left});
    put(grid, MaxCol, 3, u"Max Score"_s, Heading);
    put(grid, ScoreCol, 3, shape.sheet == 4 ? u"Score"_s : u"Final Score"_s, Heading);
    if (shape.sheet == 4)
        put(grid, WeightedCol, 3, u"Percentage"_s, {PercentageHeading, true, HAlign::Centre});

    // These style the template row only; GrowStandardRows copies them into each further standard
    // row. The text column wraps, so a long standard can grow its row.
    style(grid, NoCol, TemplateRow, NoCol, TemplateRow, {Yellow, false, HAlign::Centre});
    style(grid, TextCol, TemplateRow, TextCol, TemplateRow, {Cyan, false, HAlign::Left, CellKind::StaticText, 8.25, true});
    style(grid, MaxCol, TemplateRow, MaxCol, TemplateRow, number(Orange, shape.sheet != 1));
    style(grid, ScoreCol, TemplateRow, ScoreCol, TemplateRow, templateScore(shape.sheet));
    if (shape.sheet == 4)
        style(grid, WeightedCol, TemplateRow, WeightedCol, TemplateRow, number(Cyan, true));
}

// Sheets 1 to 3: the totals and the percentage. Column A of the percentage
// row stays empty on sheets 1 and 3: the design's text there names sheet 2's
// divisor.
void buildPercentageRows(GridSheet& grid, const ScoreSheetShape& shape)
{
    // These are rows 5 and 6 of the design; growth moves them to totalRow and percentageRow, for
    // example rows 9 and 10 on sheet 1 with its 5 standards.
    const int total = FirstFixedRow;
    const int percentage = FirstFixedRow + 1;
    const Look figures = summary(shape.sheet);
    // On sheet 1 the divisor 152 gives the label PERCENTAGE ( (Educator Score / 152) * 100) =, the
    // same divisor that ScoreSheetFormulas divides by.
    const QString percentageLabel = u"PERCENTAGE ( (Educator Score / %1) * 100) ="_s.arg(shape.percentageDivisor);
    put(grid, NoCol, total, QString(), {Orange});
    put(grid, TextCol, total, QString(), {Orange, true});
    put(grid, NoCol, percentage, shape.sheet == 2 ? percentageLabel : QString(), {Orange, true});
    put(grid, TextCol, percentage, percentageLabel, {Orange, true});
    // One block styles the maximum and score figures of both rows; the formulas fill them later.
    style(grid, MaxCol, total, ScoreCol, percentage, figures);
}

// Sheet 4: the subtotal of standards 2 to 7, the totals of all, and the
// principal's answer with the weighted result.
void buildWeightingRows(GridSheet& grid)
{
    // These are rows 5 to 7 of the design; with 7 standards they end up as rows 11, 12 and 13, the
    // shape's subtotalRow, allTotalRow and answerRow.
    const int subtotal = FirstFixedRow;
    const int total = FirstFixedRow + 1;
    const int answer = FirstFixedRow + 2;
    const Look figures = summary(4);
    put(grid, NoCol, subtotal, QString(), {Orange});
    put(grid, TextCol, subtotal, u"Subtotal (PS2 - 7)(Weighting: P 1A - 60%   P 1B - 80%)"_s,
        {Orange, true, HAlign::Left, CellKind::StaticText, 8.25, true});
    put(grid, NoCol, total, QString(), {Orange});
    put(grid, TextCol, total, QString(), {Orange, true});
    style(grid, MaxCol, subtotal, WeightedCol, subtotal, figures);
    style(grid, MaxCol, total, ScoreCol, total, figures);
    put(grid, WeightedCol, total, QString(), {NoWeight});

    put(grid, NoCol, answer, u"Principal teaches 30% or more of the schedule teaching time."_s, {Yellow, true}, 2);
    // The answer starts as Yes, which under PrincipalTeachesEnough gives the weights 40 and 60.
    put(grid, AnswerCol, answer, u"Yes"_s, {Qt::white, false, HAlign::Centre, CellKind::ComboList});
    {
        grid::CellBlock cell(grid, AnswerCol, answer, AnswerCol, answer);
        cell->setCellListItems({u"Yes"_s, u"No"_s});
        // The cell is a combo list of Yes and No, and it is the only cell unlocked here.
        cell->setCellLocked(false);
    }
    put(grid, ScoreCol, answer, QString(), {AnswerGreen});
    // The weighted result is the sheet's outcome: it stands out at least as
    // much as the figures it is made of.
    style(grid, WeightedCol, answer, WeightedCol, answer, number(AnswerGreen, true, figures.fontSize));
}

void buildFoot(GridSheet& grid, int spacerRow, int cols)
{
    put(grid, NoCol, spacerRow, QString(), Value, cols);
    put(grid, NoCol, spacerRow + 1, u"I agree/do not agree with the overall performance rating."_s, {Orange, true},
        cols);
    const int first = spacerRow + 2;
    // The label merges down three rows beside the first three signers; the fourth row's column A
    // is a separate empty cell.
    put(grid, NoCol, first, u"Signatures: "_s, {Qt::white, true, HAlign::Left, CellKind::StaticText, 8.25, true}, 1, 3);
    put(grid, NoCol, first + 3, QString(), Value);
    const QStringList signers{u"EDUCATOR:"_s, u"APPRAISER"_s, u"RESOURCE PERSON:"_s, u"PRINCIPAL:"_s};
    for (int i = 0; i < signers.size(); ++i) {
        put(grid, TextCol, first + i, signers[i], Signature);
        // Each Date: cell spans from column C to the last column: two columns on sheets 1 to 3,
        // three on sheet 4.
        put(grid, MaxCol, first + i, u"Date:"_s, Signature, cols - MaxCol + 1);
    }
}

}  // namespace

EducatorHeaderDesign ScoreSheetHeader(const ScoreSheetShape& shape)
{
    EducatorHeaderDesign header;
    header.nameLabel = u"EDUCATOR:"_s;
    header.numberLabel = u"PERSAL:"_s;
    header.postLevelLabel = u"POST LEVEL:"_s;
    header.yearLabel = u"YEAR:"_s;
    header.persalNumber = true;
    header.rightLabelCol = MaxCol;
    // The right-hand values start at column D and run to the sheet's last column: one cell on
    // sheets 1 to 3, D to E on sheet 4.
    header.rightValueCols = lastCol(shape) - ScoreCol + 1;
    header.labelColour = Orange;
    header.labelAlign = HAlign::Right;
    return header;
}

void BuildScoreSheetDesign(GridSheet& grid, const ScoreSheetShape& shape)
{
    const bool weighted = shape.sheet == 4;
    const int cols = lastCol(shape);
    // Sheet 4 has one more fixed row (the answer row), so its spacer and foot sit one row lower:
    // rows 8 to 13 against 7 to 12.
    const int spacerRow = weighted ? 8 : 7;
    const int rows = spacerRow + 5;
    SetUpSheetOptions(grid, cols, rows, grid::BothScrollBars);

    grid.setColWidth(NoCol, 1305);
    grid.setColWidth(TextCol, shape.sheet == 1 || shape.sheet == 3 ? 4425 : 5000);
    grid.setColWidth(MaxCol, 930);
    grid.setColWidth(ScoreCol, weighted ? 1000 : 1545);
    if (weighted)
        grid.setColWidth(WeightedCol, 1100);
    for (int row = 1; row <= FirstFixedRow; ++row)
        grid.setRowHeight(row, StandardRowHeight);
    grid.setRowHeight(FirstFixedRow + 1, 465);
    if (weighted)
        grid.setRowHeight(FirstFixedRow + 2, 350);
    grid.setRowHeight(spacerRow, 960);
    grid.setRowHeight(spacerRow + 1, 285);
    for (int row = spacerRow + 2; row <= rows; ++row)
        grid.setRowHeight(row, 555);

    buildHeader(grid, shape);
    if (weighted)
        buildWeightingRows(grid);
    else
        buildPercentageRows(grid, shape);
    buildFoot(grid, spacerRow, cols);
    grid.SetCellBorders(1, 1, cols, rows, grid::Side::All, Qt::black, grid::BorderStyle::Solid);
}

void GrowStandardRows(GridSheet& grid, const ScoreSheetShape& shape)
{
    // Shapes from ScoreSheetFor have 5 to 7 standards, so 4 to 6 rows go in.
    const int added = shape.standardCount - 1;
    const int cols = lastCol(shape);
    // The row count grows first by the rows about to be inserted, so the fixed rows and the foot
    // still fit below the standards once they move down.
    grid.setRowCount(grid.RowCount() + added);
    // Inserting at row 5, the first fixed row, puts the new rows directly below the template row;
    // sheet 1, for example, gets rows 5 to 8 and its totals move to row 9.
    grid.InsertRows(FirstFixedRow, added);
    for (int row = FirstFixedRow; row <= shape.lastStandardRow(); ++row) {
        // Each new row takes the template row's cells from column A to the last column, and the
        // template row's height.
        grid.CopyCells(1, TemplateRow, cols, TemplateRow, 1, row);
        grid.setRowHeight(row, grid.RowHeight(TemplateRow));
    }
    // The label goes in after the insert, on the row where the total ended up: totalRow on sheets
    // 1 to 3, allTotalRow on sheet 4.
    grid.SetCellText(TextCol, totalLabelRow(shape), shape.totalLabel);
    if (shape.sheet == 4)
        fitRow(grid, shape.subtotalRow());
}

void PlaceFormulas(GridSheet& grid, const std::vector<FormulaCell>& cells)
{
    // Block mode is turned off while the cursor moves from cell to cell and each formula is set,
    // then put back as the caller had it.
    const bool blockMode = grid.BlockMode();
    grid.setBlockMode(false);
    for (const FormulaCell& cell : cells) {
        grid.setCursorCol(cell.col);
        grid.setCursorRow(cell.row);
        grid.setCellFormula(cell.formula);
    }
    grid.setBlockMode(blockMode);
}

void PlaceStandards(GridSheet& grid, const ScoreSheetShape& shape, const std::vector<SheetStandard>& standards)
{
    for (const SheetStandard& standard : standards) {
        // Standard k goes to row k + 3, so the order of the list does not matter;
        // ReadSheetStandards gives standards 1 to n, and each of them has a row.
        const int row = shape.standardRow(static_cast<int>(standard.standardId));
        grid.SetCellText(NoCol, row, QString::number(standard.standardId));
        grid.SetCellText(TextCol, row, standard.text);
        grid.SetCellText(MaxCol, row, QString::number(standard.maxScore));
        fitRow(grid, row);
    }
}

void PlaceScores(GridSheet& grid, const ScoreSheetShape& shape, const std::vector<scoring::StandardFinalScore>& scores)
{
    // ScoresOnSheet drops standards beyond the sheet, which would otherwise land on the total or
    // answer rows.
    for (const scoring::StandardFinalScore& score : ScoresOnSheet(shape, scores))
        grid.SetCellText(ScoreCol, shape.standardRow(score.standard), QString::number(score.finalScore));
}

std::vector<SheetScoreRow> ShownScoreRows(const GridSheet& grid, const ScoreSheetShape& shape)
{
    std::vector<SheetScoreRow> rows;
    for (int row = ScoreSheetShape::FirstStandardRow; row <= shape.lastStandardRow(); ++row) {
        SheetScoreRow shown;
        bool isNumber = false;
        // If column A does not parse as a whole number, standardId stays empty and CalcScoreWrite
        // skips the row.
        const qint64 standard = grid.GetCellText(NoCol, row).toLongLong(&isNumber);
        if (isNumber)
            shown.standardId = standard;
        // On sheet 4, standard 1 is read from column E, its weighted value (D4/C4)* 40 or 20, not
        // from its score in D.
        const int scoreCol = shape.sheet == 4 && row == ScoreSheetShape::FirstStandardRow ? WeightedCol : ScoreCol;
        double score = 0;
        // If the cell does not read as a number, score stays empty, and CalcScoreWrite stores that
        // as 0.
        if (grid.GetCellNumber(scoreCol, row, score))
            shown.score = score;
        rows.push_back(shown);
    }
    return rows;
}

}  // namespace scoresheets
