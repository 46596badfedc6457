#include "platform/grid/GridSheet.h"
#include "support/SmallDisk.h"
#include "support/TestEnvironment.h"
#include "support/XlrdReadBack.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

using namespace Qt::StringLiterals;
using grid::GridSheet;

namespace {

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
        sheet.setCursorRow(0);
        sheet.setCursorCol(1);
        sheet.setCellBold(true);

        sheet.setCursorCol(2);
        sheet.setCursorRow(-1);
        sheet.setCellType(grid::CellKind::Number);
        sheet.setCursorCol(1);
        sheet.setCursorRow(2);
        sheet.setCellBold(true);

        const QStringList rows[] = {{u"Botha"_s, u"3"_s, u"12"_s, u"007"_s},
                                    {u"=1+1"_s, u"abc"_s, u"7"_s, QString()},
                                    {},
                                    {u"Last"_s, u"12.5"_s, u"31"_s, u"x"_s}};
        for (int row = 1; row <= 4; ++row) {
            for (int col = 1; col <= int(rows[row - 1].size()); ++col)
                sheet.SetCellText(col, row, rows[row - 1][col - 1]);
        }
    }

    ReadBook exportAndRead(const QString& name)
    {
        const QString path = tempPath(name);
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
    const QList<ReadCell> expected{
        textCell(0, 0, u"Educator"_s, true), textCell(0, 1, u"Score"_s), textCell(0, 2, u"Key"_s),
        textCell(0, 3, u"4"_s),
        textCell(1, 0, u"Botha"_s), numberCell(1, 1, 3), textCell(1, 2, u"12"_s), textCell(1, 3, u"007"_s),
        textCell(2, 0, u"=1+1"_s, true), textCell(2, 1, u"abc"_s), textCell(2, 2, u"7"_s),
        textCell(4, 0, u"Last"_s), numberCell(4, 1, 12.5), textCell(4, 2, u"31"_s), textCell(4, 3, u"x"_s),
    };
    EXPECT_EQ(book.cells, expected);
    EXPECT_EQ(book.widths.value(0), 24 * 256) << "2500 twips";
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
    auto column = [&grid](int col, grid::CellKind kind) {
        grid.setCursorCol(col);
        grid.setCursorRow(-1);
        grid.setCellType(kind);
    };
    column(1, grid::CellKind::Number);
    column(2, grid::CellKind::Number);
    grid.setCellDecimals(0);
    column(4, grid::CellKind::CheckBox);
    column(5, grid::CellKind::ComboList);
    grid.setCellListItems({u"1"_s, u"2"_s, u"3"_s, u"4"_s});
    column(6, grid::CellKind::ComboList);
    grid.setCellListItems({u"001"_s, u"002"_s});
    column(7, grid::CellKind::StaticText);
    grid.setCursorRow(1);
    grid.setCursorCol(3);
    grid.setCellFormula(u"B1*2"_s);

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
    grid.setRowHeight(1, 600);
    grid.setRowHidden(3, true);
    grid.SetCellText(1, 3, u"template"_s);
    grid.setColHidden(6, true);

    const QString path = tempPath(u"look.xls"_s);
    ASSERT_TRUE(grid.ExportWorkbook(path, u"Look"_s, QString()));
    ReadBook book;
    readWithXlrd(path, &book);

    const QList<ReadCell> expected{
        numberCell(0, 0, 61.7857142857143), numberCell(0, 1, 12), numberCell(0, 2, 24),
        numberCell(0, 3, 1), numberCell(0, 4, 3), textCell(0, 5, u"001"_s), textCell(0, 6, u"8001015009087"_s),
        textCell(0, 7, u"007"_s), textCell(0, 8, u"=SUM(A1:A2)"_s),
        textCell(1, 0, u"abc"_s), numberCell(1, 1, -4), numberCell(1, 3, 0), textCell(1, 4, u"not listed"_s),
        textCell(1, 6, u"12"_s), {1, 7, ReadCell::Kind::Blank, {}, 0, false}, {1, 8, ReadCell::Kind::Blank, {}, 0, false},
        textCell(2, 0, u"template"_s),
    };
    EXPECT_EQ(book.cells, expected);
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
    EXPECT_EQ(book.rows, (QMap<int, ReadRow>{{0, {600, false, true}}, {2, {255, true, false}}}));
    EXPECT_EQ(book.hiddenColumns, QList<int>{5});
}

TEST_F(GridExportTest, WithoutColumnHeadersTheFirstRowIsTheSheetsFirstRow)
{
    sheet.setShowColHeaders(false);
    const ReadBook book = exportAndRead(u"noheaders.xls"_s);
    ASSERT_FALSE(book.cells.isEmpty());
    EXPECT_EQ(book.cells.first(), textCell(0, 0, u"Botha"_s));
    EXPECT_EQ(book.cells.last(), textCell(3, 3, u"x"_s));
}

TEST_F(GridExportTest, TheLogTellsEachOutcomeAndAFailedExportLeavesTheOldFileWhole)
{
    const QString path = tempPath(u"list.xls"_s);
    const QString log = tempPath(u"LOGFILE.TXT"_s);
    ASSERT_TRUE(sheet.ExportWorkbook(path, u"Sheet"_s, log));
    const QByteArray before = fileBytes(path);

    sheet.SetCellText(4, 4, QString(40000, u'x'));  // more than a cell holds
    EXPECT_FALSE(sheet.ExportWorkbook(path, u"Sheet"_s, log));
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_FALSE(sheet.ExportWorkbook(tempPath(u"no such folder/list.xls"_s), u"Sheet"_s, log));

    const QStringList lines = QString::fromUtf8(fileBytes(log)).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(u"2026-03-03 21:05:00"_s)) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(path)) << lines[0].toStdString();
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
    LeaveLittleRoom(how, folder);
    {
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly) || file.write(old) != old.size())
            std::_Exit(10);
    }

    QString reason;
    if (sheet.ExportWorkbook(target, u"Sheet"_s, log, &reason))
        std::_Exit(1);
    if (reason != u"Could not write \"%1\": %2"_s.arg(target, systemReason))
        std::_Exit(2);
    QFile file(target);
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != old)
        std::_Exit(3);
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
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString folder = tempPath(u"out"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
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
