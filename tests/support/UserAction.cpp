#include "support/UserAction.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace {

// Runs a loop one level deeper than the caller's until, with `ready` true,
// it is about to wait for more events.
void runLoopUntilItWaits(QEventLoop& loop, const std::function<bool()>& ready)
{
    const int level = QThread::currentThread()->loopLevel() + 1;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                     [&loop, &ready, level] {
                         if (QThread::currentThread()->loopLevel() == level && ready())
                             loop.quit();
                     });
    loop.exec();
}

}  // namespace

void AsUserAction(const std::function<void()>& action)
{
    QEventLoop loop;
    bool done = false;
    QTimer::singleShot(0, &loop, [&action, &done] {
        action();
        done = true;
    });
    runLoopUntilItWaits(loop, [&done] { return done; });
}

void WaitAsTheUserIsAsked()
{
    QEventLoop loop;
    runLoopUntilItWaits(loop, [] { return true; });
}
