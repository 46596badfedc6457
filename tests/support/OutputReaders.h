#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// Independent readers of what the programs write, so that a test checks the
// file itself and not our own idea of it.

// The text of each page of a PDF file, laid out as on the page (pdftotext).
QStringList pdfPageTexts(const QString& pdfFile);

// Each word of a PDF page with its box, in points from the top left (pdftotext -bbox).
struct PdfWord {
    QString text;
    double xMin, yMin, xMax, yMax;
    double pageWidth, pageHeight;
};
QList<PdfWord> pdfWords(const QString& pdfFile, int page);

// The font names a PDF file uses (pdffonts).
QStringList pdfFontNames(const QString& pdfFile);

// An .xls workbook as xlrd reads it: {"sheets": [{"name", "rows": [[{"type", "value"}]]}]};
// type is xlrd's cell type name ("text", "number", "empty", ...). An empty
// object when xlrd cannot read the file.
QJsonObject readWorkbook(const QString& xlsFile);
