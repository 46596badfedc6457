/*
 * Exports a GridSheet to an xls workbook with ExportWorkbook, reads the file back through
 * readWithXlrd into a ReadBook, and compares cells, number formats, fills, merges, borders, fonts,
 * column widths and row heights with what the sheet was given. When column headers are shown, the
 * header row is written as workbook row 0 and each sheet row keeps its own number; without them
 * sheet row 1 becomes workbook row 0. Further cases check the log line each export appends, and
 * that a refused export or one stopped by a file size limit or a full disk leaves the earlier file
 * byte for byte.
 */
#include "platform/grid/GridSheet.h"
#include "support/SmallDisk.h"
#include "support/TestEnvironment.h"
#include "support/XlrdReadBack.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <tuple>

using namespace Qt::StringLiterals;
using grid::GridSheet;

namespace {

// One four by four sheet, filled in SetUp, shared by the export cases; gtest builds a fresh
// fixture for each case, so no case sees another's changes.
class GridExportTest : public HollinTest {
protected:
    GridSheet sheet;

    // A small list the way the windows fill one: a hidden key column, number
    // cells, texts that only look like numbers or formulas.
    void SetUp() override
    {
        HollinTest::SetUp();
        sheet.setColCount(4);
        sheet.setRowCount(4);
        sheet.setColWidth(1, 2500);
        sheet.setColHidden(3, true);
        sheet.SetCellText(1, 0, u"Educator"_s);
        sheet.SetCellText(2, 0, u"Score"_s);
        sheet.SetCellText(3, 0, u"Key"_s);
        // Row 0 is the header row, so with the cursor there the bold setting goes to the header
        // cell of column 1, which the workbook shows as a bold "Educator".
        sheet.setCursorRow(0);
        sheet.setCursorCol(1);
        sheet.setCellBold(true);

        // Cursor row -1 takes the whole of column 2, making every cell in it a Number cell; that
        // is why "3" and "12.5" come back as numbers while the look-alike "12" in column 3 stays
        // text.
        sheet.setCursorCol(2);
        sheet.setCursorRow(-1);
        sheet.setCellType(grid::CellKind::Number);
        // Cell (1, 2) will hold "=1+1": bolding it shows that a text starting with an equals sign
        // keeps its format and is written as text, not as a formula.
        sheet.setCursorCol(1);
        sheet.setCursorRow(2);
        sheet.setCellBold(true);

        // The empty third entry leaves sheet row 3 blank, and row 2 has no fourth text, so neither
        // produces a cell in the workbook.
        const QStringList rows[] = {{u"Botha"_s, u"3"_s, u"12"_s, u"007"_s},
                                    {u"=1+1"_s, u"abc"_s, u"7"_s, QString()},
                                    {},
                                    {u"Last"_s, u"12.5"_s, u"31"_s, u"x"_s}};
        // Sheet rows and columns count from 1, hence the offset of 1 into the arrays.
        for (int row = 1; row <= 4; ++row) {
            for (int col = 1; col <= int(rows[row - 1].size()); ++col)
                sheet.SetCellText(col, row, rows[row - 1][col - 1]);
        }
    }

