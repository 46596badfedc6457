#include "platform/print/PrinterQuery.h"

#include "platform/print/QuestionThread.h"

#include <QThread>

namespace print {

PrinterQuery::PrinterQuery(QObject* parent) : QObject(parent)
{
    auto answer = std::make_shared<SystemPrinters>();
    QThread* thread = questionThread([answer] { *answer = systemPrinters(); });
    connect(thread, &QThread::finished, this, [this, answer] { Q_EMIT answered(*answer); });
    thread->start();
}

}  // namespace print
