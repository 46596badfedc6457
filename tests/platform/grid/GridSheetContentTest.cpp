/*
 * Exercises a grid sheet through its own setters, a read-back helper built on it and the Qt table
 * view it drives, checking texts, merges, colours, styles, row data, measured text sizes and
 * change notices. Cells are addressed 1-based as (column, row), while the view's model uses
 * 0-based (row - 1, col - 1). Cell setters act on the cursor cell, or on the whole rectangle from
 * cursor to block end while block mode is on, so tests place the cursor or call selectBlock before
 * each setter. settingsAt turns block mode off before reading, and the tests often rely on the
 * cursor it leaves behind. Each fixture test starts from a fresh 6 x 10 sheet.
 */
#include "platform/grid/CellBlock.h"
#include "platform/grid/CellText.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/GridSheetReader.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QPalette>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <tuple>

using namespace Qt::StringLiterals;
using grid::GridSheet;

namespace {

// The &HBBGGRR number of a colour, as the programs give colours.
quint32 windowsColourNumber(const QColor& colour)
{
    // Red fills the low byte, green the next and blue the third, so QColor(255, 0, 0) gives
    // 0x0000FF and QColor(0, 0, 255) gives 0xFF0000; alpha is dropped.
    return quint32(colour.red()) | (quint32(colour.green()) << 8) | (quint32(colour.blue()) << 16);
}

// Anchor cell and extent of a merged range as GetCellSpan reports it; the defaulted == lets one
// EXPECT_EQ compare a whole span.
struct SpanInfo {
    int col = 0;
    int row = 0;
    int cols = 0;
    int rows = 0;
    bool operator==(const SpanInfo&) const = default;
};

// Gives nullopt when GetCellSpan returns false, which the tests read as no merge at that cell;
// otherwise every cell of MergeCells(2, 2, 3, 2) yields {2, 2, 3, 2}.
std::optional<SpanInfo> spanOf(const GridSheet& sheet, int col, int row)
{
    SpanInfo span;
    if (!sheet.GetCellSpan(col, row, span.col, span.row, span.cols, span.rows))
        return std::nullopt;
    return span;
}

// Every cell setting the grid can read back, taken at one cell.
struct CellSettings {
    grid::CellKind type;
    int maxLength;
    bool multiLine;
    QStringList listItems;
    int decimals;
    bool locked;
    int hAlign;
    bool bold;
    QString fontName;
    double fontSize;
    QColor back;
    QColor fore;
    grid::TextOrientation orientation;
    QString formula;
    QString tag;
    QString text;
    // Filled in the order Left, Right, Top, Bottom by settingsAt.
    std::array<grid::CellBorder, 4> borders;
    // The defaulted comparison lets one EXPECT_EQ check every setting at once, list items and
    // border structs included.
    bool operator==(const CellSettings&) const = default;
};

// Turns block mode off first so the reader's cursor-cell getters answer for this one cell, then
// moves the cursor there; the cursor stays at (col, row) afterwards, and later setters in a test
// act there. Text and borders are read by address instead of through the cursor.
CellSettings settingsAt(GridSheet& sheet, int col, int row)
{
    sheet.setBlockMode(false);
    sheet.setCursorCol(col);
    sheet.setCursorRow(row);
    return CellSettings{grid::GridSheetReader(sheet).CellType(),  grid::GridSheetReader(sheet).CellMaxLength(),  grid::GridSheetReader(sheet).CellMultiLine(), grid::GridSheetReader(sheet).CellListItems(),
                        grid::GridSheetReader(sheet).CellDecimals(), grid::GridSheetReader(sheet).CellLocked(), grid::GridSheetReader(sheet).CellHAlign(),     grid::GridSheetReader(sheet).CellBold(),
                        grid::GridSheetReader(sheet).CellFontName(), grid::GridSheetReader(sheet).CellFontSize(), sheet.CellBackColour(), grid::GridSheetReader(sheet).CellForeColour(),
                        grid::GridSheetReader(sheet).CellOrientation(), grid::GridSheetReader(sheet).CellFormula(), sheet.CellTag(), sheet.GetCellText(col, row),
                        {grid::GridSheetReader(sheet).GetCellBorder(col, row, grid::Side::Left), grid::GridSheetReader(sheet).GetCellBorder(col, row, grid::Side::Right),
                         grid::GridSheetReader(sheet).GetCellBorder(col, row, grid::Side::Top), grid::GridSheetReader(sheet).GetCellBorder(col, row, grid::Side::Bottom)}};
}

// SetUp runs the base setup, then sizes the sheet to 6 columns and 10 rows.
class GridSheetContentTest : public HollinTest {
protected:
    GridSheet sheet;

    void SetUp() override
    {
        HollinTest::SetUp();
        sheet.setColCount(6);
        sheet.setRowCount(10);
    }

