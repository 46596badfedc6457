/*
 * Numbers each asking so that only the newest is answered: a question whose number is behind
 * m_newest when its thread finishes is dropped and asked once more.
 */
#include "platform/print/PrinterQuery.h"

#include "platform/print/QuestionThread.h"

#include <QThread>

#include <memory>

namespace print {

PrinterQuery::PrinterQuery(QObject* parent) : QObject(parent) { askAgain(); }

void PrinterQuery::askAgain()
{
    ++m_newest;
    if (!m_underWay)
        ask();
}

void PrinterQuery::ask()
{
    m_underWay = true;
    const int question = m_newest;
    auto answer = std::make_shared<SystemPrinters>();
    QThread* thread = questionThread([answer] { *answer = systemPrinters(); });
    // The answer is shared with the thread and read only after finished, on this object's thread.
    connect(thread, &QThread::finished, this, [this, answer, question] { questionEnded(question, *answer); });
    thread->start();
}

void PrinterQuery::questionEnded(int question, const SystemPrinters& printers)
{
    m_underWay = false;
    if (question == m_newest)
        Q_EMIT answered(printers);
    else
        ask();
}

}  // namespace print
