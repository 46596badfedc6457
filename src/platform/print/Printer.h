#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include <memory>

class QFile;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;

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
class Printer {
public:
    // The process-wide current printer.
    Printer();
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
    void endDocument();

private:
    double lineHeight() const;  // of the current font, in twips
    void abandonJob();

    QString m_deviceName;
    // A system printer, or the PDF file printer's writer and its file.
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QFile> m_pdfOutput;
    std::unique_ptr<QPdfWriter> m_pdfWriter;
    QPagedPaintDevice* m_device = nullptr;  // whichever of the two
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
