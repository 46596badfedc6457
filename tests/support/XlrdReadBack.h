#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <ostream>

// A workbook as python3-xlrd, a reader independent of ours, sees it.
struct ReadCell {
    enum class Kind { Text, Number, Error, Blank };
    int row = 0;
    int col = 0;
    Kind kind = Kind::Text;
    QString text;       // Text
    double number = 0;  // Number; the error code for Error
    bool bold = false;
    int rotation = 0;  // degrees: 1 to 90 anticlockwise, 91 to 180 clockwise

    bool operator==(const ReadCell&) const = default;
};
void PrintTo(const ReadCell& cell, std::ostream* out);

struct ReadBook {
    QStringList sheetNames;
    QList<ReadCell> cells;    // row by row, empty cells left out
    QMap<int, int> widths;    // column -> width in 1/256 of a character
};

// Reads the workbook at `path`. Any failure of the reader, and any warning it
// prints about the file's structure, fails the calling test; `*book` is
// filled only on success.
void readWithXlrd(const QString& path, ReadBook* book);

// The first cell that shows `text`: a text cell holding it, or a number cell
// whose number is written so; null when the workbook has none.
const ReadCell* findCell(const ReadBook& book, const QString& text);

// Shorthands for expected cells.
ReadCell textCell(int row, int col, const QString& text, bool bold = false);
ReadCell numberCell(int row, int col, double number, bool bold = false);