    // The cursor is one corner and the block end the other; block mode stays on until a test or
    // settingsAt turns it off, so every setter in between covers columns col..col2 and rows
    // row..row2.
    void selectBlock(int col, int row, int col2, int row2)
    {
        sheet.setCursorCol(col);
        sheet.setCursorRow(row);
        sheet.setBlockEndCol(col2);
        sheet.setBlockEndRow(row2);
        sheet.setBlockMode(true);
    }
};

TEST_F(GridSheetContentTest, TextsSpansAndColoursReadBack)
{
    sheet.SetCellText(1, 0, u"Educator"_s);
    sheet.SetCellText(3, 4, u"Line one\nline two"_s);
    // Texts come back unchanged, newline included; column 7 lies past the sheet's 6 columns and
    // reads as empty.
    EXPECT_EQ(sheet.GetCellText(1, 0), u"Educator"_s);
    EXPECT_EQ(sheet.GetCellText(3, 4), u"Line one\nline two"_s);
    EXPECT_EQ(sheet.GetCellText(7, 1), QString()) << "outside the sheet";

    // Joins columns 2 to 4 and rows 2 to 3; the anchor, the far corner and an inner cell all
    // report the same span, while (5, 2) and (2, 4) lie just outside it.
    sheet.MergeCells(2, 2, 3, 2);
    for (auto [col, row] : {std::pair{2, 2}, {4, 3}, {3, 2}})
        EXPECT_EQ(spanOf(sheet, col, row), (SpanInfo{2, 2, 3, 2})) << col << "," << row;
    EXPECT_FALSE(spanOf(sheet, 5, 2));
    EXPECT_FALSE(spanOf(sheet, 2, 4));
    // A new merge over part of the old one replaces it; 1 x 1 only unmerges.
    sheet.MergeCells(4, 3, 2, 1);
    // The new 2 x 1 merge at (4, 3) overlaps the old range, so the old span is gone even at its
    // untouched anchor (2, 2).
    EXPECT_FALSE(spanOf(sheet, 2, 2));
    EXPECT_EQ(spanOf(sheet, 5, 3), (SpanInfo{4, 3, 2, 1}));
    // A 1 x 1 merge at the anchor leaves no span at all.
    sheet.MergeCells(4, 3, 1, 1);
    EXPECT_FALSE(spanOf(sheet, 5, 3));

    // Block of columns 1 to 3 and rows 5 to 6; the loop below reads its two corners.
    selectBlock(1, 5, 3, 6);
    sheet.setCellBackColour(grid::fromWindowsColour(0xDFDFDF));
    sheet.setCellForeColour(grid::fromWindowsColour(0x0000FF));
    // With block mode off the getters answer for the single cursor cell.
    sheet.setBlockMode(false);
    for (auto [col, row] : {std::pair{1, 5}, {3, 6}}) {
        sheet.setCursorCol(col);
        sheet.setCursorRow(row);
        EXPECT_EQ(sheet.CellBackColour(), QColor(0xDF, 0xDF, 0xDF));
        EXPECT_EQ(windowsColourNumber(sheet.CellBackColour()), 0xDFDFDFu);
        EXPECT_EQ(grid::GridSheetReader(sheet).CellForeColour(), QColor(Qt::red));
    }
    // The cursor row is still 6, so (4, 6) lies outside the block and keeps the default white
    // background.
    sheet.setCursorCol(4);
    EXPECT_EQ(sheet.CellBackColour(), QColor(Qt::white)) << "outside the block";
}

TEST_F(GridSheetContentTest, WindowsColourNumbersAreBlueGreenRed)
{
    struct Case {
        quint32 value;
        QColor colour;
    };
    // Each case is checked both ways: the number becomes the colour, and windowsColourNumber turns
    // the colour back into the number, e.g. 0x80FFFF is red 255, green 255, blue 128.
    for (const Case& c : {Case{0x0000FF, QColor(255, 0, 0)}, Case{0xFF0000, QColor(0, 0, 255)},
                          Case{0xC0C0C0, QColor(192, 192, 192)}, Case{0x80FFFF, QColor(255, 255, 128)},
                          Case{0xA6C2FF, QColor(255, 194, 166)}, Case{0x000000, QColor(0, 0, 0)}}) {
        EXPECT_EQ(grid::fromWindowsColour(c.value), c.colour) << std::hex << c.value;
        EXPECT_EQ(windowsColourNumber(c.colour), c.value);
    }
    // A value with the top bit set is not read as bytes; the test expects the application
    // palette's Button colour for it.
    EXPECT_EQ(grid::fromWindowsColour(0x8000000F), QGuiApplication::palette().color(QPalette::Button))
        << "system colour: button face";
}

TEST_F(GridSheetContentTest, CuttingTheRowCountDropsTheCutRowsSpansAndStyles)
{
    sheet.MergeCells(1, 8, 2, 2);  // wholly in the cut rows
    sheet.MergeCells(1, 5, 2, 3);  // rows 5 to 7: reaches into them
    sheet.MergeCells(3, 2, 2, 1);  // above the cut
    // Columns 1 to 6 and rows 7 to 10 get bold, cyan, locked and a tag; all of these rows fall to
    // the cut below.
    selectBlock(1, 7, 6, 10);
    sheet.setCellBold(true);
    sheet.setCellBackColour(Qt::cyan);
    sheet.setCellLocked(true);
    sheet.setCellTag(u"kept?"_s);
    // Text and height on row 9, which the cut removes.
    sheet.SetCellText(2, 9, u"gone"_s);
    sheet.setRowHeight(9, 900);

    // Cuts rows 7 to 10; growing back to 10 must bring them back with no trace of what they held.
    sheet.setRowCount(6);
    EXPECT_EQ(sheet.RowCount(), 6);
    sheet.setRowCount(10);

    // Reads column 2, inside the old block: no style, tag, text or span from before the cut comes
    // back.
    for (int row = 7; row <= 10; ++row) {
        const CellSettings fresh = settingsAt(sheet, 2, row);
        EXPECT_FALSE(fresh.bold) << row;
        EXPECT_FALSE(fresh.locked) << row;
        EXPECT_EQ(fresh.back, QColor(Qt::white)) << row;
        EXPECT_EQ(fresh.tag, QString()) << row;
        EXPECT_EQ(fresh.text, QString()) << row;
        EXPECT_FALSE(spanOf(sheet, 1, row)) << row;
    }
    EXPECT_EQ(sheet.RowHeight(9), sheet.RowHeight(3)) << "a regrown row has the default height";
    // The merge of rows 5 to 7 keeps its anchor but loses row 7, so its row count drops from 3 to
    // 2.
    EXPECT_EQ(spanOf(sheet, 1, 5), (SpanInfo{1, 5, 2, 2})) << "shortened to the rows that are left";
    // The merge above the cut is untouched.
    EXPECT_EQ(spanOf(sheet, 4, 2), (SpanInfo{3, 2, 2, 1}));
}

TEST_F(GridSheetContentTest, FindInColumnGivesTheFirstMatchingRowOrMinusOne)
{
    sheet.SetCellText(5, 3, u"117"_s);
    sheet.SetCellText(5, 6, u"Smith"_s);
    sheet.SetCellText(5, 8, u"117"_s);
    struct Case {
        int first;
        int last;
        QString text;
        int found;
    };
    // Rows 3 and 8 hold "117": a search from row 1 finds 3, even with -1 as the last row, and one
    // from row 4 finds 8. With flags 0 "SMITH" finds "Smith", "11" finds nothing since a part of a
    // text does not match, and a range ending at row 5 stops before row 6.
    for (const Case& c : {Case{1, -1, u"117"_s, 3}, Case{4, 10, u"117"_s, 8}, Case{1, 10, u"SMITH"_s, 6},
                          Case{1, 10, u"11"_s, -1}, Case{1, 5, u"Smith"_s, -1}, Case{1, 10, u"Jones"_s, -1}})
        EXPECT_EQ(sheet.FindInColumn(5, c.first, c.last, c.text, 0), c.found)
            << c.text.toStdString() << " in rows " << c.first << " to " << c.last;
    EXPECT_EQ(sheet.FindInColumn(5, 1, 10, u"smith"_s, 1), -1) << "flags 1 compares letter case";
}

TEST_F(GridSheetContentTest, TemplateRowCopyKeepsEverySetting)
{
    // A template row 8 the way the sheets build one: a mix of cell kinds and
    // looks, borders, tags and joined cells.
    sheet.setCursorRow(8);
    // The cursor walks along row 8 one column at a time, each group of setters shaping one cell.
    sheet.setCursorCol(1);
    sheet.setCellType(grid::CellKind::StaticText);
    sheet.setCellMultiLine(true);
    sheet.setCellBold(true);
    sheet.setCellBackColour(grid::fromWindowsColour(0xFFFF00));
    sheet.setCursorCol(2);
    sheet.setCellType(grid::CellKind::Number);
    sheet.setCellDecimals(0);
    sheet.setCellHAlign(grid::HAlign::Right);
    sheet.setCellTag(u"key"_s);
    sheet.setCursorCol(3);
    sheet.setCellType(grid::CellKind::ComboList);
    sheet.setCellListItems({u"1"_s, u"2"_s, u"3"_s, u"4"_s});
    sheet.setCellFontName(u"Liberation Serif"_s);
    sheet.setCellFontSize(9.75);
    sheet.setCellForeColour(Qt::darkGreen);
    sheet.setCellOrientation(grid::TextOrientation::Upward);
    sheet.setCursorCol(4);
    sheet.setCellType(grid::CellKind::CheckBox);
    sheet.setCellLocked(true);
    sheet.setCellHAlign(grid::HAlign::Centre);
    sheet.setCursorCol(5);
    sheet.setCellMaxLength(5000);
    sheet.setCellMultiLine(true);
    sheet.SetCellText(5, 8, u"template text"_s);
    // Joins columns 5 and 6 of row 8.
    sheet.MergeCells(5, 8, 2, 1);
    // Every side of every cell in columns 1 to 6 of row 8 gets a fine black border.
    sheet.SetCellBorders(1, 8, 6, 8, grid::Side::All, Qt::black, grid::BorderStyle::FineSolid);

    // Growing to 11 and inserting at 10 keeps the count at 11, as a later test shows, and leaves
    // an empty row 10 to copy into.
    sheet.setRowCount(11);
    sheet.InsertRows(10, 1);
    // Copies the rectangle (1, 8) to (ColCount, 8) so that its top-left lands at (1, 10).
    sheet.CopyCells(1, 8, sheet.ColCount(), 8, 1, 10);

    for (int col = 1; col <= 6; ++col) {
        // Every setting settingsAt reads, text, tag and borders included, must match the template
        // column by column.
        EXPECT_EQ(settingsAt(sheet, col, 10), settingsAt(sheet, col, 8)) << "column " << col;
        EXPECT_EQ(grid::GridSheetReader(sheet).GetCellBorder(col, 10, grid::Side::Top).style, grid::BorderStyle::FineSolid);
    }
    // The merge comes along, re-anchored at (5, 10).
    EXPECT_EQ(spanOf(sheet, 6, 10), (SpanInfo{5, 10, 2, 1}));
    EXPECT_EQ(grid::GridSheetReader(sheet).RowHidden(10), false) << "the row's own state is not a cell setting";
}

TEST_F(GridSheetContentTest, ClearingDataKeepsTheLookWhileAFullClearResetsIt)
{
    selectBlock(1, 8, 6, 8);
    sheet.setCellBold(true);
    sheet.setCellTag(u"tag"_s);
    sheet.SetCellText(1, 8, u"(?) <Criteria>"_s);
    sheet.MergeCells(1, 8, 3, 1);

    // With true only texts go: bold, tag and the merge stay.
    sheet.ClearRange(1, 8, 6, 8, true);
    EXPECT_EQ(settingsAt(sheet, 1, 8).text, QString());
    EXPECT_TRUE(settingsAt(sheet, 1, 8).bold);
    EXPECT_EQ(settingsAt(sheet, 1, 8).tag, u"tag"_s);
    EXPECT_TRUE(spanOf(sheet, 2, 8));

    // With false the styles, tags and spans are reset too.
    sheet.ClearRange(1, 8, 6, 8, false);
    EXPECT_FALSE(settingsAt(sheet, 1, 8).bold);
    EXPECT_EQ(settingsAt(sheet, 1, 8).tag, QString());
    EXPECT_FALSE(spanOf(sheet, 2, 8));
}

TEST_F(GridSheetContentTest, InsertingRowsKeepsTheCountSoTheClosingRowStaysLast)
{
    // The windows grow the count by one, then insert before the last row.
    sheet.SetCellText(1, 10, u"TOTAL SCORES"_s);
    sheet.MergeCells(1, 10, 2, 1);
    sheet.SetCellText(1, 9, u"row 9"_s);
    // InsertRows keeps RowCount, so the empty row 11 that setRowCount added drops off the end
    // while "TOTAL SCORES" and its merge move from 10 to 11.
    sheet.setRowCount(11);
    sheet.InsertRows(10, 1);
    EXPECT_EQ(sheet.RowCount(), 11);
    EXPECT_EQ(sheet.GetCellText(1, 11), u"TOTAL SCORES"_s);
    EXPECT_EQ(spanOf(sheet, 2, 11), (SpanInfo{1, 11, 2, 1}));
    EXPECT_EQ(sheet.GetCellText(1, 10), QString());
    EXPECT_EQ(sheet.GetCellText(1, 9), u"row 9"_s);

    // Deleting rows 9 and 10 also keeps the count at 11: row 11 moves up to 9, and empty rows fill
    // in at the bottom.
    sheet.DeleteRows(9, 2);
    EXPECT_EQ(sheet.RowCount(), 11);
    EXPECT_EQ(sheet.GetCellText(1, 9), u"TOTAL SCORES"_s);
    EXPECT_EQ(spanOf(sheet, 2, 9), (SpanInfo{1, 9, 2, 1}));
    EXPECT_EQ(sheet.GetCellText(1, 11), QString());
}

TEST_F(GridSheetContentTest, GrowingBeforeFixedRowsMovesThemWithTheirSpansAndRowData)
{
    // A sheet of a template row 4 and fixed rows 5 to 10 below it, grown to
    // hold five standards: rows 5 and down move four rows lower.
    sheet.SetCellText(2, 5, u"Total"_s);
    sheet.SetCellText(2, 6, u"Percentage"_s);
    sheet.MergeCells(1, 7, 4, 1);
    sheet.MergeCells(1, 8, 1, 3);
    sheet.SetCellText(1, 8, u"Signatures: "_s);
    sheet.setRowHeight(8, 555);
    sheet.setRowData(5, 105);
    sheet.setRowData(10, u"last"_s);

    // Rows 11 to 14 are added first; inserting four rows at 5 then moves rows 5 to 10 down to 9 to
    // 14, and the count stays 14.
    sheet.setRowCount(14);
    sheet.InsertRows(5, 4);
    EXPECT_EQ(sheet.RowCount(), 14);
    EXPECT_EQ(sheet.GetCellText(2, 9), u"Total"_s);
    EXPECT_EQ(sheet.GetCellText(2, 10), u"Percentage"_s);
    EXPECT_EQ(spanOf(sheet, 4, 11), (SpanInfo{1, 11, 4, 1}));
    // The 1 x 3 merge from (1, 8) now spans rows 12 to 14 and is read here from its bottom cell.
    EXPECT_EQ(spanOf(sheet, 1, 14), (SpanInfo{1, 12, 1, 3}));
    EXPECT_EQ(sheet.GetCellText(1, 12), u"Signatures: "_s);
    EXPECT_EQ(sheet.RowHeight(12), 555);
    // Row data moves with its row: 105 from row 5 to 9, "last" from row 10 to 14.
    EXPECT_EQ(grid::GridSheetReader(sheet).RowData(9), QVariant(105));
    EXPECT_EQ(grid::GridSheetReader(sheet).RowData(14), QVariant(u"last"_s));
    // The inserted rows 5 to 8 hold no text, row data or spans.
    for (int row = 5; row <= 8; ++row) {
        EXPECT_EQ(sheet.GetCellText(2, row), QString()) << row;
        EXPECT_FALSE(grid::GridSheetReader(sheet).RowData(row).isValid()) << row;
        EXPECT_FALSE(spanOf(sheet, 1, row)) << row;
    }

    // The data goes with its row, and a regrown row has none.
    sheet.DeleteRows(9, 1);
    // After deleting row 9, row 14's data sits at 13, and row 9 now holds the old row 10, which
    // had none.
    EXPECT_EQ(grid::GridSheetReader(sheet).RowData(13), QVariant(u"last"_s));
    EXPECT_FALSE(grid::GridSheetReader(sheet).RowData(9).isValid());
    // The cut drops row 13 with its data, so regrowing gives it none.
    sheet.setRowCount(12);
    sheet.setRowCount(14);
    EXPECT_FALSE(grid::GridSheetReader(sheet).RowData(13).isValid());
}

TEST_F(GridSheetContentTest, SpansReadRightBetweenRowOperations)
{
    // Each read follows a change, so that a span looked up before the change
    // cannot be answered from where it stood.
    sheet.MergeCells(2, 2, 3, 1);
    sheet.MergeCells(1, 3, 1, 2);
    EXPECT_EQ(spanOf(sheet, 4, 2), (SpanInfo{2, 2, 3, 1}));
    // Both merges move down one row: the 3 x 1 to row 3 and the 1 x 2 to rows 4 and 5.
    sheet.InsertRows(2, 1);
    EXPECT_FALSE(spanOf(sheet, 4, 2));
    EXPECT_EQ(spanOf(sheet, 4, 3), (SpanInfo{2, 3, 3, 1}));
    EXPECT_EQ(spanOf(sheet, 1, 5), (SpanInfo{1, 4, 1, 2}));
    // Deleting row 1 moves them back up, the 3 x 1 to row 2.
    sheet.DeleteRows(1, 1);
    EXPECT_EQ(spanOf(sheet, 3, 2), (SpanInfo{2, 2, 3, 1}));
    // The copied rectangle, columns 1 to 4 of row 2, holds that 3 x 1 merge, which comes out
    // re-anchored at (2, 6).
    sheet.CopyCells(1, 2, 4, 2, 1, 6);
    EXPECT_EQ(spanOf(sheet, 2, 6), (SpanInfo{2, 6, 3, 1}));
    // The count is 10 here, since every insert and delete above kept it.
    const int rows = sheet.RowCount();
    sheet.setRowCount(rows + 5);
    sheet.MergeCells(1, rows + 5, 2, 1);
    EXPECT_EQ(spanOf(sheet, 2, rows + 5), (SpanInfo{1, rows + 5, 2, 1}));
    // A full clear of columns 1 to 4 and rows 1 to 6 removes the spans inside it but not the one
    // on row rows + 5 below.
    sheet.ClearRange(1, 1, 4, 6, false);
    EXPECT_FALSE(spanOf(sheet, 3, 2));
    EXPECT_FALSE(spanOf(sheet, 2, 6));
    EXPECT_EQ(spanOf(sheet, 2, rows + 5), (SpanInfo{1, rows + 5, 2, 1}));
    // Cutting back drops the row with that merge, and no span is left on the last kept row.
    sheet.setRowCount(rows);
    EXPECT_FALSE(spanOf(sheet, 1, rows));
}

TEST_F(GridSheetContentTest, ABlockOfTemplateRowsCopiesWithTextsTagsAndColours)
{
    // A five-row need block: a marker and a caption, then four labelled
    // fields; rows 1 to 5 are the hidden template.
    sheet.setColCount(2);
    sheet.setRowCount(5);
    const QStringList labels{u"Recommendations for development:"_s, u"Responsibility:"_s, u"Timeframe:"_s,
                             u"Remarks/Progress:"_s};
    // The whole template becomes static, locked and bold; the loop then labels column 1 and turns
    // column 2 of rows 2 to 5 into unlocked, not bold multi-line edit fields.
    selectBlock(1, 1, 2, 5);
    sheet.setCellType(grid::CellKind::StaticText);
    sheet.setCellLocked(true);
    sheet.setCellBold(true);
    for (int row = 2; row <= 5; ++row) {
        sheet.SetCellText(1, row, labels[row - 2]);
        selectBlock(2, row, 2, row);
        sheet.setCellType(grid::CellKind::EditText);
        sheet.setCellMaxLength(2500);
        sheet.setCellMultiLine(true);
        sheet.setCellLocked(false);
        sheet.setCellBold(false);
    }
    // The template rows are hidden.
    for (int row = 1; row <= 5; ++row)
        sheet.setRowHidden(row, true);

    // Two blocks, the second one marked in red with its key in the tags.
    for (int block = 0; block < 2; ++block) {
        // 6 for the first block and 11 for the second, since each pass adds five rows.
        const int first = sheet.RowCount() + 1;
        sheet.setRowCount(sheet.RowCount() + 5);
        // Copies template rows 1 to 5 into rows first to first + 4.
        sheet.CopyCells(1, 1, 2, 5, 1, first);
        selectBlock(1, first, 1, first);
        // Keys: column 1 of a block's first row gets 3 or 4, column 2 gets 12 or 13.
        sheet.setCellTag(QString::number(3 + block));
        selectBlock(2, first, 2, first);
        sheet.setCellTag(QString::number(12 + block));
    }
    // The second block, rows 11 to 15, is made red and locked.
    selectBlock(1, 11, 2, 15);
    sheet.setCellForeColour(grid::fromWindowsColour(0x0000FF));
    sheet.setCellLocked(true);
    sheet.setBlockMode(false);

    for (int row = 6; row <= 15; ++row) {
        // Maps each copied row to its template row: 6 and 11 to 1, 10 and 15 to 5.
        const int templateRow = (row - 1) % 5 + 1;
        CellSettings copied = settingsAt(sheet, 2, row);
        CellSettings original = settingsAt(sheet, 2, templateRow);
        // Red and locked are checked, then set back to the template's values so the whole-struct
        // comparison sees only the other settings.
        if (row >= 11) {
            EXPECT_EQ(copied.fore, QColor(Qt::red)) << row;
            EXPECT_TRUE(copied.locked) << row;
            copied.fore = original.fore;
            copied.locked = original.locked;
        }
        // Only a block's first row has a key in column 2, 12 for row 6 and 13 for row 11; clearing
        // it matches the untagged template.
        if (templateRow == 1) {
            EXPECT_EQ(copied.tag, QString::number(row == 6 ? 12 : 13));
            copied.tag.clear();
        }
        EXPECT_EQ(copied, original) << row;
        EXPECT_EQ(sheet.GetCellText(1, row), sheet.GetCellText(1, templateRow)) << row;
        // Rows copied from hidden template rows still show, so the hidden flag is not copied.
        EXPECT_FALSE(grid::GridSheetReader(sheet).RowHidden(row)) << "the copies show";
    }
    EXPECT_EQ(settingsAt(sheet, 1, 11).tag, u"4"_s);
    EXPECT_EQ(settingsAt(sheet, 1, 1).tag, QString()) << "the template keeps no key";
    // GetCellTag reads by address; the last two checks show the cursor stays at (1, 1).
    sheet.setCursorCol(1);
    sheet.setCursorRow(1);
    EXPECT_EQ(sheet.GetCellTag(2, 11), u"13"_s) << "read in place";
    EXPECT_EQ(sheet.GetCellTag(3, 11), QString()) << "outside the sheet";
    EXPECT_EQ(grid::GridSheetReader(sheet).CursorCol(), 1);
    EXPECT_EQ(grid::GridSheetReader(sheet).CursorRow(), 1);
}

TEST_F(GridSheetContentTest, TextHeightFollowsTheTextAndTheColumnWidth)
{
    // 1500 twips is narrow enough to wrap the long text below.
    sheet.setColWidth(2, 1500);
    sheet.setCursorCol(2);
    sheet.setCursorRow(3);
    sheet.setCellMultiLine(true);
    const int oneLine = sheet.CellTextHeight();
    sheet.SetCellText(2, 3, u"a text long enough to wrap onto several lines in a narrow column"_s);
    const int wrapped = sheet.CellTextHeight();
    EXPECT_GT(wrapped, 2 * oneLine);
    sheet.setColWidth(2, 6000);
    // A 6000-twip column wraps into fewer lines, so the height drops.
    EXPECT_LT(sheet.CellTextHeight(), wrapped);
    sheet.MergeCells(1, 3, 2, 1);
    // RowTextHeight of the joined row follows the anchor (1, 3), which is empty, not the long text
    // in (2, 3).
    EXPECT_LT(sheet.RowTextHeight(3), 2 * oneLine) << "the joined cells show (1, 3), which is empty";
}

// The quick answer never lets a row be lower than its text needs, on
// screen or on paper, and holds the few words most cells carry.
TEST_F(GridSheetContentTest, ATextSaidToFitARowNeedsNoMoreThanTheRow)
{
    // Width is the column width set for the case; the last field is what CellTextFitsHeight(1000)
    // must answer.
    const struct {
        const char16_t* text;
        int width;  // twips
        bool multiLine;
        bool fitsTheLeastHeight;  // 1000 twips, as a few words do
    } cases[] = {
        {u"Mokoena, TS", 1600, true, true},
        {u"van der Merwe, A", 1600, true, true},
        {u"Zoë Ndlovu-Ñandú", 900, true, true},
        {u"", 1600, true, true},
        {u"Dlamini-Zuma, N", 300, true, true},
        {u"Supercalifragilisticexpialidocious-Mokoena, TS", 600, true, true},
        {u"Mokoena Ramaphosa Vilakazi Dlamini Nkosi Mahlangu Sithole Mabuza Khoza Ngubane Zwane Shabangu", 1600,
         true, false},
        {u"a b c d e f g h i j k l", 300, true, false},
        {u"first\nsecond\nthird\nfourth\nfifth\nsixth", 3000, true, false},
        {u"a b c d e f g h i j k l", 300, false, true},
        // Characters this font lacks come from another, whose lines are
        // taller: only a measure tells.
        {u"\u2603", 3000, true, false},
        {u"Mokoena \u2603", 3000, true, false},
    };
    sheet.setCursorCol(2);
    sheet.setCursorRow(3);
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        sheet.setColWidth(2, c.width);
        sheet.setCellMultiLine(c.multiLine);
        sheet.SetCellText(2, 3, text);
        const int needed = sheet.CellTextHeight();
        // For every height below the measured need the quick check must say no, so it never claims
        // a fit the measure denies; it is then held to the case's expected answer at 1000.
        for (int twips = 0; twips < needed; ++twips)
            ASSERT_FALSE(sheet.CellTextFitsHeight(twips))
                << text.toStdString() << " needs " << needed << ", not " << twips;
        EXPECT_EQ(sheet.CellTextFitsHeight(1000), c.fitsTheLeastHeight) << text.toStdString() << " needs " << needed;
    }
}

