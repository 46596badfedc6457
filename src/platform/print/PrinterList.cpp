/*
 * Keeps the process-wide printer choice and answers the questions about printers. systemPrinters
 * copies the test's question under the mutex and then asks it, or the printing service, outside
 * the lock, so a slow answer never holds the mutex. currentPrinterName prefers the selected name,
 * then the system default, then the PDF file printer.
 */
#include "platform/print/PrinterList.h"

#include "platform/print/PrintService.h"

#include <mutex>

using namespace Qt::StringLiterals;

namespace print {
namespace {
QString& selectedPrinter()
{
    static QString name;
    return name;
}

// A test's question, set on the window's thread while earlier questions may
// still be asked on threads of their own.
std::mutex questionMutex;
std::function<SystemPrinters()> testQuestion;
}  // namespace

QString pdfPrinterName() { return u"PDF file"_s; }

void setPrinterQuestion(std::function<SystemPrinters()> question)
{
    const std::lock_guard lock(questionMutex);
    testQuestion = std::move(question);
}

SystemPrinters systemPrinters()
{
    std::function<SystemPrinters()> question;
    {
        const std::lock_guard lock(questionMutex);
        question = testQuestion;
    }
    return question ? question() : askPrintingService();
}

QStringList installedPrinters(const SystemPrinters& system)
{
    QStringList names = system.names;
    names.append(pdfPrinterName());
    return names;
}

QString currentPrinterName(const SystemPrinters& system)
{
    if (!selectedPrinter().isEmpty())
        return selectedPrinter();
    // Example: with nothing selected and an empty default, as from an unanswered listing, this
    // gives the PDF file printer.
    return system.defaultName.isEmpty() ? pdfPrinterName() : system.defaultName;
}

void selectPrinter(const QString& deviceName) { selectedPrinter() = deviceName; }

}  // namespace print
