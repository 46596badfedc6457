#pragma once

#include <QString>
#include <QStringList>

namespace print {

// The printer that writes a PDF file in place of paper, so that a user
// without a printer can print too.
QString pdfPrinterName();

// The device names of the system's printers followed by the PDF file printer.
QStringList installedPrinters();

// The process-wide current printer: the system's default printer (the PDF
// file printer when the system has none) until a print selects another.
QString currentPrinterName();

// Makes the installed printer of that device name the current printer for the
// rest of the run; false (and the current printer unchanged) when there is none.
bool selectPrinter(const QString& deviceName);

}  // namespace print
