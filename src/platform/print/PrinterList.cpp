#include "platform/print/PrinterList.h"

#include <QPrinterInfo>

#include <mutex>

using namespace Qt::StringLiterals;

namespace print {
namespace {
QString& selectedPrinter()
{
    static QString name;
    return name;
}

std::function<SystemPrinters()>& printerQuestion()
{
    static std::function<SystemPrinters()> question;
    return question;
}
}  // namespace

QString pdfPrinterName() { return u"PDF file"_s; }

SystemPrinters askPrintingService()
{
    // Qt loads its printing support on first use without a lock of its own.
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    return {QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()};
}

void setPrinterQuestion(std::function<SystemPrinters()> question) { printerQuestion() = std::move(question); }

SystemPrinters systemPrinters() { return printerQuestion() ? printerQuestion()() : askPrintingService(); }

QStringList installedPrinters(const SystemPrinters& system)
{
    QStringList names = system.names;
    names.append(pdfPrinterName());
    return names;
}

QStringList installedPrinters() { return installedPrinters(systemPrinters()); }

QString currentPrinterName(const SystemPrinters& system)
{
    if (!selectedPrinter().isEmpty())
        return selectedPrinter();
    return system.defaultName.isEmpty() ? pdfPrinterName() : system.defaultName;
}

QString currentPrinterName()
{
    return selectedPrinter().isEmpty() ? currentPrinterName(systemPrinters()) : selectedPrinter();
}

bool selectPrinter(const QString& deviceName)
{
    if (deviceName != pdfPrinterName() && !installedPrinters().contains(deviceName))
        return false;
    selectedPrinter() = deviceName;
    return true;
}

}  // namespace print
