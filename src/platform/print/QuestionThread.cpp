#include "platform/print/QuestionThread.h"

#include "platform/print/PrintService.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>
#include <vector>

namespace print {
namespace {

std::vector<QPointer<QThread>>& runningQuestions()
{
    static std::vector<QPointer<QThread>> running;
    return running;
}

// A question left running while the program unloads would go on using what
// is unloaded; a quick one is let finish. A service that does not answer
// must not keep the program alive, though: the questions give up, and what
// is still running after the bound is left behind.
void endRunningQuestions()
{
    giveUpQuestions();
    const QDeadlineTimer deadline(EndWait);
    for (const QPointer<QThread>& thread : runningQuestions()) {
        if (thread)
            thread->wait(deadline);
    }
    runningQuestions().clear();
}

void keepTrackOf(QThread* thread)
{
    static const bool endsWithTheProgram = [] {
        qAddPostRoutine(endRunningQuestions);
        return true;
    }();
    Q_UNUSED(endsWithTheProgram);
    std::erase_if(runningQuestions(), [](const QPointer<QThread>& gone) { return gone.isNull(); });
    runningQuestions().emplace_back(thread);
}

}  // namespace

QThread* questionThread(std::function<void()> question)
{
    // A thread of its own each time, not a pooled one: the print service's
    // library keeps its connection per thread, and a new question should
    // reach the service as it is now.
    QThread* thread = QThread::create(std::move(question));
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    keepTrackOf(thread);
    return thread;
}

bool askAndWait(std::function<void()> question, std::optional<std::chrono::milliseconds> bound)
{
    // Shared with the thread, which may outlive this wait.
    auto answered = std::make_shared<std::atomic<bool>>(false);
    QThread* thread = questionThread([question = std::move(question), answered] {
        question();
        *answered = true;
    });
    QEventLoop waiting;
    QObject::connect(thread, &QThread::finished, &waiting, &QEventLoop::quit);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &waiting, &QEventLoop::quit);
    if (bound)
        giveUp.start(*bound);
    thread->start();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    QGuiApplication::restoreOverrideCursor();
    return *answered;
}

}  // namespace print
