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

// How a cell looks, apart from its value.
struct ReadLook {
    QString numberFormat;  // the format code, "General" when none is set
    QString fill;          // "#rrggbb" of a solid fill; empty when none

    bool operator==(const ReadLook&) const = default;
};
void PrintTo(const ReadLook& look, std::ostream* out);

// A border line: its style as the file numbers it (0 none, 1 thin, 3
// dashed, 4 dotted, ...) and its colour, "#rrggbb"; no colour without a line.
struct ReadBorder {
    int line = 0;
    QString colour;

    bool operator==(const ReadBorder&) const = default;
};
void PrintTo(const ReadBorder& border, std::ostream* out);

// Where a cell's text sits and the borders it draws.
struct ReadLayout {
    int across = 0;  // 0 general, 1 left, 2 centred, 3 right
    int down = 2;    // 0 top, 1 centred, 2 bottom
    bool wrap = false;
    ReadBorder left, right, top, bottom;

    bool operator==(const ReadLayout&) const = default;
};
void PrintTo(const ReadLayout& layout, std::ostream* out);

struct ReadFont {
    QString name;
    int height = 0;  // twips
    bool italic = false;
    QString colour;  // "#rrggbb"; empty: automatic

    bool operator==(const ReadFont&) const = default;
};
void PrintTo(const ReadFont& font, std::ostream* out);

// Merged cells, first and last row and column.
struct ReadMerge {
    int row = 0;
    int lastRow = 0;
    int col = 0;
    int lastCol = 0;

    bool operator==(const ReadMerge&) const = default;
};
void PrintTo(const ReadMerge& merge, std::ostream* out);

struct ReadRow {
    int height = 0;  // twips
    bool hidden = false;
    bool ownHeight = false;  // the height is the row's own, not the default

    bool operator==(const ReadRow&) const = default;
};
void PrintTo(const ReadRow& row, std::ostream* out);

struct ReadBook {
    QStringList sheetNames;
    QList<ReadCell> cells;    // row by row, empty cells left out
    QMap<int, int> widths;    // column -> width in 1/256 of a character
    QMap<std::pair<int, int>, ReadLook> looks;  // (row, column) -> look, for every cell of `cells`
    QMap<std::pair<int, int>, ReadLayout> layouts;  // the same for alignment and borders
    QMap<std::pair<int, int>, ReadFont> fonts;
    QMap<int, ReadRow> rows;  // the rows the file describes
    QList<int> hiddenColumns;
    QList<ReadMerge> merges;
    int xfCount = 0;    // the file's cell formats, built-in ones included
    int fontCount = 0;

    ReadLook lookAt(int row, int col) const { return looks.value({row, col}); }
    ReadLayout layoutAt(int row, int col) const { return layouts.value({row, col}); }
    ReadFont fontAt(int row, int col) const { return fonts.value({row, col}); }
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
ReadLayout placed(int across, int down, bool wrap = false, const ReadBorder& left = {}, const ReadBorder& right = {},
                  const ReadBorder& top = {}, const ReadBorder& bottom = {});
