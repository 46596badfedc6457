#pragma once

#include "platform/print/PrinterList.h"

#include <QObject>

#include <memory>

namespace print {

// Asks the printing service for its printers on a thread of its own, so that
// the window that wants the list goes on meanwhile; answered() arrives on the
// thread that made the query. A query destroyed before the answer lets the
// question run out and drops its answer.
class PrinterQuery : public QObject {
    Q_OBJECT

public:
    explicit PrinterQuery(QObject* parent = nullptr);

Q_SIGNALS:
    void answered(const print::SystemPrinters& printers);
};

}  // namespace print
