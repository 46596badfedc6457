/*
 * Reads PDF files through poppler's command-line tools. Each tool runs as a child process, and its
 * standard output is parsed: pdftotext for page text and word boxes, pdffonts for font names, and
 * pdftoppm for PNG renders decoded into QImage. Every reader goes through run, so a tool that
 * fails, exits non-zero or takes over a minute yields empty text, no words, no fonts or a null
 * image. rightmostVerticalLine works on any image, such as one from pdfPageImage or pdfPageArea.
 */
#include "support/PdfReadBack.h"

#include <QProcess>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {
// Waits up to 60000 ms. A timeout or a non-zero exit code gives an empty array, so callers never
// parse partial output.
QByteArray run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}
}  // namespace

QStringList pdfPageTexts(const QString& pdfFile)
{
    // -layout keeps columns in place, the output name "-" sends the text to standard output, and a
    // form feed separates pages.
    QStringList pages = QString::fromUtf8(run(u"pdftotext"_s, {u"-layout"_s, pdfFile, u"-"_s}))
                            .split(QLatin1Char('\f'));
    // Three pages split into four parts, the last one empty, and dropping it leaves three. Empty
    // output splits into a single empty part, which is also dropped, giving no pages.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();  // pdftotext ends every page with a form feed
    return pages;
}

QList<PdfWord> pdfWords(const QString& pdfFile, int page)
{
    const QString number = QString::number(page);
    // -bbox writes markup with a page element carrying width and height, followed by one word
    // element per word with its box. -f and -l limit the output to a single page.
    QXmlStreamReader xml(run(u"pdftotext"_s, {u"-bbox"_s, u"-f"_s, number, u"-l"_s, number, pdfFile, u"-"_s}));
    QList<PdfWord> words;
    // The page size stays 0 until a page element is read, and each word takes the size of the
    // latest one.
    double width = 0;
    double height = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = xml.attributes();
        if (xml.name() == u"page"_s) {
            width = attributes.value(u"width"_s).toDouble();
            height = attributes.value(u"height"_s).toDouble();
        } else if (xml.name() == u"word"_s) {
            PdfWord word{QString(), attributes.value(u"xMin"_s).toDouble(), attributes.value(u"yMin"_s).toDouble(),
                         attributes.value(u"xMax"_s).toDouble(), attributes.value(u"yMax"_s).toDouble(), width,
                         height};
            // readElementText also consumes the word's end tag, so the loop resumes after the
            // word.
            word.text = xml.readElementText();
            words.append(word);
        }
    }
    return words;
}

QStringList pdfFontNames(const QString& pdfFile)
{
    // Lines after the two heading lines; the name is the first column, behind
    // a subset tag such as "ABCDEF+".
    const QStringList lines = QString::fromUtf8(run(u"pdffonts"_s, {pdfFile})).split(QLatin1Char('\n'));
    QStringList names;
    // Starting at 2 skips the heading line and the line of dashes. The empty last line after the
    // final newline gives an empty name and is skipped.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QString name = lines[i].section(QLatin1Char(' '), 0, 0);
        if (!name.isEmpty())
            names.append(name.section(QLatin1Char('+'), -1));
    }
    return names;
}

QImage pdfPageImage(const QString& pdfFile, int dpi)
{
    return pdfPageImage(pdfFile, dpi, 1);
}

QImage pdfPageArea(const QString& pdfFile, int dpi, const QRect& area)
{
    // -x, -y, -W and -H crop the render to area, in pixels at this dpi.
    return QImage::fromData(run(u"pdftoppm"_s, {u"-r"_s, QString::number(dpi), u"-x"_s, QString::number(area.x()),
                                                u"-y"_s, QString::number(area.y()), u"-W"_s,
                                                QString::number(area.width()), u"-H"_s,
                                                QString::number(area.height()), u"-png"_s, u"-singlefile"_s, pdfFile}),
                            "PNG");
}

QImage pdfPageImage(const QString& pdfFile, int dpi, int page)
{
    // Without an output name pdftoppm writes the image to its standard output.
    const QString number = QString::number(page);
    return QImage::fromData(run(u"pdftoppm"_s, {u"-r"_s, QString::number(dpi), u"-f"_s, number, u"-l"_s, number,
                                                u"-png"_s, u"-singlefile"_s, pdfFile}),
                            "PNG");
}

int rightmostVerticalLine(const QImage& image, int length)
{
    // Columns are scanned from the right, each from top to bottom, counting consecutive pixels
    // whose lightness (0–255) is below 160; a lighter pixel resets the count. With length 3 and
    // dark rows 0, 1, 3, 4 and 5, the count reaches 3 at row 5 and that column is returned.
    for (int x = image.width() - 1; x >= 0; --x) {
        int run = 0;
        for (int y = 0; y < image.height(); ++y) {
            run = image.pixelColor(x, y).lightness() < 160 ? run + 1 : 0;
            if (run >= length)
                return x;
        }
    }
    return -1;
}
