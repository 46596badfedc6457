// A window's Print button to the question that asks the user to confirm the
// page count: the print dialog's load, its printer and the page count of a
// one-page needs summary. The question must come at once whether a printing
// service runs or not: run it as the machine is, and with CUPS_SERVER naming
// a service that is down or does not answer. Beside it the page count alone,
// the grid's own share of the way.

#include "common/frm2012PrintGrids.h"
#include "platform/dialogs/DialogHost.h"
#include "platform/grid/GridSheet.h"
#include "platform/print/PrinterList.h"
#include "platform/print/PrinterQuery.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;

// Notes when the question is asked, and answers No: nothing is printed.
class QuestionClock : public dialogs::DialogHost {
public:
    int messageBox(const dialogs::MessageBoxRequest&) override
    {
        asked = Clock::now();
        return dialogs::Answer::No;
    }
    QString fileDialog(const dialogs::FileDialogRequest&) override { return {}; }

    Clock::time_point asked;
};

// The score summary of an educator's development needs: its standards, items
// and scores on one page.
void fillNeedsSummary(grid::GridSheet& grid)
{
    grid.setColCount(5);
    grid.setRowCount(40);
    const int widths[] = {600, 4200, 900, 900, 2400};
    for (int col = 1; col <= 5; ++col)
        grid.setColWidth(col, widths[col - 1]);
    for (int row = 1; row <= 40; ++row) {
        grid.SetCellText(1, row, QString::number(row));
        grid.SetCellText(2, row, u"Performance standard item %1"_s.arg(row));
        grid.SetCellText(3, row, QString::number(row % 4 + 1));
        grid.SetCellText(4, row, QString::number((row * 3) % 4 + 1));
        grid.SetCellText(5, row, row % 3 == 0 ? u"Needs support"_s : QString());
    }
}

void BM_PrintClickToQuestion(benchmark::State& state)
{
    grid::GridSheet grid;
    fillNeedsSummary(grid);
    auto clock = std::make_unique<QuestionClock>();
    const QuestionClock& question = *clock;
    std::unique_ptr<dialogs::DialogHost> previous = dialogs::setHost(std::move(clock));
    for (auto _ : state) {
        const Clock::time_point clicked = Clock::now();
        frm2012PrintGrids dialog;
        PresetStandardPrintOptions(dialog, grid, u"Identified Development Needs"_s, false);
        dialog.show();
        dialog.cmdPrint->click();
        state.SetIterationTime(std::chrono::duration<double>(question.asked - clicked).count());
        QCoreApplication::processEvents();
    }
    dialogs::setHost(std::move(previous));
}
BENCHMARK(BM_PrintClickToQuestion)->UseManualTime()->Unit(benchmark::kMillisecond);

// Print pressed once the dialog has its printers, as a user who reads the
// dialog first finds it: with a printing service, the print goes to the
// system's default printer.
void BM_PrintClickToQuestionOnceListed(benchmark::State& state)
{
    grid::GridSheet grid;
    fillNeedsSummary(grid);
    auto clock = std::make_unique<QuestionClock>();
    const QuestionClock& question = *clock;
    std::unique_ptr<dialogs::DialogHost> previous = dialogs::setHost(std::move(clock));
    for (auto _ : state) {
        frm2012PrintGrids dialog;
        PresetStandardPrintOptions(dialog, grid, u"Identified Development Needs"_s, false);
        dialog.show();
        bool listed = false;
        QObject::connect(dialog.findChild<print::PrinterQuery*>(), &print::PrinterQuery::answered,
                         [&listed] { listed = true; });
        while (!listed)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const Clock::time_point clicked = Clock::now();
        dialog.cmdPrint->click();
        state.SetIterationTime(std::chrono::duration<double>(question.asked - clicked).count());
        state.counters["printer_is_pdf"] = dialog.cboPrinter->currentText() == print::pdfPrinterName();
    }
    dialogs::setHost(std::move(previous));
}
BENCHMARK(BM_PrintClickToQuestionOnceListed)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same grid's page count on an A4 page, as the question reports it.
void BM_PrintPageCountOnly(benchmark::State& state)
{
    grid::GridSheet grid;
    fillNeedsSummary(grid);
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath(u"count.pdf"_s));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter(&writer);
    int pages = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(pages = grid.CountPrintPages(painter, 454, 454, 11906 - 454, 16838 - 454));
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintPageCountOnly)->Unit(benchmark::kMillisecond);

}  // namespace
