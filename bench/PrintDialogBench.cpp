// A window's Print button to the question that asks the user to confirm the
// page count: the print dialog's load, its printer and the page count of a
// one-page needs summary. The question must come at once whether a printing
// service runs or not: run it as the machine is, and with CUPS_SERVER naming
// a service that is down or does not answer. Beside it the page count alone,
// the grid's own share of the way.
//
// With HOLLIN_BENCH_CUPSD_PID naming the process of the print service that
// CUPS_SERVER names (a cupsd of one's own, with a default printer), the
// service is also stopped (SIGSTOP) once the dialog lists its printers: the
// user then waits for the first box, the question or the message that the
// printer does not answer. The service is let go on after each press.

#include "common/frm2012PrintGrids.h"
#include "platform/dialogs/DialogHost.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/GridSheetReader.h"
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
#include <memory>
#include <optional>

#include <signal.h>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;

// Notes when the first box of a press comes, the question or a message,
// and answers No: nothing is printed.
class QuestionClock : public dialogs::DialogHost {
public:
    int messageBox(const dialogs::MessageBoxRequest&) override
    {
        if (!asked)
            asked = Clock::now();
        return dialogs::Answer::No;
    }
    QString fileDialog(const dialogs::FileDialogRequest&) override { return {}; }

    std::optional<Clock::time_point> asked;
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

// A needs summary to print, and the question clock in place of the dialogs
// for the time of one benchmark.
class PrintFromWindow {
public:
    PrintFromWindow()
    {
        // As in a session that has printed nothing yet: the dialog offers
        // the system's default printer, not the one an earlier benchmark's
        // print chose.
        print::selectPrinter(QString());
        fillNeedsSummary(m_grid);
        auto clock = std::make_unique<QuestionClock>();
        m_clock = clock.get();
        m_previous = dialogs::setHost(std::move(clock));
    }
    ~PrintFromWindow() { dialogs::setHost(std::move(m_previous)); }
    PrintFromWindow(const PrintFromWindow&) = delete;
    PrintFromWindow& operator=(const PrintFromWindow&) = delete;

    // The dialog as a window's Print button opens it.
    std::unique_ptr<frm2012PrintGrids> openDialog()
    {
        auto dialog = std::make_unique<frm2012PrintGrids>();
        PresetStandardPrintOptions(*dialog, m_grid, u"Identified Development Needs"_s, false);
        dialog->show();
        return dialog;
    }
    // Presses the dialog's Print: the seconds from `since` to the first box;
    // empty when no box came, and the press measured nothing.
    std::optional<double> pressPrint(frm2012PrintGrids& dialog, Clock::time_point since) const
    {
        m_clock->asked.reset();
        dialog.cmdPrint->click();
        if (!m_clock->asked)
            return std::nullopt;
        return std::chrono::duration<double>(*m_clock->asked - since).count();
    }

private:
    grid::GridSheet m_grid;
    QuestionClock* m_clock = nullptr;
    std::unique_ptr<dialogs::DialogHost> m_previous;
};

// The dialog once it has its printers: the system's default printer chosen.
std::unique_ptr<frm2012PrintGrids> listedDialog(PrintFromWindow& window)
{
    auto dialog = window.openDialog();
    bool listed = false;
    QObject::connect(dialog->findChild<print::PrinterQuery*>(), &print::PrinterQuery::answered,
                     [&listed] { listed = true; });
    while (!listed)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return dialog;
}

// Times one press; false, with the benchmark stopped, when no box came.
bool timedPress(benchmark::State& state, const PrintFromWindow& window, frm2012PrintGrids& dialog,
                Clock::time_point since)
{
    const std::optional<double> seconds = window.pressPrint(dialog, since);
    if (!seconds) {
        state.SkipWithError("Print brought no box: the press measured nothing");
        return false;
    }
    state.SetIterationTime(*seconds);
    return true;
}

void BM_PrintClickToQuestion(benchmark::State& state)
{
    PrintFromWindow window;
    for (auto _ : state) {
        const Clock::time_point clicked = Clock::now();
        const auto dialog = window.openDialog();
        if (!timedPress(state, window, *dialog, clicked))
            break;
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_PrintClickToQuestion)->UseManualTime()->Unit(benchmark::kMillisecond);

// Print pressed once the dialog has its printers, as a user who reads the
// dialog first finds it: with a printing service, the print goes to the
// system's default printer.
void BM_PrintClickToQuestionOnceListed(benchmark::State& state)
{
    PrintFromWindow window;
    for (auto _ : state) {
        const auto dialog = listedDialog(window);
        state.counters["printer_is_pdf"] = dialog->cboPrinter->currentText() == print::pdfPrinterName();
        if (!timedPress(state, window, *dialog, Clock::now()))
            break;
    }
}
BENCHMARK(BM_PrintClickToQuestionOnceListed)->UseManualTime()->Unit(benchmark::kMillisecond);

// Print pressed on the system's default printer while its print service
// does not answer: the seconds to the first box.
void BM_PrintClickWhileTheServiceIsStopped(benchmark::State& state)
{
    const pid_t service = qEnvironmentVariableIntValue("HOLLIN_BENCH_CUPSD_PID");
    if (service <= 0) {
        state.SkipWithError("HOLLIN_BENCH_CUPSD_PID names no print service of one's own");
        return;
    }
    PrintFromWindow window;
    for (auto _ : state) {
        const auto dialog = listedDialog(window);
        // The file printer never asks the service: a print to it waits for
        // nothing that this benchmark names.
        if (dialog->cboPrinter->currentText() == print::pdfPrinterName()) {
            state.SkipWithError("the dialog offers no printer of the service: set a default printer on it");
            break;
        }
        ::kill(service, SIGSTOP);
        const bool measured = timedPress(state, window, *dialog, Clock::now());
        ::kill(service, SIGCONT);
        if (!measured)
            break;
    }
}
BENCHMARK(BM_PrintClickWhileTheServiceIsStopped)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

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
        benchmark::DoNotOptimize(pages = grid::GridSheetReader(grid).CountPrintPages(painter, 454, 454, 11906 - 454, 16838 - 454));
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintPageCountOnly)->Unit(benchmark::kMillisecond);

}  // namespace
