#include "platform/print/PrinterList.h"

#include <QPrinterInfo>

using namespace Qt::StringLiterals;

namespace print {
namespace {
QString& selectedPrinter()
{
    static QString name;
    return name;
}
}  // namespace

QString pdfPrinterName() { return u"PDF file"_s; }

QStringList installedPrinters()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    names.append(pdfPrinterName());
    return names;
}

QString currentPrinterName()
{
    if (!selectedPrinter().isEmpty())
        return selectedPrinter();
    const QString systemDefault = QPrinterInfo::defaultPrinterName();
    return systemDefault.isEmpty() ? pdfPrinterName() : systemDefault;
}

bool selectPrinter(const QString& deviceName)
{
    if (!installedPrinters().contains(deviceName))
        return false;
    selectedPrinter() = deviceName;
    return true;
}

}  // namespace print
