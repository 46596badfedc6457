#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// A PDF file as poppler's tools, readers independent of ours, see it.

// The text of each page of a PDF file, laid out as on the page (pdftotext).
QStringList pdfPageTexts(const QString& pdfFile);

// Each word of a PDF page with its box, in points from the top left (pdftotext -bbox).
struct PdfWord {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    double pageWidth = 0, pageHeight = 0;
};
QList<PdfWord> pdfWords(const QString& pdfFile, int page);

// The font names a PDF file uses (pdffonts).
QStringList pdfFontNames(const QString& pdfFile);

// The first page of a PDF file rendered at `dpi` dots per inch (pdftoppm);
// a null image when it cannot be rendered.
QImage pdfPageImage(const QString& pdfFile, int dpi);
// Page `page` (from 1) of a PDF file, rendered the same way.
QImage pdfPageImage(const QString& pdfFile, int dpi, int page);

// The part `area` (in pixels) of the first page rendered at `dpi`: a strip
// of a page rendered fine, without the whole page's image.
QImage pdfPageArea(const QString& pdfFile, int dpi, const QRect& area);

// The x of the right-most pixel column of the image whose dark pixels run
// unbroken over at least `length` rows: the right-most vertical line drawn.
// -1 when there is none.
int rightmostVerticalLine(const QImage& image, int length);
