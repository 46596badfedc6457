#include "platform/print/PrinterQuery.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <vector>

namespace print {
namespace {

// Questions still under way when the program ends are waited for: a question
// left running would go on using the printing support while the program
// unloads it.
std::vector<QPointer<QThread>>& runningQuestions()
{
    static std::vector<QPointer<QThread>> running;
    return running;
}

void waitForRunningQuestions()
{
    for (const QPointer<QThread>& thread : runningQuestions()) {
        if (thread)
            thread->wait();
    }
    runningQuestions().clear();
}

void keepTrackOf(QThread* thread)
{
    static const bool waitsAtTheEnd = [] {
        qAddPostRoutine(waitForRunningQuestions);
        return true;
    }();
    Q_UNUSED(waitsAtTheEnd);
    std::erase_if(runningQuestions(), [](const QPointer<QThread>& gone) { return gone.isNull(); });
    runningQuestions().emplace_back(thread);
}

}  // namespace

PrinterQuery::PrinterQuery(QObject* parent) : QObject(parent)
{
    // A thread of its own each time, not a pooled one: the printing service's
    // library keeps its connection per thread, and a new question should
    // reach the service as it is now.
    auto answer = std::make_shared<SystemPrinters>();
    QThread* thread = QThread::create([answer] { *answer = systemPrinters(); });
    connect(thread, &QThread::finished, this, [this, answer] { Q_EMIT answered(*answer); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    keepTrackOf(thread);
    thread->start();
}

}  // namespace print
