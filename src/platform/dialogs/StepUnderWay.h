#pragma once

#include <QObject>

#include <functional>

namespace dialogs {

// A step of the program that waits in an event loop of its own (a print, a
// box, a file dialog), for as long as the guard lives. Steps nest: a box of a
// print is a step within the print's.
//
// What the event loop delivers meanwhile must not pull the step's windows
// away under it: what would (the program's end) waits for the step through
// AfterSteps.
class StepUnderWay {
public:
    StepUnderWay();
    ~StepUnderWay();
    StepUnderWay(const StepUnderWay&) = delete;
    StepUnderWay& operator=(const StepUnderWay&) = delete;

    // Whether a step is under way.
    static bool any();
};

// Runs `then` from the event loop once no step is under way: after the
// outermost step has returned, when nothing of it is left on the stack (at
// the event loop's next turn when no step is under way now). Dropped when
// `context` is gone by then.
void AfterSteps(const QObject* context, std::function<void()> then);

}  // namespace dialogs
