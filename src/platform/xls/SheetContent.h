#pragma once

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace xls {

// The size of a BIFF8 sheet.
inline constexpr int MaxRows = 65536;
inline constexpr int MaxColumns = 256;
// The most characters a BIFF8 text cell holds.
inline constexpr int MaxTextLength = 32767;

// Where a cell's text sits across the cell. General: text to the left,
// numbers to the right.
enum class Across : quint8 { General = 0, Left = 1, Centre = 2, Right = 3 };
// Where it sits down the cell.
enum class Down : quint8 { Top = 0, Centre = 1, Bottom = 2 };

// A border's line, numbered as the file stores it.
enum class Line : quint8 { None = 0, Thin = 1, Medium = 2, Dashed = 3, Dotted = 4, Thick = 5, Hair = 7, DashDot = 9,
                           DashDotDot = 11 };

struct Border {
    Line line = Line::None;
    quint32 colour = 0;  // 0xRRGGBB

    bool operator==(const Border&) const = default;
};

struct Borders {
    Border left;
    Border right;
    Border top;
    Border bottom;

    bool any() const
    {
        return left.line != Line::None || right.line != Line::None || top.line != Line::None
               || bottom.line != Line::None;
    }
    bool operator==(const Borders&) const = default;
};

struct Font {
    QString name = QStringLiteral("Arial");
    int heightTwips = 200;  // 10 pt
    bool bold = false;
    bool italic = false;
    std::optional<quint32> colour;  // 0xRRGGBB; none: the reader's own text colour

    bool operator==(const Font&) const = default;
};

// Everything about a cell apart from its value. The default look is the
// sheet's own: 10 pt Arial, General format and alignment, no borders, no fill.
struct Look {
    Font font;
    QString numberFormat;  // how a number shows, as a spreadsheet format code; empty: General
    Across across = Across::General;
    Down down = Down::Bottom;
    bool wrap = false;    // long text runs on over as many lines as the cell's width takes
    bool upward = false;  // text turned 90 degrees anticlockwise
    std::optional<quint32> background;  // solid fill, 0xRRGGBB; none: the sheet's own
    Borders borders;

    bool operator==(const Look&) const = default;
};

struct Cell {
    enum class Kind : quint8 { Empty, Text, Number };
    Kind kind = Kind::Empty;
    quint32 look = 0;  // index into SheetContent::looks; 0: the default look
    double number = 0;
    QString text;
};

// Cells keyed by row * MaxColumns + column, so the map runs in the row-major
// order the cell records need.
using CellMap = std::map<quint32, Cell>;

inline quint32 cellKey(int row, int column) { return static_cast<quint32>(row) * MaxColumns + static_cast<quint32>(column); }
inline int rowOf(quint32 key) { return static_cast<int>(key / MaxColumns); }
inline int columnOf(quint32 key) { return static_cast<int>(key % MaxColumns); }

// A row's own height and visibility; rows without one take the sheet's default.
struct RowLook {
    int heightTwips = -1;  // -1: the default height
    bool hidden = false;
};

// Cells joined into one, which shows the first cell's value and look.
struct MergedArea {
    int row = 0;
    int column = 0;
    int lastRow = 0;
    int lastColumn = 0;
};

// One worksheet as it is written: its name, its cells and the distinct looks
// they point to, its column widths (in 1/256 of a character, keyed by
// column), the rows that look different and the merged areas.
struct SheetContent {
    QString name;
    CellMap cells;
    std::vector<Look> looks = std::vector<Look>(1);
    std::map<int, int> columnWidths;
    std::map<int, RowLook> rows;
    std::vector<MergedArea> merges;
};

}  // namespace xls