TEST_F(GridSheetContentTest, UpwardTextIsMeasuredAndAHiddenCellNeedsNoRoom)
{
    sheet.setCursorCol(2);
    sheet.setCursorRow(3);
    sheet.SetCellText(2, 3, u"Term"_s);
    sheet.setCellOrientation(grid::TextOrientation::Upward);
    // The text runs down the cell, so not even 100000 twips is said to fit it.
    EXPECT_FALSE(sheet.CellTextFitsHeight(100000)) << "its length runs down the cell";
    sheet.setCursorCol(3);
    sheet.SetCellText(3, 3, u"a text long enough to wrap onto several lines in a narrow column"_s);
    sheet.setColHidden(3, true);
    // A hidden column's cell needs no height, so even 0 fits.
    EXPECT_TRUE(sheet.CellTextFitsHeight(0));
}

TEST(CellTextTest, NumberCellsShowTheirValueWithTheirDecimals)
{
    const struct {
        const char16_t* stored;
        int decimals;
        const char16_t* shown;
    } cases[] = {
        {u"0", 0, u"0"},           {u"7", 0, u"7"},
        {u"-12", 0, u"-12"},       {u"007", 0, u"7"},
        {u"-0", 0, u"0"},          {u"-007", 0, u"-7"},
        {u" 5", 0, u"5"},          {u"5 ", 0, u"5"},
        {u"+5", 0, u"5"},          {u"1e3", 0, u"1000"},
        {u"2.5", 0, u"3"},         {u"3.5", 0, u"4"},
        {u"123456789012345", 0, u"123456789012345"},
        {u"12345678901234567", 0, u"12345678901234568"},
        {u"7526", 2, u"7526.00"},  {u"-3", 1, u"-3.0"},
        {u"abc", 0, u"abc"},       {u"12a", 0, u"12a"},
        {u"-", 0, u"-"},           {u"", 0, u""},
    };
    // Cases show the parsed value rounded to the decimals, halves going up: "2.5" gives 3. Spaces,
    // plus signs, leading zeros and "-0" are dropped, "1e3" expands, a 17-digit value shows as the
    // nearest double, and text that does not parse, empty included, passes through as is.
    grid::CellFormat format;
    format.type = grid::CellKind::Number;
    for (const auto& c : cases) {
        format.decimals = c.decimals;
        const QString stored = QString::fromUtf16(c.stored);
        EXPECT_EQ(grid::displayText(format, stored), QString::fromUtf16(c.shown))
            << stored.toStdString() << " with " << c.decimals << " decimals";
    }
}

