#include "platform/print/PrinterQuery.h"

#include <QThread>

namespace print {

PrinterQuery::PrinterQuery(QObject* parent) : QObject(parent)
{
    // A thread of its own each time, not a pooled one: the printing service's
    // library keeps its connection per thread, and a new question should
    // reach the service as it is now.
    auto answer = std::make_shared<SystemPrinters>();
    QThread* thread = QThread::create([answer] { *answer = systemPrinters(); });
    connect(thread, &QThread::finished, this, [this, answer] { Q_EMIT answered(*answer); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

}  // namespace print
