#pragma once

#include "common/frm2012PrintGrids.h"
#include "platform/print/PrinterQuery.h"

#include <QObject>
#include <QTest>

// Waits until the printing service has answered the print dialog's question
// for its printers (listed them, or said why not); false when the answer did
// not come.
inline bool WaitForTheListedPrinters(frm2012PrintGrids& dialog)
{
    bool listed = false;
    QObject::connect(dialog.findChild<print::PrinterQuery*>(), &print::PrinterQuery::answered,
                     [&listed] { listed = true; });
    return QTest::qWaitFor([&listed] { return listed; }, 60000);
}