TEST_F(GridSheetContentTest, TextWidthIsTheWidthOfTheTextAsShown)
{
    sheet.setCursorCol(2);
    sheet.setCursorRow(4);
    sheet.setCellType(grid::CellKind::Number);
    sheet.setCellDecimals(0);
    sheet.SetCellText(2, 4, u"7526"_s);
    // CellTextWidth measures the text as shown, so two decimals make it wider.
    const int whole = sheet.CellTextWidth();
    sheet.setCellDecimals(2);
    const int decimals = sheet.CellTextWidth();
    EXPECT_GT(decimals, whole) << "\"7526.00\" is wider than \"7526\"";
    sheet.setCellType(grid::CellKind::StaticText);
    sheet.setCellMultiLine(true);
    sheet.SetCellText(2, 4, u"7526.00\n1"_s);
    // A two-line text takes the width of its longest line.
    EXPECT_EQ(sheet.CellTextWidth(), decimals) << "the longest line counts";
    sheet.setColWidth(2, 10);
    EXPECT_EQ(sheet.CellTextWidth(), decimals) << "the column's width does not matter";
}

TEST_F(GridSheetContentTest, ColumnsFittedToTheirTextShowEveryCellWholeOnScreenAndOnPaper)
{
    // Narrow item columns in a small font, as a score summary lays them out.
    for (int col = 1; col <= 6; ++col)
        sheet.setColWidth(col, 180);
    sheet.setColWidth(3, 2000);
    {
        // The block covers the whole sheet while the scope lasts; leaving the scope ends block
        // mode, as the last test shows.
        grid::CellBlock small(sheet, 1, 1, 6, 10);
        small->setCellFontName(u"Arial"_s);
        small->setCellFontSize(7);
    }
    sheet.SetCellText(2, 5, u"10"_s);
    sheet.SetCellText(2, 6, u"12"_s);
    sheet.SetCellText(3, 5, u"1"_s);
    // The heading's joined cells span columns 4 and 5, row 5.
    sheet.MergeCells(4, 5, 2, 1);
    sheet.SetCellText(4, 5, u"A heading over two columns"_s);
    // Row 9 lies outside the rows that are fitted.
    sheet.SetCellText(6, 9, u"Beyond the fitted rows"_s);

    // Fits columns 2 to 6 to the texts of rows 5 to 7, as the width checks below show.
    sheet.FitColsToText(2, 5, 6, 7);

    // What the view's own delegate and style say the cell needs on screen.
    const auto screenNeed = [this](int col, int row) {
        QStyleOptionViewItem option;
        option.widget = sheet.view();
        const QModelIndex index = sheet.view()->model()->index(row - 1, col - 1);
        return sheet.view()->itemDelegateForIndex(index)->sizeHint(option, index).width();
    };
    for (const auto& [col, row] : {std::pair{2, 5}, std::pair{2, 6}}) {
        SCOPED_TRACE(testing::Message() << "column " << col << ", row " << row);
        EXPECT_GE(sheet.view()->columnWidth(col - 1), screenNeed(col, row)) << "whole on screen";
        sheet.setCursorCol(col);
        sheet.setCursorRow(row);
        // ColWidth and CellTextWidth are both in twips, so the paper check compares like with
        // like.
        EXPECT_GE(sheet.ColWidth(col), sheet.CellTextWidth()) << "whole on paper";
    }
    EXPECT_GT(sheet.ColWidth(2), 180);
    EXPECT_EQ(sheet.ColWidth(3), 2000) << "a column is never narrowed";
    // The heading's text does not widen column 4 or 5.
    EXPECT_EQ(sheet.ColWidth(4), 180) << "joined cells have the room of every column they join";
    EXPECT_EQ(sheet.ColWidth(5), 180);
    EXPECT_EQ(sheet.ColWidth(6), 180) << "rows outside the block take no part";
    EXPECT_EQ(sheet.ColWidth(1), 180) << "columns outside the block keep their width";
}