    // The export result is an EXPECT rather than an ASSERT, so a failed write still lets the
    // read-back checks report what the file holds.
    ReadBook exportAndRead(const QString& name)
    {
        const QString path = tempPath(name);
        // The sheet name keeps its trailing blank; the next case expects it back unchanged.
        EXPECT_TRUE(sheet.ExportWorkbook(path, u"Telvo Educator Data "_s, tempPath(u"LOGFILE.TXT"_s)));
        ReadBook book;
        readWithXlrd(path, &book);
        return book;
    }
};

TEST_F(GridExportTest, TheWorkbookHoldsTheHeadersAndEveryCellNumbersAsNumbers)
{
    sheet.setColHeaderMode(2);  // as the export routine sets it
    const ReadBook book = exportAndRead(u"list.xls"_s);
    EXPECT_EQ(book.sheetNames, QStringList{u"Telvo Educator Data "_s});
    // With headers on, sheet row r is workbook row r: the header cells fill row 0, the fourth
    // column, given no header text, shows its number "4", the hidden key column still has its
    // cells written, and the empty sheet row 3 produces nothing at index 3.
    const QList<ReadCell> expected{
        textCell(0, 0, u"Educator"_s, true), textCell(0, 1, u"Score"_s), textCell(0, 2, u"Key"_s),
        textCell(0, 3, u"4"_s),
        textCell(1, 0, u"Botha"_s), numberCell(1, 1, 3), textCell(1, 2, u"12"_s), textCell(1, 3, u"007"_s),
        textCell(2, 0, u"=1+1"_s, true), textCell(2, 1, u"abc"_s), textCell(2, 2, u"7"_s),
        textCell(4, 0, u"Last"_s), numberCell(4, 1, 12.5), textCell(4, 2, u"31"_s), textCell(4, 3, u"x"_s),
    };
    EXPECT_EQ(book.cells, expected);
    // 2500 twips is 2500 / 105 ≈ 23.81 characters, and at 256 units a character that gives 6095
    // once the fraction is dropped.
    EXPECT_EQ(book.widths.value(0), 6095) << "2500 twips, at 105 twips a character";
    // Hiding a column writes it with width 0 rather than leaving it out.
    EXPECT_EQ(book.widths.value(2), 0) << "the hidden key column";
}

TEST_F(GridExportTest, FormulaResultsAreWrittenAsNumbers)
{
    sheet.setShowColHeaders(false);
    sheet.setCursorRow(3);
    sheet.setCursorCol(1);
    sheet.setCellFormula(u"sum(B1:B2, B4)/3"_s);  // a text cell: 3 + "abc" + 12.5
    sheet.setCursorCol(2);
    sheet.setCellFormula(u"B1/C3"_s);  // a division by zero
    const ReadBook book = exportAndRead(u"formulas.xls"_s);
    // Workbook row 2 is sheet row 3 now that no header row is written.
    const QList<ReadCell> row3 = [&] {
        QList<ReadCell> cells;
        for (const ReadCell& cell : book.cells) {
            if (cell.row == 2)
                cells.append(cell);
        }
        return cells;
    }();
    ASSERT_EQ(row3.size(), 1) << "the empty result writes nothing";
    EXPECT_EQ(row3[0].kind, ReadCell::Kind::Number);
    // Although the formula reads a text cell, the result is a number: 3 + 0 + 12.5 = 15.5, divided
    // by 3.
    EXPECT_DOUBLE_EQ(row3[0].number, 15.5 / 3);
}

TEST_F(GridExportTest, TheWorkbookLooksLikeTheGrid)
{
    // A fresh sheet: one column per kind of cell, so that each case shows
    // what the cell is made for, not what its text looks like.
    GridSheet grid;
    grid.setShowColHeaders(false);
    grid.setColCount(9);
    grid.setRowCount(3);
    // With cursor row -1, setCellType and any cell setting made before the next call apply to
    // every cell of column col, since the cursor stays there.
    auto column = [&grid](int col, grid::CellKind kind) {
        grid.setCursorCol(col);
        grid.setCursorRow(-1);
        grid.setCellType(kind);
    };
    // Column 1 keeps the default decimals, written as the "0.00" format; the setCellDecimals(0)
    // that follows applies to all of column 2 and gives "0".
    column(1, grid::CellKind::Number);
    column(2, grid::CellKind::Number);
    grid.setCellDecimals(0);
    // Tick boxes and a list of number items write their "1", "0" and "3" as numbers with the
    // General format.
    column(4, grid::CellKind::CheckBox);
    column(5, grid::CellKind::ComboList);
    grid.setCellListItems({u"1"_s, u"2"_s, u"3"_s, u"4"_s});
    // A list whose items have leading zeros keeps "001" as text; this column is hidden later and
    // appears as workbook column 5 in hiddenColumns.
    column(6, grid::CellKind::ComboList);
    grid.setCellListItems({u"001"_s, u"002"_s});
    // A static text column keeps even a long digit string as text.
    column(7, grid::CellKind::StaticText);
    grid.setCursorRow(1);
    grid.setCursorCol(3);
    // Only cell (3, 1) gets the formula; B1 is 12, so it is written as the number 24, with the
    // "0.00" format a formula cell shows whatever its kind.
    grid.setCellFormula(u"B1*2"_s);

    // Column 9's "=SUM(A1:A2)" is plain text given to SetCellText, not a formula, and "abc" in the
    // Number column 1 stays text with the General format.
    const QStringList rows[] = {
        {u"61.7857142857143"_s, u"12"_s, QString(), u"1"_s, u"3"_s, u"001"_s, u"8001015009087"_s, u"007"_s,
         u"=SUM(A1:A2)"_s},
        {u"abc"_s, u"-4"_s, QString(), u"0"_s, u"not listed"_s, QString(), u"12"_s},
    };
    for (int row = 1; row <= 2; ++row) {
        for (int col = 1; col <= int(rows[row - 1].size()); ++col)
            grid.SetCellText(col, row, rows[row - 1][col - 1]);
    }

    // Colours: the progress states on texts, a legend swatch with no text,
    // white as the sheet's own background.
    auto colour = [&grid](int col, int row, const QColor& back) {
        grid.setCursorCol(col);
        grid.setCursorRow(row);
        grid.setCellBackColour(back);
    };
    colour(7, 1, QColor(255, 255, 0));
    colour(8, 2, QColor(0, 202, 0));
    colour(9, 2, QColor(242, 255, 255));
    colour(1, 2, Qt::white);
    // Row 1 gets 600 twips while the others keep 255, and the hidden row 3 still has its
    // "template" text written.
    grid.setRowHeight(1, 600);
    grid.setRowHidden(3, true);
    grid.SetCellText(1, 3, u"template"_s);
    grid.setColHidden(6, true);

    const QString path = tempPath(u"look.xls"_s);
    ASSERT_TRUE(grid.ExportWorkbook(path, u"Look"_s, QString()));
    ReadBook book;
    readWithXlrd(path, &book);

    // Empty cells that carry a fill are written as Blank cells; empty cells without one, such as
    // sheet cell (3, 2), are not written at all.
    const QList<ReadCell> expected{
        numberCell(0, 0, 61.7857142857143), numberCell(0, 1, 12), numberCell(0, 2, 24),
        numberCell(0, 3, 1), numberCell(0, 4, 3), textCell(0, 5, u"001"_s), textCell(0, 6, u"8001015009087"_s),
        textCell(0, 7, u"007"_s), textCell(0, 8, u"=SUM(A1:A2)"_s),
        textCell(1, 0, u"abc"_s), numberCell(1, 1, -4), numberCell(1, 3, 0), textCell(1, 4, u"not listed"_s),
        textCell(1, 6, u"12"_s), {1, 7, ReadCell::Kind::Blank, {}, 0, false}, {1, 8, ReadCell::Kind::Blank, {}, 0, false},
        textCell(2, 0, u"template"_s),
    };
    EXPECT_EQ(book.cells, expected);
    // Each entry pairs a workbook cell with its number format and fill; an empty fill means none
    // was written.
    const struct {
        int row, col;
        ReadLook look;
    } looks[] = {
        {0, 0, {u"0.00"_s, {}}},      {0, 1, {u"0"_s, {}}},   {0, 2, {u"0.00"_s, {}}},
        {0, 3, {u"General"_s, {}}},   {0, 4, {u"General"_s, {}}}, {0, 6, {u"General"_s, u"#ffff00"_s}},
        {1, 0, {u"General"_s, {}}},   {1, 1, {u"0"_s, {}}},   {1, 7, {u"General"_s, u"#00ca00"_s}},
        {1, 8, {u"General"_s, u"#f2ffff"_s}},
    };
    for (const auto& l : looks)
        EXPECT_EQ(book.lookAt(l.row, l.col), l.look) << l.row << "/" << l.col;
    // Headers are off, so workbook rows 0 to 2 are sheet rows 1 to 3, and the hidden sheet row 3
    // is flagged hidden at index 2.
    EXPECT_EQ(book.rows,
              (QMap<int, ReadRow>{{0, {600, false, true}}, {1, {255, false, true}}, {2, {255, true, true}}}));
    EXPECT_EQ(book.hiddenColumns, QList<int>{5});
}

TEST_F(GridExportTest, TheWorkbookCarriesTheSheetsLayout)
{
    // A sheet laid out as the windows lay theirs out: a heading joined
    // across, a block heading joined down and written in each of its rows,
    // texts placed and turned, fonts, and the fine borders of paper.
    GridSheet grid;
    grid.setColCount(5);
    grid.setRowCount(6);
    grid.setColHeaderMode(2);
    const int widths[] = {1500, 2000, 1000, 600, 800};
    for (int col = 1; col <= 5; ++col)
        grid.setColWidth(col, widths[col - 1]);
    // Hiding column 4 gives it width 0 in the workbook, although its joined cells are still
    // written.
    grid.setColHidden(4, true);
    grid.setRowHeight(2, 900);
    // Sets the text only when one is given and returns the sheet, so a cell setting can follow in
    // the same statement; later settings also reach this cell, because the cursor stays on it.
    auto cell = [&grid](int col, int row, const QString& text = QString()) -> GridSheet& {
        grid.setCursorCol(col);
        grid.setCursorRow(row);
        if (!text.isEmpty())
            grid.SetCellText(col, row, text);
        return grid;
    };
    // Bold, centring and fill go to (1, 1) before the merge and are kept by the joined heading,
    // while the texts put in (2, 1) and (3, 1) are not written.
    cell(1, 1, u"Standard 3"_s).setCellBold(true);
    grid.setCellHAlign(grid::HAlign::Centre);
    grid.setCellBackColour(QColor(255, 177, 140));
    cell(2, 1, u"repeat"_s);
    cell(3, 1, u"repeat"_s);
    // MergeCells takes the first column and row, then how many columns and rows: three columns of
    // row 1, which becomes workbook row 1, columns 0 to 2.
    grid.MergeCells(1, 1, 3, 1);
    // The text is put in each of rows 2 to 4, but once column 1 is joined over those rows the
    // workbook holds it only once.
    for (int row = 2; row <= 4; ++row)
        cell(1, row, u"Block heading"_s);
    cell(1, 2).setCellMultiLine(true);
    grid.MergeCells(1, 2, 1, 3);
    cell(2, 2).setCellMultiLine(true);
    grid.setCellHAlign(grid::HAlign::Right);
    cell(2, 2, u"A descriptor long enough to wrap"_s);
    cell(3, 2).setCellType(grid::CellKind::Number);
    grid.setCellHAlign(grid::HAlign::Centre);
    cell(3, 2, u"61.5"_s);
    cell(2, 3, u"Turned"_s).setCellOrientation(grid::TextOrientation::Upward);
    cell(3, 3).setCellType(grid::CellKind::CheckBox);
    cell(3, 3, u"1"_s);
    cell(2, 4, u"Red"_s).setCellFontName(u"MS Sans Serif"_s);
    grid.setCellFontSize(12);
    grid.setCellForeColour(Qt::red);
    cell(3, 4, u"Mono"_s).setCellFontName(u"Courier New"_s);
    // The later call on (3, 4) replaces the fine black frame there with a grey dotted one.
    grid.SetCellBorders(1, 1, 3, 4, grid::Side::All, Qt::black, grid::BorderStyle::FineSolid);
    grid.SetCellBorders(3, 4, 3, 4, grid::Side::All, QColor(212, 208, 200), grid::BorderStyle::Dot);
    // Joined cells over a hidden row and in a hidden column, and a span that
    // starts in the header row, which the window does not join.
    cell(1, 5, u"Hidden below"_s);
    // Two columns by two rows from (1, 5) reach into row 6, which is hidden; the merge is still
    // written over both rows.
    grid.MergeCells(1, 5, 2, 2);
    grid.setRowHidden(6, true);
    cell(4, 5, u"In a hidden column"_s);
    grid.MergeCells(4, 5, 1, 2);
    // A span that starts in header row 0 is not joined, so (5, 1) keeps its own text and no merge
    // begins in workbook row 0.
    grid.MergeCells(5, 0, 1, 2);
    cell(5, 1, u"Own text"_s);

    const QString path = tempPath(u"layout.xls"_s);
    ASSERT_TRUE(grid.ExportWorkbook(path, u"Layout"_s, QString()));
    ReadBook book;
    readWithXlrd(path, &book);

    // The header row comes first: every row of the sheet is one further down.
    QList<ReadMerge> merges = book.merges;
    // Sorting by first row, then first column, keeps the comparison independent of the order in
    // which the reader reports merges.
    std::sort(merges.begin(), merges.end(), [](const ReadMerge& a, const ReadMerge& b) {
        return std::tie(a.row, a.col) < std::tie(b.row, b.col);
    });
    // Each entry is first row, last row, first column, last column: the heading over row 1, the
    // block heading over rows 2 to 4 of column 0, and the two spans over rows 5 and 6.
    EXPECT_EQ(merges, (QList<ReadMerge>{{1, 1, 0, 2}, {2, 4, 0, 0}, {5, 6, 0, 1}, {5, 6, 3, 3}}));
    // Joined cells show their text once; the others hold none.
    EXPECT_EQ(findCell(book, u"repeat"_s), nullptr);
    EXPECT_EQ(std::count_if(book.cells.begin(), book.cells.end(),
                            [](const ReadCell& c) { return c.text == u"Block heading"_s; }),
              1);
    for (const ReadCell& expected :
         {textCell(1, 0, u"Standard 3"_s, true), textCell(2, 0, u"Block heading"_s), numberCell(2, 2, 61.5),
          numberCell(3, 2, 1), textCell(1, 4, u"Own text"_s), textCell(5, 3, u"In a hidden column"_s)})
        EXPECT_TRUE(book.cells.contains(expected)) << ::testing::PrintToString(expected);
    // Text set to run upward is written with a rotation of 90.
    EXPECT_EQ(findCell(book, u"Turned"_s)->rotation, 90);

    // A default ReadBorder means no line; the reader reports FineSolid as style 1 and Dot as style
    // 4.
    const ReadBorder none;
    const ReadBorder fine{1, u"#000000"_s};
    const ReadBorder dotted{4, u"#d4d0c8"_s};
    const struct {
        int row, col;
        ReadLayout layout;
    } layouts[] = {
        {0, 0, placed(2, 1, false, fine, fine, fine, fine)},  // a header, framed as on paper
        {1, 0, placed(2, 1, false, fine, none, fine, fine)},  // the heading's first cell ...
        {1, 1, placed(2, 1, false, none, none, fine, fine)},  // ... and the parts of its frame the others draw
        {1, 2, placed(2, 1, false, none, fine, fine, fine)},
        // The edge shared with the heading is drawn once, by the heading.
        {2, 0, placed(1, 0, true, fine, fine, none, none)},
        {4, 0, placed(1, 0, true, fine, fine, none, fine)},
        {2, 1, placed(3, 0, true, none, fine, none, fine)},
        {2, 2, placed(2, 1, false, none, fine, none, fine)},
        {3, 1, placed(2, 2, false, none, fine, none, fine)},  // turned: left is at the bottom
        {3, 2, placed(2, 1, false, none, fine, none, fine)},  // a tick box: its value in the middle
        {4, 2, placed(1, 1, false, none, dotted, none, dotted)},
        {5, 0, placed(1, 1)},
    };
    for (const auto& l : layouts)
        EXPECT_EQ(book.layoutAt(l.row, l.col), l.layout) << l.row << "/" << l.col;
    EXPECT_EQ(book.lookAt(1, 1).fill, u"#ffb18c"_s) << "a joined cell keeps the first cell's fill";
    // The Number cell with no decimals set writes the default "0.00" format.
    EXPECT_EQ(book.lookAt(2, 2).numberFormat, u"0.00"_s);

    // The fonts the window shows: its own 8.25 pt Arial unless a cell names
    // another; "MS Sans Serif" is served by Arial.
    EXPECT_EQ(book.fontAt(5, 0), (ReadFont{u"Arial"_s, 165, false, {}}));
    EXPECT_EQ(book.fontAt(4, 1), (ReadFont{u"Arial"_s, 240, false, u"#ff0000"_s}));
    EXPECT_EQ(book.fontAt(4, 2), (ReadFont{u"Courier New"_s, 165, false, {}}));

    // Each width is twips / 105 × 256 with the fraction dropped: 1500 gives 3657, 2000 gives 4876,
    // 1000 gives 2438 and 800 gives 1950, while hidden column 4 gives 0.
    EXPECT_EQ(book.widths, (QMap<int, int>{{0, 3657}, {1, 4876}, {2, 2438}, {3, 0}, {4, 1950}}));
    EXPECT_EQ(book.hiddenColumns, QList<int>{3});
    // With headers on, sheet row 2 is workbook row 2 and keeps its 900 twips; the hidden sheet row
    // 6 keeps the default 255.
    EXPECT_EQ(book.rows.value(2), (ReadRow{900, false, true}));
    EXPECT_EQ(book.rows.value(6), (ReadRow{255, true, true}));
}

TEST_F(GridExportTest, WithoutColumnHeadersTheFirstRowIsTheSheetsFirstRow)
{
    sheet.setShowColHeaders(false);
    const ReadBook book = exportAndRead(u"noheaders.xls"_s);
    ASSERT_FALSE(book.cells.isEmpty());
    // With headers off, "Botha" from sheet row 1 comes first, and the last cell, "x" of sheet row
    // 4, sits at row 3.
    EXPECT_EQ(book.cells.first(), textCell(0, 0, u"Botha"_s));
    EXPECT_EQ(book.cells.last(), textCell(3, 3, u"x"_s));
}

TEST_F(GridExportTest, TheLogTellsEachOutcomeAndAFailedExportLeavesTheOldFileWhole)
{
    const QString path = tempPath(u"list.xls"_s);
    const QString log = tempPath(u"LOGFILE.TXT"_s);
    // The first export succeeds and fixes the bytes that the later failure must leave unchanged.
    ASSERT_TRUE(sheet.ExportWorkbook(path, u"Sheet"_s, log));
    const QByteArray before = fileBytes(path);

    // A 40000-character text in cell (4, 4) makes the export refuse, so the next call fails and
    // must leave the earlier file as it was.
    sheet.SetCellText(4, 4, QString(40000, u'x'));  // more than a cell holds
    EXPECT_FALSE(sheet.ExportWorkbook(path, u"Sheet"_s, log));
    EXPECT_EQ(fileBytes(path), before);
    // A folder that does not exist makes the export fail for another reason, and this still adds a
    // log line.
    EXPECT_FALSE(sheet.ExportWorkbook(tempPath(u"no such folder/list.xls"_s), u"Sheet"_s, log));

    const QStringList lines = QString::fromUtf8(fileBytes(log)).split(u'\n', Qt::SkipEmptyParts);
    // One line for each export call, whether it succeeded or failed.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(u"2026-03-03 21:05:00"_s)) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(path)) << lines[0].toStdString();
    // The five rows are the four sheet rows plus the header row.
    EXPECT_TRUE(lines[0].contains(u"5 rows, 4 columns; succeeded"_s)) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(u"failed"_s)) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains(u"failed"_s)) << lines[2].toStdString();
}

