#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

class QWidget;

// A window's opening as a user meets it the first time in a session: no
// text measured, no font loaded and no statement prepared before. Each
// iteration starts this benchmark program again; that run gets its session
// ready untimed, clicks, and reports the wait from the click to the
// window's last paint (LastPaint), with the processor time the program
// spent on that wait ("cpu_ms"), which a busy machine does not stretch.

// What the run that opens the window does, once its session is ready.
struct Opening {
    std::function<void()> click;        // the user's click
    std::function<QWidget*()> opened;   // the window the click opened, or nullptr
    // What the opened window shows, as counters; an empty window measured
    // nothing and fails the run.
    std::function<std::map<std::string, double>(QWidget&)> shown;
};

// The counter `name` of an opened window that shows `count` things; throws
// with `missing` when that is fewer than `least`: the opening measured
// nothing.
std::map<std::string, double> shownAtLeast(const std::string& name, int count, int least, const char* missing);

// Gets a session ready for the click (signed in, the window the click is
// made in shown) and tells the click; the argument is the benchmark's.
using OpeningScenario = std::function<Opening(int argument)>;

// Registered at start-up, by a namespace-scope object of each benchmark file.
struct FirstOpenScenario {
    FirstOpenScenario(const std::string& name, OpeningScenario scenario);
};

// Times one first open an iteration, each in a new run of this program
// that opens the named scenario with the argument. An opening that fails or
// shows nothing stops the benchmark with its reason.
void timeFirstOpens(benchmark::State& state, const std::string& name, int argument = 0);

// A first-open benchmark's settings (Apply): one opening a repetition,
// reported as the median and the range of the repetitions, in milliseconds.
void asFirstOpens(benchmark::internal::Benchmark* benchmark);

// In a run started by timeFirstOpens: opens the window once, reports the
// wait and returns the run's exit code. Empty in every other run.
std::optional<int> runFirstOpenIfAsked(int argc, char** argv);