TEST_F(GridSheetContentTest, TheAboutBoxGoesThroughTheDialogSeam)
{
    // An Ok answer is queued before ShowAbout, so the box is recorded and answered without
    // waiting.
    dialogs().queueAnswer(dialogs::Answer::Ok);
    sheet.ShowAbout();
    ASSERT_EQ(dialogs().boxes().size(), 1u);
    EXPECT_EQ(dialogs().boxes()[0].title, u"About GridSheet"_s);
    EXPECT_EQ(dialogs::Style::buttons(dialogs().boxes()[0].style), dialogs::Style::OkOnly);
}

TEST_F(GridSheetContentTest, RowsInsertedAndDeletedAroundAHiddenRowKeepTheViewInStep)
{
    sheet.setRowHidden(2, true);
    sheet.setRowHeight(5, 600);
    sheet.SetCellText(1, 5, u"five"_s);
    sheet.SetActiveCell(1, 5);
    // For each row the header section's hidden flag must match the sheet's, and a shown row's
    // section height must equal its height in twips turned into pixels.
    const auto expectViewInStep = [this] {
        const QHeaderView* rows = sheet.view()->verticalHeader();
        for (int row = 1; row <= sheet.RowCount(); ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(rows->isSectionHidden(row - 1), grid::GridSheetReader(sheet).RowHidden(row));
            if (!grid::GridSheetReader(sheet).RowHidden(row)) {
                EXPECT_EQ(rows->sectionSize(row - 1), grid::pixelsFromTwips(sheet.RowHeight(row)));
            }
        }
    };

    // Two rows at 2 push the hidden row to 4 and row 5 to 7; the count stays 10.
    sheet.InsertRows(2, 2);
    EXPECT_EQ(sheet.RowCount(), 10);
    EXPECT_FALSE(grid::GridSheetReader(sheet).RowHidden(2));
    EXPECT_TRUE(grid::GridSheetReader(sheet).RowHidden(4));
    EXPECT_EQ(sheet.RowHeight(7), 600);
    EXPECT_EQ(sheet.GetCellText(1, 7), u"five"_s);
    EXPECT_EQ(grid::GridSheetReader(sheet).ActiveRow(), 7) << "the active cell follows its row's content";
    expectViewInStep();

    // Deleting rows 3 to 5 removes the hidden row, now row 4, and moves row 7 up to 4.
    sheet.DeleteRows(3, 3);
    EXPECT_FALSE(grid::GridSheetReader(sheet).RowHidden(4));
    EXPECT_EQ(sheet.RowHeight(4), 600);
    EXPECT_EQ(sheet.GetCellText(1, 4), u"five"_s);
    EXPECT_EQ(grid::GridSheetReader(sheet).ActiveRow(), 4);
    expectViewInStep();

    // The active cell on a deleted row stays on the row that takes its place.
    sheet.DeleteRows(4, 1);
    // Row 4 itself was deleted; the active row number stays 4 over the row that moved up.
    EXPECT_EQ(grid::GridSheetReader(sheet).ActiveRow(), 4);
    EXPECT_EQ(sheet.GetCellText(1, 4), QString());
    expectViewInStep();
}

