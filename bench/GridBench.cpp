#include "platform/grid/CellBlock.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/GridSheetReader.h"
#include "platform/grid/PrintRun.h"

#include <QApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int Rows = 20'000;
constexpr int Columns = 12;

// A4 with the print dialog's default margins, in twips.
constexpr int Margin = 454;
constexpr int AreaWidth = 11906 - Margin;
constexpr int AreaHeight = 16838 - Margin;

// A learner list as the windows fill one: headings, texts and number cells.
void fill(grid::GridSheet& sheet)
{
    static const QString firstNames[] = {u"Thandiwe"_s, u"Pieter"_s, u"Zoë"_s, u"Sipho"_s, u"Ayesha"_s, u"Johan"_s};
    sheet.setColCount(Columns);
    sheet.setRowCount(Rows);
    sheet.setCursorRow(-1);
    sheet.setCursorCol(7);
    sheet.setBlockMode(true);
    sheet.setBlockEndCol(Columns);
    sheet.setCellType(grid::CellKind::Number);
    sheet.setBlockMode(false);
    for (int col = 1; col <= Columns; ++col)
        sheet.SetCellText(col, 0, u"Heading %1"_s.arg(col));
    for (int row = 1; row <= Rows; ++row) {
        sheet.SetCellText(1, row, u"D'Oliveira-Ñandú %1"_s.arg(row));
        sheet.SetCellText(2, row, firstNames[row % 6]);
        sheet.SetCellText(3, row, u"Grade %1"_s.arg(row % 12 + 1));
        sheet.SetCellText(4, row, u"%1%2"_s.arg(row % 12 + 1).arg(QChar(u'A' + row % 5)));
        sheet.SetCellText(5, row, u"0%1"_s.arg(7000000 + row));
        sheet.SetCellText(6, row, row % 3 == 0 ? u"Meets expectations"_s : u"Needs support in reading"_s);
        for (int col = 7; col <= Columns; ++col)
            sheet.SetCellText(col, row, QString::number((row * col) % 1000));
    }
}

std::unique_ptr<QPdfWriter> a4Writer(const QString& path)
{
    auto writer = std::make_unique<QPdfWriter>(path);
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    return writer;
}

// Filling a new grid cell by cell.
void BM_GridFill(benchmark::State& state)
{
    for (auto _ : state) {
        grid::GridSheet sheet;
        fill(sheet);
        benchmark::DoNotOptimize(sheet.RowCount());
    }
    state.SetItemsProcessed(state.iterations() * Rows * Columns);
}
BENCHMARK(BM_GridFill)->Unit(benchmark::kMillisecond);

