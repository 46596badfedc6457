#pragma once

#include "platform/print/PrinterList.h"

#include <QObject>

namespace print {

// Asks the printing service for its printers on a thread of its own, so that
// the window that wants the list goes on meanwhile; answered() arrives on the
// thread that made the query. It asks when it is made, and again at
// askAgain().
//
// One question at a time: asked again while a question is under way, the
// query lets that question run out, drops its answer (which may tell of the
// printers as they were before) and then asks once more, however often it
// was asked meanwhile. So an answer never follows a newer one, and a service
// that does not answer holds one question of the query, not one per asking.
// A query destroyed before the answer lets the question run out and drops
// its answer.
class PrinterQuery : public QObject {
    Q_OBJECT

public:
    explicit PrinterQuery(QObject* parent = nullptr);

    void askAgain();

Q_SIGNALS:
    void answered(const print::SystemPrinters& printers);

private:
    void ask();
    void questionEnded(int question, const print::SystemPrinters& printers);

    int m_newest = 0;  // the number of the newest question asked for
    bool m_underWay = false;
};

}  // namespace print
