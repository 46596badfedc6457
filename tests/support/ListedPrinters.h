#pragma once

#include "common/frm2012PrintGrids.h"
#include "platform/print/PrinterQuery.h"

#include <QObject>
#include <QTest>

// Waits until the print dialog's list holds the printers the printing
// service named; false when the answer did not come.
inline bool WaitForTheListedPrinters(frm2012PrintGrids& dialog)
{
    bool listed = false;
    QObject::connect(dialog.findChild<print::PrinterQuery*>(), &print::PrinterQuery::answered,
                     [&listed] { listed = true; });
    return QTest::qWaitFor([&listed] { return listed; }, 60000);
}
