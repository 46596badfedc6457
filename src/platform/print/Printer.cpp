#include "platform/print/Printer.h"

#include "platform/dialogs/DialogHost.h"
#include "platform/files/PartFile.h"
#include "platform/files/SafeFileName.h"
#include "platform/files/WholeFile.h"
#include "platform/print/PrintError.h"
#include "platform/print/PrinterList.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace print {
namespace {
constexpr double TwipsPerInch = 1440.0;

QFont printersOwnFont()
{
    QFont font(u"Arial"_s);
    font.setPointSizeF(10);
    return font;
}

bool printerOffers(const QString& deviceName, const QPageSize& size)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
    const QList<QPageSize> sizes = info.supportedPageSizes();
    if (info.isNull() || sizes.isEmpty())
        return true;  // nothing known against it; the printer itself decides
    return std::any_of(sizes.begin(), sizes.end(),
                       [&](const QPageSize& offered) { return offered.id() == size.id(); });
}
QString pdfNotWritten(const QString& file, const QString& reason = {})
{
    if (reason.isEmpty())
        return u"The file \"%1\" could not be written."_s.arg(file);
    return u"The file \"%1\" could not be written: %2."_s.arg(file, reason);
}

// Why the PDF writer's file stopped growing. The writer keeps the system's
// reason to itself, so the same file is asked to grow once more: the system
// then names what stopped it (a full disk, a size limit). Empty when it
// grows now, as when room was made meanwhile.
QString whyThePartStopped(const QString& partFile)
{
    const int fd = ::open(QFile::encodeName(partFile).constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return files::systemReason(errno);
    const QByteArray probe(64 * 1024, '\0');
    const int reason = files::writeAll(fd, probe.constData(), probe.size());
    ::close(fd);
    return reason == 0 ? QString() : files::systemReason(reason);
}

// An empty file beside the target, for the job to write before it replaces
// the target; null when the folder takes no new file. It gets the target's
// permissions, or the usual ones of a new file.
std::unique_ptr<files::PartFile> makePartFile(const QString& target)
{
    auto part = std::make_unique<files::PartFile>(target);
    if (!part->isOpen())
        return nullptr;
    const QFileInfo info(target);
    const QFileDevice::Permissions usual = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(part->path(), info.exists() ? info.permissions() : usual);
    return part;
}

// Whether the file holds a whole PDF document: its last part carries the
// end-of-file marker that the writer puts last.
bool isCompletePdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 8)
        return false;
    file.seek(std::max<qint64>(0, file.size() - 64));
    return file.readAll().trimmed().endsWith("%%EOF");
}

}  // namespace

Printer::Printer() : m_deviceName(currentPrinterName()), m_font(printersOwnFont())
{
    if (m_deviceName == pdfPrinterName()) {
        // Not a QPrinter: making one asks the printing service for its
        // printers, which keeps a user waiting when no service answers. The
        // writer's file opens only when the job begins.
        m_pdfOutput = std::make_unique<QFile>();
        m_pdfWriter = std::make_unique<QPdfWriter>(m_pdfOutput.get());
        // The PDF page keeps a narrow border of its own, as a printer's
        // unprintable edge, so the user's margins mean the same on both.
        m_pdfWriter->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Point);
        m_device = m_pdfWriter.get();
    } else {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setPrinterName(m_deviceName);
        m_device = m_printer.get();
    }
    const int dpi = m_device->logicalDpiY();
    const int dotsPerMetre = qRound(dpi / 0.0254);
    m_measuringSurface = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
    m_measuringSurface.setDotsPerMeterX(dotsPerMetre);
    m_measuringSurface.setDotsPerMeterY(dotsPerMetre);
    m_measuringPainter = std::make_unique<QPainter>(&m_measuringSurface);
}

Printer::~Printer()
{
    if (hasJob())
        abandonJob();
}

bool Printer::setPaperSize(int code)
{
    QPageSize size;
    if (code == PaperSize::A4)
        size = QPageSize(QPageSize::A4);
    else if (code == PaperSize::A3)
        size = QPageSize(QPageSize::A3);
    else
        return false;
    if (m_printer && !printerOffers(m_deviceName, size))
        return false;
    return m_device->setPageSize(size);
}

bool Printer::setOrientation(int code)
{
    if (code == Orientation::Portrait)
        return m_device->setPageOrientation(QPageLayout::Portrait);
    if (code == Orientation::Landscape)
        return m_device->setPageOrientation(QPageLayout::Landscape);
    return false;
}

int Printer::pageWidth() const
{
    return qRound(m_device->pageLayout().paintRect(QPageLayout::Inch).width() * TwipsPerInch);
}

int Printer::pageHeight() const
{
    return qRound(m_device->pageLayout().paintRect(QPageLayout::Inch).height() * TwipsPerInch);
}

