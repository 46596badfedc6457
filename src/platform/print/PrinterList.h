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
    QStringList names;
    QString defaultName;
};

// Asks the system's printing service. The answer can take seconds (a service
// that is down, a network that is browsed for printers), so nothing a user
// waits for asks on the way: the print dialog asks on a thread of its own
// (PrinterQuery). Safe from any thread; one question at a time.
SystemPrinters systemPrinters();

// Puts a test's question in place of the printing service's; an empty one
// gives the service's back. The test's question may hand on to the service
// through askPrintingService.
void setPrinterQuestion(std::function<SystemPrinters()> question);
SystemPrinters askPrintingService();

// The device names of the system's printers followed by the PDF file printer.
QStringList installedPrinters(const SystemPrinters& system);
QStringList installedPrinters();

// The process-wide current printer: the printer selected by a print earlier
// in the run; before that the system's default printer, or the PDF file
// printer when the system has none. Only the one without an answer asks the
// printing service, and only before the first print.
QString currentPrinterName(const SystemPrinters& system);
QString currentPrinterName();

// Makes the installed printer of that device name the current printer for the
// rest of the run; false (and the current printer unchanged) when there is none.
// The PDF file printer is always there: selecting it asks the service nothing.
bool selectPrinter(const QString& deviceName);

}  // namespace print