// Run in a child with little room left for its files: a small export (far
// smaller than a file's write buffer) over an older file. Exits 0 when the
// export failed with the system's reason, the log says it failed, and the old
// file is whole with nothing left beside it.
[[noreturn]] void exportWithLittleRoom(GridSheet& sheet, const QString& folder, RoomRunsOut how,
                                       const QString& systemReason)
{
    const QString target = folder + u"/list.xls"_s;
    const QString log = folder + u"/LOGFILE.TXT"_s;
    const QByteArray old = "last week's list";
    // Room is limited before the old file is written; exit code 10 marks this small write failing,
    // apart from codes 1 to 5, which show the parent which export check broke, and std::_Exit ends
    // the child without running atexit handlers or static destructors.
    LeaveLittleRoom(how, folder);
    {
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly) || file.write(old) != old.size())
            std::_Exit(10);
    }

    QString reason;
    // The export must fail and fill reason with a text built from the target path and the system's
    // message.
    if (sheet.ExportWorkbook(target, u"Sheet"_s, log, &reason))
        std::_Exit(1);
    if (reason != u"Could not write \"%1\": %2"_s.arg(target, systemReason))
        std::_Exit(2);
    QFile file(target);
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != old)
        std::_Exit(3);
    // Hidden files are listed too, so any temporary file left beside the target would make the
    // list differ.
    QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    entries.sort();
    if (entries != QStringList{u"LOGFILE.TXT"_s, u"list.xls"_s})
        std::_Exit(4);
    QFile logFile(log);
    if (!logFile.open(QIODevice::ReadOnly) || !logFile.readAll().contains("; failed: Could not write"))
        std::_Exit(5);
    std::_Exit(0);
}

TEST_F(GridExportTest, AnExportPastTheFileSizeLimitFailsAndKeepsTheOldFile)
{
    // In the threadsafe style the child runs the test binary again up to this case, so it builds
    // its own fixture and sheet before calling exportWithLittleRoom.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString folder = tempPath(u"out"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    // The empty pattern accepts any error output; only exit code 0 passes.
    EXPECT_EXIT(exportWithLittleRoom(sheet, folder, RoomRunsOut::AtTheFileSizeLimit,
                                     u"the file is larger than the system lets this program write (File too large)"_s),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(GridExportTest, AnExportThatMeetsAFullDiskFailsAndKeepsTheOldFile)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString folder = tempPath(u"out"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    if (!SmallDisksCanBeMounted(folder))
        GTEST_SKIP() << "this user may not mount a small disk, the only full disk a test can make";
    EXPECT_EXIT(exportWithLittleRoom(sheet, folder, RoomRunsOut::OnAFullDisk,
                                     u"the disk is full (No space left on device)"_s),
                ::testing::ExitedWithCode(0), "");
}

}  // namespace
