#pragma once

#include <QString>

#include <map>
#include <optional>

namespace xls {

// The size of a BIFF8 sheet.
inline constexpr int MaxRows = 65536;
inline constexpr int MaxColumns = 256;
// The most characters a BIFF8 text cell holds.
inline constexpr int MaxTextLength = 32767;

struct Cell {
    enum class Kind : quint8 { Empty, Text, Number };
    Kind kind = Kind::Empty;
    bool bold = false;
    bool upward = false;  // text turned 90 degrees anticlockwise
    QString numberFormat;  // how a number shows, as a spreadsheet format code; empty: General
    std::optional<quint32> background;  // solid fill, 0xRRGGBB; none: the sheet's own
    double number = 0;
    QString text;

    bool hasLook() const { return bold || upward || !numberFormat.isEmpty() || background.has_value(); }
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

// One worksheet as it is written: its name, its cells, its column widths
// (in characters, keyed by column) and the rows that look different.
struct SheetContent {
    QString name;
    CellMap cells;
    std::map<int, int> columnWidths;
    std::map<int, RowLook> rows;
};

}  // namespace xls
