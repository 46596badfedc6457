/*
 * Times a window's first open by starting this program again for each iteration. The parent
 * (timeFirstOpens) starts a child with the flag "name:argument" and the school's folder in its
 * environment. The child (runFirstOpenIfAsked) looks the name up among the registered scenarios,
 * clicks, waits for the last paint and prints "name value" lines. The parent reads those lines
 * back, takes wait_ms as the iteration's time and keeps the last run's counters.
 */
#include "support/FirstOpen.h"

#include "support/BenchSchool.h"
#include "support/LastPaint.h"

#include <QCoreApplication>
#include <QProcess>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <exception>
#include <stdexcept>

namespace {

// The prefix of the one argument that turns a run into a child that opens once; what follows it is
// "name:argument".
constexpr std::string_view Flag = "--hollin_first_open=";

// A function-local static, so the map exists before any namespace-scope FirstOpenScenario object
// registers into it, whatever order those objects are initialised in.
std::map<std::string, OpeningScenario>& scenarios()
{
    static std::map<std::string, OpeningScenario> registered;
    return registered;
}

// The child's report, one "name value" a line: "wait_ms" and the counters.
struct Report {
    std::optional<double> waitMs;
    std::map<std::string, double> counters;
};

// A line that is not exactly two fields, or whose value is not a number, is skipped. For example,
// "cpu_ms 12.5" goes into counters and "wait_ms 80" into waitMs. A repeated name keeps its last
// value.
Report readReport(const QByteArray& output)
{
    Report report;
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(' ');
        if (fields.size() != 2)
            continue;
        bool ok = false;
        const double value = fields[1].toDouble(&ok);
        if (!ok)
            continue;
        if (fields[0] == "wait_ms")
            report.waitMs = value;
        else
            report.counters[fields[0].toStdString()] = value;
    }
    return report;
}

// The processor time of the whole program, its threads included: on a
// busy machine the wait grows with the other programs' work, this does not.
double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Returns 2 for an unknown name, 1 when the click opens no window, and 0 after printing. The
// school is found before the clock starts, so that work is untimed.
int openOnce(const std::string& name, int argument)
{
    const auto found = scenarios().find(name);
    if (found == scenarios().end()) {
        std::fprintf(stderr, "no opening named %s\n", name.c_str());
        return 2;
    }
    benchSchool();
    Opening opening = found->second(argument);
    LastPaint paint;
    // The processor time is read just before the click and again just after the paint, so it
    // covers the same stretch as the wall-clock wait.
    const double cpuAtClick = processCpuMs();
    const LastPaint::Clock::time_point clicked = LastPaint::Clock::now();
    opening.click();
    QWidget* window = opening.opened();
    if (window == nullptr) {
        std::fprintf(stderr, "the click opened no window\n");
        return 1;
    }
    const LastPaint::Clock::time_point painted = paint.waitFor(window);
    const double cpu = processCpuMs() - cpuAtClick;
    std::map<std::string, double> shown = opening.shown(*window);
    shown["cpu_ms"] = cpu;
    for (const auto& [counter, value] : shown)
        std::printf("%s %.17g\n", counter.c_str(), value);
    // %.17g prints enough digits for the parent to read back the same double.
    std::printf("wait_ms %.17g\n", std::chrono::duration<double, std::milli>(painted - clicked).count());
    std::fflush(stdout);
    return 0;
}

}  // namespace

// For example, a count of 0 with least 1 throws `missing`, while a count of 5 gives {name: 5}.
std::map<std::string, double> shownAtLeast(const std::string& name, int count, int least, const char* missing)
{
    if (count < least)
        throw std::runtime_error(missing);
    return {{name, count}};
}

// Registering a second scenario under the same name replaces the first.
FirstOpenScenario::FirstOpenScenario(const std::string& name, OpeningScenario scenario)
{
    scenarios()[name] = std::move(scenario);
}

void timeFirstOpens(benchmark::State& state, const std::string& name, int argument)
{
    const BenchSchool& school = benchSchool();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(BenchSchool::FolderVariable), school.folder);
    Report last;
    // Each iteration waits up to 120 s, then kills the child and waits again so its output can
    // still be read. A failed run, or one with no wait_ms, stops the benchmark with the last line
    // of the child's error output.
    for (auto _ : state) {
        QProcess run;
        run.setProcessEnvironment(environment);
        run.start(QCoreApplication::applicationFilePath(),
                  {QString::fromStdString(std::string(Flag) + name + ":" + std::to_string(argument))});
        const bool finished = run.waitForFinished(120'000);
        if (!finished)
            run.kill();
        run.waitForFinished();
        last = readReport(run.readAllStandardOutput());
        if (!finished || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0 || !last.waitMs) {
            const QByteArray why = run.readAllStandardError().trimmed();
            const QByteArray reason = "the opening measured nothing: " +
                                      (why.isEmpty() ? QByteArray("it gave no time") : why.split('\n').last());
            state.SkipWithError(reason.constData());
            break;
        }
        // Manual time is in seconds, so a wait_ms of 250 becomes 0.25.
        state.SetIterationTime(*last.waitMs / 1000);
    }
    for (const auto& [counter, value] : last.counters)
        state.counters[counter] = value;
}

void asFirstOpens(benchmark::internal::Benchmark* benchmark)
{
    // Each opening is a new program run: a handful of them shows the spread.
    benchmark->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(15)
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
        ->ReportAggregatesOnly(true);
}

// The colon is searched from the end, so "reg:3" gives the name "reg" and the argument 3. A
// non-numeric argument makes stoi throw; that, like any exception the opening throws, is printed
// and ends the run with exit code 1.
std::optional<int> runFirstOpenIfAsked(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!argument.starts_with(Flag))
            continue;
        const std::string asked(argument.substr(Flag.size()));
        const std::size_t colon = asked.rfind(':');
        try {
            return openOnce(asked.substr(0, colon), std::stoi(asked.substr(colon + 1)));
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "%s\n", failure.what());
            return 1;
        }
    }
    return std::nullopt;
}
