#include "common/ActionFailure.h"

#include <QAbstractEventDispatcher>
#include <QObject>
#include <QThread>

#include <map>

namespace {

struct Noted {
    ActionFailure failure = ActionFailure::Unusable;
    quint64 action = 0;
};

// By the level of the event loop whose action met the failure.
std::map<int, Noted>& notedByLoop()
{
    static std::map<int, Noted> noted;
    return noted;
}

quint64 nextAction()
{
    static quint64 count = 0;
    return ++count;
}

int runningLoopLevel() { return QThread::currentThread()->loopLevel(); }

// A loop that waits for the user again has no action under way, nor has any
// loop deeper than it: their failures go, even one whose end was missed.
void forgetWhenLoopsWait()
{
    static bool connected = false;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (connected || dispatcher == nullptr)
        return;
    connected = true;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [] {
        std::map<int, Noted>& noted = notedByLoop();
        noted.erase(noted.lower_bound(runningLoopLevel()), noted.end());
    });
}

}  // namespace

void NoteReportedFailure(ActionFailure failure)
{
    const int level = runningLoopLevel();
    if (level == 0)
        return;
    forgetWhenLoopsWait();
    Noted& noted = notedByLoop()[level];
    noted.failure = failure;
    if (noted.action != 0)
        return;
    noted.action = nextAction();
    // A deferred delete is delivered only once control is back in the loop
    // that was running when it was posted (or in one below it): not in the
    // loops of the boxes and windows the action itself still shows.
    auto* end = new QObject;
    QObject::connect(end, &QObject::destroyed, [level, action = noted.action] {
        const auto found = notedByLoop().find(level);
        if (found != notedByLoop().end() && found->second.action == action)
            notedByLoop().erase(found);
    });
    end->deleteLater();
}

std::optional<ActionFailure> ReportedFailureOfThisAction()
{
    const auto found = notedByLoop().find(runningLoopLevel());
    if (found == notedByLoop().end())
        return std::nullopt;
    return found->second.failure;
}

void ForgetReportedFailures() { notedByLoop().clear(); }