TEST_F(GridSheetContentTest, AFillOfManyCellsSendsOneChangeNotice)
{
    // The 32 writes below cover columns 2 to 5 and rows 2 to 9, which are model rows 1 to 8 and
    // columns 1 to 4.
    QSignalSpy notices(sheet.view()->model(), &QAbstractItemModel::dataChanged);
    for (int row = 2; row <= 9; ++row)
        for (int col = 2; col <= 5; ++col)
            sheet.SetCellText(col, row, u"%1:%2"_s.arg(col).arg(row));
    EXPECT_EQ(sheet.view()->model()->index(8, 4).data().toString(), u"5:9"_s) << "the model reads the new text at once";
    // The gathered notice goes out only when posted events are run.
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(notices.count(), 1);
    const QModelIndex topLeft = notices[0][0].toModelIndex();
    const QModelIndex bottomRight = notices[0][1].toModelIndex();
    EXPECT_EQ(std::pair(topLeft.row(), topLeft.column()), std::pair(1, 1));
    EXPECT_EQ(std::pair(bottomRight.row(), bottomRight.column()), std::pair(8, 4));

    // A notice still gathering goes out before the sheet changes shape, while
    // the cells it names exist.
    sheet.SetCellText(6, 10, u"last"_s);
    // The pending notice, which reaches sheet row 10 (model row 9), is sent at once before the
    // cut, and running the event queue afterwards sends no second one.
    sheet.setRowCount(5);
    ASSERT_EQ(notices.count(), 2);
    EXPECT_EQ(notices[1][1].toModelIndex().row(), 9);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(notices.count(), 2);
}

