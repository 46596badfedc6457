/*
 * Counts the live StepUnderWay guards and queues AfterSteps callbacks while any guard is alive;
 * when the last guard ends, each queued callback is posted to its context's event loop.
 */
#include "platform/dialogs/StepUnderWay.h"

#include <QPointer>
#include <QTimer>

#include <utility>
#include <vector>

namespace dialogs {
namespace {

struct Waiting {
    QPointer<const QObject> context;
    std::function<void()> then;
};

int stepsUnderWay = 0;

std::vector<Waiting>& waiting()
{
    static std::vector<Waiting> list;
    return list;
}

// Posted rather than run here: the returning step's callers are still on
// the stack.
void takeUp(Waiting&& waits)
{
    // A context already gone drops the callback, and QTimer drops it too when the context dies
    // before the timer fires.
    if (waits.context)
        QTimer::singleShot(0, waits.context.data(), std::move(waits.then));
}

}  // namespace

StepUnderWay::StepUnderWay() { ++stepsUnderWay; }

StepUnderWay::~StepUnderWay()
{
    if (--stepsUnderWay > 0)
        return;
    // The list is swapped out whole, so it is left empty for whatever the posted callbacks queue
    // later.
    for (Waiting& waits : std::exchange(waiting(), {}))
        takeUp(std::move(waits));
}

bool StepUnderWay::any() { return stepsUnderWay > 0; }

void AfterSteps(const QObject* context, std::function<void()> then)
{
    Waiting waits{context, std::move(then)};
    if (StepUnderWay::any())
        waiting().push_back(std::move(waits));
    else
        takeUp(std::move(waits));
}

}  // namespace dialogs
