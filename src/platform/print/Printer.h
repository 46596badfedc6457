#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

class QBuffer;
class QFile;
class QPainter;
class QPdfWriter;

namespace files {
class PartFile;
}

namespace print {

// Paper sizes and orientations by the codes the programs pass around, which
// are the host platform's.
namespace PaperSize {
inline constexpr int A3 = 8;
inline constexpr int A4 = 9;
}  // namespace PaperSize
namespace Orientation {
inline constexpr int Portrait = 1;
inline constexpr int Landscape = 2;
}  // namespace Orientation

// The current printer during one print: paper and orientation, a font, and a
// current print position in twips measured from the top left of the printable
// area, so that the windows place their print lines by position.
//
// Nothing reaches the printer until beginDocument: before it, text output and
// painter() work on a measuring surface of the printer's resolution, so that a
// print can be laid out, counted and confirmed without leaving a job or a file
// behind.
//
// Every printer draws a PDF document: the PDF file printer into the file the
// user names, a system printer into memory, which endDocument hands to the
// print service as the job. So a printout is the same on paper as in its
// file, and drawing it never waits for the service.
class Printer {
public:
    // The PDF file printer, or the system printer of that device name, which
    // offers the paper sizes `offeredMedia` by their standard names (none
    // given: nothing is known against any size).
    explicit Printer(const QString& deviceName, const QStringList& offeredMedia = {});
    // The printer of that device name once it is ready: a system printer
    // when the print service says it is there and takes jobs. The service is
    // asked on a thread of its own while the window's events go on, for at
    // most ServiceAnswerBound; throws PrintNotTaken when the printer is not
    // ready or the service does not answer. The PDF file printer is always
    // ready.
    static std::unique_ptr<Printer> ready(const QString& deviceName);
    // An open job that was never ended is abandoned (a half-written PDF file
    // is removed).
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    const QString& deviceName() const { return m_deviceName; }

    // False when the code is unknown or the printer does not offer it; the
    // printer then keeps its setting.
    bool setPaperSize(int code);
    bool setOrientation(int code);

    // The printable area in twips.
    int pageWidth() const;
    int pageHeight() const;

    // The font of text output. An empty name or a size that is not above 0 is
    // refused (false) and the font keeps its value.
    bool setFontName(const QString& name);
    bool setFontSize(double points);
    void setFontBold(bool bold);
    // The printer's own font, which text output starts with.
    void resetFont();
    const QFont& font() const { return m_font; }

    double currentX() const { return m_currentX; }
    double currentY() const { return m_currentY; }
    void setCurrentX(double twips) { m_currentX = twips; }
    void setCurrentY(double twips) { m_currentY = twips; }

    // Prints the text as one line at the current position; the position moves
    // to the start of the next line.
    void printLine(const QString& text);

    // The page of the open job, or the measuring surface before the job.
    QPainter& painter();

    // Starts the job. The PDF file printer first asks for the file's name:
    // false when the user gives none, and no job exists. Throws PrintError
    // when the printer cannot start the job.
    bool beginDocument(const QString& documentName);
    bool hasJob() const;
    // Throw PrintError when the printer fails.
    void newPage();
    // Ends the document and sends it to the printer. A system printer's job
    // goes to the print service on a thread of its own while the window's
    // events go on; throws PrintNotTaken when the service does not take it,
    // PrintError when the PDF file cannot be written. Gives what the user
    // must still be told of a job that was taken: that it waits in the queue
    // of a paused printer; empty when it is on its way.
    QString endDocument();

private:
    double lineHeight() const;  // of the current font, in twips
    void abandonJob();

    bool isPdfFilePrinter() const { return m_pdfOutput != nullptr; }
    QString sendToPrintService();

    QString m_deviceName;
    QStringList m_offeredMedia;
    QString m_media;     // the standard name of the paper size set
    QString m_jobName;
    // The PDF file printer's file, or a system printer's document in memory.
    std::unique_ptr<QFile> m_pdfOutput;
    std::unique_ptr<QBuffer> m_jobDocument;
    std::unique_ptr<QPdfWriter> m_pdfWriter;
    QImage m_measuringSurface;
    std::unique_ptr<QPainter> m_measuringPainter;
    std::unique_ptr<QPainter> m_jobPainter;
    // Removes the part file of a PDF job and forgets the job's file, which
    // it answers.
    QString takePdfFile();

    QString m_pdfFile;  // the file a PDF job is for
    // The file it writes, put in the target's place at the end.
    std::unique_ptr<files::PartFile> m_pdfPart;
    QFont m_font;
    double m_currentX = 0;
    double m_currentY = 0;
};

}  // namespace print