// Growing a sheet row by row, as the windows build their sheets, keeps one
// notice gathering for every row written: the view hears of the new texts
// once, and the rows it shows are the sheet's rows.
TEST_F(GridSheetContentTest, ASheetGrownRowByRowSendsOneChangeNotice)
{
    // Flushes notices posted during setup so the spies count only this loop's.
    QCoreApplication::sendPostedEvents();
    QSignalSpy notices(sheet.view()->model(), &QAbstractItemModel::dataChanged);
    QSignalSpy headerNotices(sheet.view()->model(), &QAbstractItemModel::headerDataChanged);
    const int first = sheet.RowCount() + 1;
    // With first at 11, each pass adds one row and writes column 1 and column 0; the column 0 text
    // becomes the row's vertical header.
    for (int row = first; row < first + 50; ++row) {
        sheet.setRowCount(row);
        sheet.SetCellText(1, row, u"row %1"_s.arg(row));
        sheet.SetCellText(0, row, u"h%1"_s.arg(row));
    }
    EXPECT_EQ(notices.count(), 0) << "nothing is told before the event loop turns";
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(notices.count(), 1);
    // One notice covers model rows 10 to 59, every row the loop wrote.
    EXPECT_EQ(notices[0][0].toModelIndex().row(), first - 1);
    EXPECT_EQ(notices[0][1].toModelIndex().row(), first + 48);
    EXPECT_EQ(headerNotices.count(), 1) << "one for the row headers";
    // The model shows the sheet's 60 rows.
    EXPECT_EQ(sheet.view()->model()->rowCount(), first + 49);
    EXPECT_EQ(sheet.view()->model()->index(first + 48, 0).data().toString(), u"row %1"_s.arg(first + 49));
    EXPECT_EQ(sheet.view()->model()->headerData(first + 48, Qt::Vertical).toString(), u"h%1"_s.arg(first + 49));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(notices.count(), 1);
}

}  // namespace

