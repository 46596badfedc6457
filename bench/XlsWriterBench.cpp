/*
 * Times writing a workbook of a header row plus 20,000 data rows of twelve columns to a temporary
 * file. It runs twice: once filling the cells on every pass and once with only the save repeated,
 * so the gap between the two is the cost of filling. Both report the cells processed as rows times
 * columns. The first also reports the saved file's size.
 */
#include "platform/xls/WorkbookWriter.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Data rows start at row 1, below the header at row 0. The items counter counts only data cells:
// 20,000 × 12 = 240,000 per pass.
constexpr int Rows = 20'000;
constexpr int Columns = 12;

// A register-like sheet: a header row, then per learner six texts (some
// distinct, some repeated) and six numbers.
void fill(xls::WorkbookWriter& writer)
{
    static const QString firstNames[] = {u"Thandiwe"_s, u"Pieter"_s, u"Zoë"_s, u"Sipho"_s, u"Ayesha"_s, u"Johan"_s};
    xls::Look heading;
    heading.font.bold = true;
    for (int col = 0; col < Columns; ++col) {
        writer.setText(0, col, u"Heading %1"_s.arg(col + 1));
        writer.setLook(0, col, heading);
        writer.setColumnWidth(col, 14);
    }
    for (int row = 1; row <= Rows; ++row) {
        writer.setText(row, 0, u"D'Oliveira-Ñandú %1"_s.arg(row));
        // row % 6 cycles through the six names, so this column repeats a few strings many times,
        // while columns 0 and 4 are distinct per row.
        writer.setText(row, 1, firstNames[row % 6]);
        writer.setText(row, 2, u"Grade %1"_s.arg(row % 12 + 1));
        // The row number gives a class label: for row 7, 7 % 12 + 1 = 8 and 'A' + 7 % 5 = 'C',
        // which gives 8C.
        writer.setText(row, 3, u"%1%2"_s.arg(row % 12 + 1).arg(QChar(u'A' + row % 5)));
        writer.setText(row, 4, u"0%1"_s.arg(7000000 + row));
        writer.setText(row, 5, row % 3 == 0 ? u"Meets expectations"_s : u"Needs support in reading"_s);
        writer.setNumber(row, 6, row);
        writer.setNumber(row, 7, (row * 37) % 100);
        writer.setNumber(row, 8, (row % 400) / 4.0);
        writer.setNumber(row, 9, 2026);
        writer.setNumber(row, 10, row * 0.001);
        writer.setNumber(row, 11, -row);
    }
}

// Building the workbook cell by cell and saving it, as an export does.
void BM_XlsFillAndSave(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"register.xls"_s);
    for (auto _ : state) {
        xls::WorkbookWriter writer(u"Register"_s);
        fill(writer);
        if (!writer.save(path))
            state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * Rows * Columns);
    // The size is read once after the loop from the last pass's file and is converted from bytes
    // to mebibytes.
    state.counters["file_MB"] = static_cast<double>(QFileInfo(path).size()) / (1024 * 1024);
}
BENCHMARK(BM_XlsFillAndSave)->Unit(benchmark::kMillisecond);

// The save alone: the string table, the records and the compound file.
void BM_XlsSave(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"register.xls"_s);
    // The writer is built and filled once, outside the loop, so each pass times only save() over
    // the same cells, written to the same path.
    xls::WorkbookWriter writer(u"Register"_s);
    fill(writer);
    for (auto _ : state) {
        if (!writer.save(path))
            state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * Rows * Columns);
}
BENCHMARK(BM_XlsSave)->Unit(benchmark::kMillisecond);

}  // namespace