// Growing a sheet row by row from a template row before a closing row, as
// the sheets of the appraisal windows do.
void BM_GridGrowFromTemplateRow(benchmark::State& state)
{
    const int rows = int(state.range(0));
    for (auto _ : state) {
        grid::GridSheet sheet;
        sheet.setColCount(Columns);
        sheet.setRowCount(2);  // the template row, then the closing row
        sheet.SetCellBorders(1, 1, Columns, 1, grid::Side::All, Qt::black, grid::BorderStyle::Solid);
        sheet.setRowHidden(1, true);
        for (int i = 0; i < rows; ++i) {
            sheet.setRowCount(sheet.RowCount() + 1);
            const int row = sheet.RowCount() - 1;
            sheet.InsertRows(row, 1);
            sheet.CopyCells(1, 1, Columns, 1, 1, row);
            sheet.SetCellText(1, row, u"Item %1"_s.arg(i));
        }
        benchmark::DoNotOptimize(sheet.RowCount());
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_GridGrowFromTemplateRow)->Arg(2'000)->Arg(Rows)->Unit(benchmark::kMillisecond);

// A summary sheet as the summative score sheet builds one: a hidden template
// row whose total is "sum(E#:P#)", one copy of it per educator before the
// totals row, seven scores each, and column totals over every educator row.
constexpr int SummaryRows = 2'000;
constexpr int SummaryColumns = 22;

void fillSummary(grid::GridSheet& sheet)
{
    sheet.setColCount(SummaryColumns);
    sheet.setRowCount(2);
    sheet.setCursorRow(1);
    sheet.setCursorCol(5);
    sheet.setBlockMode(true);
    sheet.setBlockEndRow(2);
    sheet.setBlockEndCol(17);
    sheet.setCellType(grid::CellKind::Number);
    sheet.setBlockMode(false);
    sheet.setCursorCol(17);
    sheet.setCellFormula(u"sum(E#:P#)"_s);
    sheet.setRowHidden(1, true);
    for (int i = 1; i <= SummaryRows; ++i) {
        sheet.setRowCount(sheet.RowCount() + 1);
        const int row = sheet.RowCount() - 1;
        sheet.InsertRows(row, 1);
        sheet.CopyCells(1, 1, SummaryColumns, 1, 1, row);
        sheet.SetCellText(1, row, QString::number(i));
        sheet.SetCellText(3, row, u"Surname %1, AB"_s.arg(i));
        sheet.SetCellText(16, row, u" %1"_s.arg(i));
        for (int col = 5; col <= 11; ++col)
            sheet.SetCellText(col, row, QString::number((i + col) % 50));
    }
    const int totals = sheet.RowCount();
    sheet.setCursorRow(totals);
    sheet.setCursorCol(5);
    sheet.setBlockMode(true);
    sheet.setBlockEndRow(totals);
    sheet.setBlockEndCol(18);
    sheet.setCellFormula(u"sum(#1:#%1)"_s.arg(totals - 1));
    sheet.setBlockMode(false);
}

// Building the summary sheet and reading its grand total.
void BM_GridFormulaSheetFill(benchmark::State& state)
{
    for (auto _ : state) {
        grid::GridSheet sheet;
        fillSummary(sheet);
        benchmark::DoNotOptimize(sheet.GetCellText(17, sheet.RowCount()));
    }
    state.SetItemsProcessed(state.iterations() * SummaryRows);
}
BENCHMARK(BM_GridFormulaSheetFill)->Unit(benchmark::kMillisecond);

// One score changed on the full summary sheet, and the grand total read:
// the row total, the column total and the grand total are worked out again.
void BM_GridRecalcAfterOneChange(benchmark::State& state)
{
    grid::GridSheet sheet;
    fillSummary(sheet);
    const int totals = sheet.RowCount();
    int i = 0;
    for (auto _ : state) {
        sheet.SetCellText(5 + i % 7, 2 + i % SummaryRows, QString::number(i % 50));
        benchmark::DoNotOptimize(sheet.GetCellText(17, totals));
        ++i;
    }
}
BENCHMARK(BM_GridRecalcAfterOneChange)->Unit(benchmark::kMicrosecond);

// The same sheet worked out from scratch, as after rows moved.
void BM_GridRecalcWholeSheet(benchmark::State& state)
{
    grid::GridSheet sheet;
    fillSummary(sheet);
    const int totals = sheet.RowCount();
    for (auto _ : state) {
        sheet.ClearRange(1, 1, 1, 1, true);  // a block change: every formula again
        benchmark::DoNotOptimize(sheet.GetCellText(17, totals));
    }
}
BENCHMARK(BM_GridRecalcWholeSheet)->Unit(benchmark::kMicrosecond);

// Laying the full grid out on A4 pages, as the print dialog's page count does.
void BM_GridCountPrintPages(benchmark::State& state)
{
    grid::GridSheet sheet;
    fill(sheet);
    sheet.setPrintToFit(true);
    sheet.setPageFooter(u"/rPage /p of /pc"_s);
    QTemporaryDir dir;
    auto writer = a4Writer(dir.filePath(u"count.pdf"_s));
    QPainter painter(writer.get());
    int pages = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(pages = grid::GridSheetReader(sheet).CountPrintPages(painter, Margin, Margin, AreaWidth, AreaHeight));
    state.counters["pages"] = pages;
}
BENCHMARK(BM_GridCountPrintPages)->Unit(benchmark::kMillisecond);

// Drawing every page into a PDF file: the whole print run, as the print
// dialog runs it.
void BM_GridPrintAllPages(benchmark::State& state)
{
    grid::GridSheet sheet;
    fill(sheet);
    sheet.setPrintToFit(true);
    sheet.setPageFooter(u"/rPage /p of /pc"_s);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"grid.pdf"_s);
    for (auto _ : state) {
        auto writer = a4Writer(path);
        QPainter painter(writer.get());
        const auto run = sheet.StartPrintRun(Margin, Margin, AreaWidth, AreaHeight);
        const int pages = run->pageCount();
        for (int page = 1; page <= pages; ++page) {
            if (page > 1)
                writer->newPage();
            run->drawPage(painter, page);
        }
        painter.end();
        state.counters["pages"] = pages;
    }
    state.counters["file_MB"] = static_cast<double>(QFileInfo(path).size()) / (1024 * 1024);
}
BENCHMARK(BM_GridPrintAllPages)->Unit(benchmark::kMillisecond)->Iterations(1);

// Exports the grid to an .xls workbook with its log, once an iteration.
void exportEachIteration(benchmark::State& state, const grid::GridSheet& sheet)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"grid.xls"_s);
    for (auto _ : state) {
        if (!sheet.ExportWorkbook(path, u"Learners"_s, dir.filePath(u"LOGFILE.TXT"_s)))
            state.SkipWithError("export failed");
    }
    state.SetItemsProcessed(state.iterations() * Rows * Columns);
    state.counters["file_MB"] = static_cast<double>(QFileInfo(path).size()) / (1024 * 1024);
}

// Exporting the full grid.
void BM_GridExport(benchmark::State& state)
{
    grid::GridSheet sheet;
    fill(sheet);
    exportEachIteration(state, sheet);
}
BENCHMARK(BM_GridExport)->Unit(benchmark::kMillisecond);

// The same grid laid out as the score sheets are: a fine border round every
// cell, centred numbers, and each block of ten rows joined under one heading
// in its third column, whose text each row of the block holds.
void BM_GridExportLaidOut(benchmark::State& state)
{
    grid::GridSheet sheet;
    fill(sheet);
    sheet.SetCellBorders(1, 1, Columns, Rows, grid::Side::All, Qt::black, grid::BorderStyle::FineSolid);
    grid::SetBlockHAlign(sheet, 7, 1, Columns, Rows, grid::HAlign::Centre);
    for (int row = 1; row <= Rows; row += 10) {
        for (int r = row; r < row + 10; ++r)
            sheet.SetCellText(3, r, u"Block %1"_s.arg(row / 10 + 1));
        sheet.MergeCells(3, row, 1, 10);
    }
    exportEachIteration(state, sheet);
}
BENCHMARK(BM_GridExportLaidOut)->Unit(benchmark::kMillisecond);

}  // namespace