TEST_F(GridSheetContentTest, ACheckBoxCaptionShowsBesideTheBoxAndTheTwoAreCentredTogether)
{
    // Row 0 and column 0 are shrunk to nothing and grid lines drawn white, so the only dark pixels
    // in a cell come from the box and caption.
    sheet.setColCount(2);
    sheet.setRowCount(1);
    sheet.setRowHeight(0, 0);
    sheet.setColWidth(0, 0);
    sheet.setGridLineColour(Qt::white);
    sheet.setRowHeight(1, 400);
    for (int col = 1; col <= 2; ++col) {
        sheet.setColWidth(col, 2400);
        sheet.setCursorCol(col);
        sheet.setCursorRow(1);
        sheet.setCellType(grid::CellKind::CheckBox);
        sheet.setCellHAlign(grid::HAlign::Centre);
    }
    sheet.setCursorCol(2);
    sheet.setCellCheckCaption(u"Checked"_s);
    EXPECT_EQ(grid::GridSheetReader(sheet).CellCheckCaption(), u"Checked"_s);
    sheet.SetCellText(2, 1, u"1"_s);
    EXPECT_EQ(sheet.GetCellText(2, 1), u"1"_s) << "the caption is no part of the value";
    sheet.resize(500, 100);

    QTableView& view = *sheet.view();
    const QImage screen = view.viewport()->grab().toImage();
    // Takes the bounding box of pixels with lightness below 200 inside a cell's visual rectangle;
    // the loops stop short of the bottom and right edges.
    const auto inkIn = [&](int col) {
        const QRect cell = view.visualRect(view.model()->index(0, col - 1));
        QRect box;
        for (int y = cell.top(); y < cell.bottom(); ++y) {
            for (int x = cell.left(); x < cell.right(); ++x) {
                if (screen.pixelColor(x, y).lightness() < 200)
                    box |= QRect(x, y, 1, 1);
            }
        }
        return std::pair{cell, box};
    };
    const auto [plainCell, boxOnly] = inkIn(1);
    const auto [captionCell, boxAndCaption] = inkIn(2);
    ASSERT_FALSE(boxOnly.isEmpty());
    ASSERT_FALSE(boxAndCaption.isEmpty());
    EXPECT_GT(boxAndCaption.width(), boxOnly.width() + 30) << "the caption is drawn";
    // The plain box must sit within 2 pixels of its cell's centre and box and caption together
    // within 4.
    EXPECT_NEAR(boxOnly.center().x(), plainCell.center().x(), 2);
    EXPECT_NEAR(boxAndCaption.center().x(), captionCell.center().x(), 4) << "box and caption centred as one";
}

TEST_F(GridSheetContentTest, ACellBlockSetsItsCellsOnlyAndEndsBlockModeWithItsScope)
{
    {
        // While cells lives the sheet is in block mode over columns 2 to 3 and rows 3 to 4, and
        // setters reached through -> apply there.
        grid::CellBlock cells(sheet, 2, 3, 3, 4);
        cells->setCellLocked(true);
        EXPECT_TRUE(sheet.BlockMode());
    }
    EXPECT_FALSE(sheet.BlockMode());
    // Both corners of the block are locked; neighbours just left of it, below it and right of it
    // are not.
    for (const auto& [col, row, locked] : {std::tuple{2, 3, true}, std::tuple{3, 4, true}, std::tuple{1, 3, false},
                                           std::tuple{2, 5, false}, std::tuple{4, 4, false}}) {
        sheet.setCursorCol(col);
        sheet.setCursorRow(row);
        EXPECT_EQ(grid::GridSheetReader(sheet).CellLocked(), locked) << col << "," << row;
    }
}