bool Printer::setFontName(const QString& name)
{
    if (name.trimmed().isEmpty())
        return false;
    m_font.setFamily(name);
    return true;
}

bool Printer::setFontSize(double points)
{
    if (!(points > 0))
        return false;
    m_font.setPointSizeF(points);
    return true;
}

void Printer::setFontBold(bool bold) { m_font.setBold(bold); }

void Printer::resetFont() { m_font = printersOwnFont(); }

double Printer::lineHeight() const
{
    // Measured on the printer itself, which needs no job, so that a measured
    // layout and the printed one agree.
    return QFontMetricsF(m_font, m_device).lineSpacing() * TwipsPerInch / m_device->logicalDpiY();
}

void Printer::printLine(const QString& text)
{
    if (!text.isEmpty()) {
        QPainter& page = painter();
        const double dotsPerTwipX = page.device()->logicalDpiX() / TwipsPerInch;
        const double dotsPerTwipY = page.device()->logicalDpiY() / TwipsPerInch;
        page.save();
        page.setFont(m_font);
        page.setPen(Qt::black);
        const double ascent = QFontMetricsF(m_font, page.device()).ascent();
        page.drawText(QPointF(m_currentX * dotsPerTwipX, m_currentY * dotsPerTwipY + ascent), text);
        page.restore();
    }
    m_currentX = 0;
    m_currentY += lineHeight();
}

QPainter& Printer::painter() { return hasJob() ? *m_jobPainter : *m_measuringPainter; }

bool Printer::hasJob() const { return m_jobPainter != nullptr; }

bool Printer::beginDocument(const QString& documentName)
{
    if (hasJob())
        return true;
    if (m_printer) {
        m_printer->setDocName(documentName);
    } else {
        m_pdfWriter->setTitle(documentName);
        dialogs::FileDialogRequest request;
        request.mode = dialogs::FileDialogRequest::Mode::Save;
        request.title = u"Print To File"_s;
        request.filter = u"PDF Files (*.pdf)|*.pdf"_s;
        request.fileName = files::safeFileName(documentName) + u".pdf"_s;
        QString file = dialogs::chooseFile(request);
        if (file.isEmpty())
            return false;
        if (QFileInfo(file).suffix().isEmpty())
            file += u".pdf"_s;
        m_pdfFile = file;
        m_pdfPart = makePartFile(file);
        if (!m_pdfPart)
            throw PrintError(pdfNotWritten(takePdfFile()));
        m_pdfOutput->setFileName(m_pdfPart->path());
        if (!m_pdfOutput->open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw PrintError(pdfNotWritten(takePdfFile()));
    }
    auto jobPainter = std::make_unique<QPainter>();
    if (!jobPainter->begin(m_device)) {
        throw PrintError(m_pdfWriter ? pdfNotWritten(takePdfFile())
                                     : u"The printer \"%1\" could not start the print job."_s.arg(m_deviceName));
    }
    m_jobPainter = std::move(jobPainter);
    return true;
}

void Printer::newPage()
{
    if (hasJob() && m_device->newPage() && (!m_printer || m_printer->printerState() != QPrinter::Error))
        return;
    // A PDF page fails only when its file cannot be written.
    if (hasJob() && !m_pdfFile.isEmpty())
        throw PrintError(pdfNotWritten(m_pdfFile, whyThePartStopped(m_pdfPart->path())));
    throw PrintError(u"The printer \"%1\" could not start a new page."_s.arg(m_deviceName));
}

void Printer::endDocument()
{
    if (!hasJob())
        return;
    bool ended = m_jobPainter->end();
    m_jobPainter.reset();
    if (m_printer) {
        if (!ended || m_printer->printerState() == QPrinter::Error)
            throw PrintError(u"The printer \"%1\" could not finish the print job."_s.arg(m_deviceName));
        return;
    }
    ended = m_pdfOutput->flush() && ended;
    m_pdfOutput->close();
    // The PDF writer does not notice a write that failed (a full disk, a
    // size limit): only a file that ends as a PDF ends replaces the target.
    const bool complete = ended && isCompletePdf(m_pdfPart->path());
    QString reason = complete ? QString() : whyThePartStopped(m_pdfPart->path());
    const bool placed = complete && m_pdfPart->replaceTarget();
    if (complete && !placed)
        reason = files::systemReason(errno);
    const QString file = takePdfFile();
    if (!placed)
        throw PrintError(pdfNotWritten(file, reason));
}

void Printer::abandonJob()
{
    if (m_printer)
        m_printer->abort();
    m_jobPainter->end();
    m_jobPainter.reset();
    takePdfFile();
}

QString Printer::takePdfFile()
{
    if (m_pdfOutput)
        m_pdfOutput->close();
    m_pdfPart.reset();
    return std::exchange(m_pdfFile, QString());
}

}  // namespace print
