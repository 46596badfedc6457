#include "platform/print/Printer.h"

#include "platform/dialogs/DialogHost.h"
#include "platform/files/PartFile.h"
#include "platform/files/SafeFileName.h"
#include "platform/files/WholeFile.h"
#include "platform/print/PrintError.h"
#include "platform/print/PrintService.h"
#include "platform/print/PrinterList.h"
#include "platform/print/QuestionThread.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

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

// The paper sizes by the standard names print services know them by.
QString standardMediaName(int code)
{
    return code == PaperSize::A3 ? u"iso_a3_297x420mm"_s : u"iso_a4_210x297mm"_s;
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
// permissions, or those of any new file.
std::unique_ptr<files::PartFile> makePartFile(const QString& target)
{
    auto part = std::make_unique<files::PartFile>(target, 0666);
    if (!part->isOpen())
        return nullptr;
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

Printer::Printer(const QString& deviceName, const QStringList& offeredMedia)
    : m_deviceName(deviceName), m_offeredMedia(offeredMedia), m_font(printersOwnFont())
{
    // The writer's file opens only when the job begins.
    if (m_deviceName == pdfPrinterName()) {
        m_pdfOutput = std::make_unique<QFile>();
        m_pdfWriter = std::make_unique<QPdfWriter>(m_pdfOutput.get());
    } else {
        m_jobDocument = std::make_unique<QBuffer>();
        m_pdfWriter = std::make_unique<QPdfWriter>(m_jobDocument.get());
    }
    // The page keeps a narrow border of its own, as a printer's unprintable
    // edge, so the user's margins mean the same on paper and in a file.
    m_pdfWriter->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Point);
    const int dpi = m_pdfWriter->logicalDpiY();
    const int dotsPerMetre = qRound(dpi / 0.0254);
    m_measuringSurface = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
    m_measuringSurface.setDotsPerMeterX(dotsPerMetre);
    m_measuringSurface.setDotsPerMeterY(dotsPerMetre);
    m_measuringPainter = std::make_unique<QPainter>(&m_measuringSurface);
}

std::unique_ptr<Printer> Printer::ready(const QString& deviceName)
{
    if (deviceName == pdfPrinterName())
        return std::make_unique<Printer>(deviceName);
    // Shared with the question, which outlives this call when the bound passes.
    auto answer = std::make_shared<PrinterAnswer>();
    if (!askAndWait([answer, deviceName] { *answer = askAboutPrinter(deviceName); }, ServiceAnswerBound))
        throw PrintNotTaken(PrintNotTaken::Reason::NoAnswer, deviceName);
    answer->expectTaken(deviceName);
    return std::make_unique<Printer>(deviceName, answer->media);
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
    const QString media = standardMediaName(code);
    if (!m_offeredMedia.isEmpty() && !m_offeredMedia.contains(media))
        return false;
    if (!m_pdfWriter->setPageSize(size))
        return false;
    m_media = media;
    return true;
}

bool Printer::setOrientation(int code)
{
    if (code == Orientation::Portrait)
        return m_pdfWriter->setPageOrientation(QPageLayout::Portrait);
    if (code == Orientation::Landscape)
        return m_pdfWriter->setPageOrientation(QPageLayout::Landscape);
    return false;
}

int Printer::pageWidth() const
{
    return qRound(m_pdfWriter->pageLayout().paintRect(QPageLayout::Inch).width() * TwipsPerInch);
}

int Printer::pageHeight() const
{
    return qRound(m_pdfWriter->pageLayout().paintRect(QPageLayout::Inch).height() * TwipsPerInch);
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
    return QFontMetricsF(m_font, m_pdfWriter.get()).lineSpacing() * TwipsPerInch / m_pdfWriter->logicalDpiY();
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
    m_pdfWriter->setTitle(documentName);
    if (!isPdfFilePrinter()) {
        m_jobName = documentName;
        m_jobDocument->open(QIODevice::WriteOnly | QIODevice::Truncate);
    } else {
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
    if (!jobPainter->begin(m_pdfWriter.get())) {
        throw PrintError(isPdfFilePrinter()
                             ? pdfNotWritten(takePdfFile())
                             : u"The printer \"%1\" could not start the print job."_s.arg(m_deviceName));
    }
    m_jobPainter = std::move(jobPainter);
    return true;
}

void Printer::newPage()
{
    if (hasJob() && m_pdfWriter->newPage())
        return;
    // A PDF page fails only when its file cannot be written.
    if (hasJob() && !m_pdfFile.isEmpty())
        throw PrintError(pdfNotWritten(m_pdfFile, whyThePartStopped(m_pdfPart->path())));
    throw PrintError(u"The printer \"%1\" could not start a new page."_s.arg(m_deviceName));
}

QString Printer::endDocument()
{
    if (!hasJob())
        return {};
    bool ended = m_jobPainter->end();
    m_jobPainter.reset();
    if (!isPdfFilePrinter()) {
        if (!ended)
            throw PrintError(u"The printer \"%1\" could not finish the print job."_s.arg(m_deviceName));
        return sendToPrintService();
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
    return {};
}

QString Printer::sendToPrintService()
{
    const QByteArray document = std::exchange(m_jobDocument->buffer(), QByteArray());
    m_jobDocument->close();
    // Every step of the job has its bound in the question itself: a long
    // document that keeps going out is waited for.
    auto answer = std::make_shared<ServiceAnswer>();
    askAndWait([answer, printer = m_deviceName, jobName = m_jobName, media = m_media, document] {
        *answer = sendJob(printer, jobName, media, document);
    }, std::nullopt);
    answer->expectTaken(m_deviceName);
    return answer->paused ? jobWaitsDescription(m_deviceName, answer->serviceReason) : QString();
}

void Printer::abandonJob()
{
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
