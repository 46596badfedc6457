#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace print {

// The printer that writes a PDF file in place of paper, so that a user
// without a printer can print too.
QString pdfPrinterName();

// What the system's printing service tells: its printers' device names and
// its default printer (empty when it has none).
struct SystemPrinters {
    // Whether the service listed its printers, or why not: it did not answer
    // (or not with a list), or its access rules refused the question. An
    // unlisted answer says nothing of the printers there are.
    enum class Listing { Listed, Unread, Forbidden };

    QStringList names;
    QString defaultName;
    Listing listing = Listing::Listed;
};

// Asks the system's printing service (askPrintingService). The answer can
// take seconds (a service that is slow or does not answer), so nothing a
// user waits for asks on the way: the print dialog asks on a thread of its
// own (PrinterQuery). Safe from any thread.
SystemPrinters systemPrinters();

// Puts a test's question in place of the printing service's; an empty one
// gives the service's back. The test's question may hand on to the service
// through askPrintingService.
void setPrinterQuestion(std::function<SystemPrinters()> question);

// The device names of the system's printers followed by the PDF file printer.
QStringList installedPrinters(const SystemPrinters& system);

// The process-wide current printer: the printer selected by a print earlier
// in the run; before that the system's default printer, or the PDF file
// printer when the system has none (or has not answered yet: pass no
// printers).
QString currentPrinterName(const SystemPrinters& system);

// Makes the printer of that device name the current printer for the rest of
// the run. The caller has found it there: selecting asks the service nothing.
void selectPrinter(const QString& deviceName);

}  // namespace print
