#pragma once

#include <QString>

namespace grid {

class SheetData;

// How a header without text of its own is labelled.
namespace HeaderMode {
inline constexpr int Blank = 0;
inline constexpr int Letters = 1;  // A, B, ..., Z, AA, ...
inline constexpr int Numbers = 2;
}  // namespace HeaderMode

// The text a header cell shows: its own text, else the label its mode gives;
// a column heading written as empty text stays blank.
// Row 0 holds the column headers (col >= 1), column 0 the row headers.
QString headerText(const SheetData& sheet, int col, int row, int colHeaderMode, int rowHeaderMode);

// "A" for 1, "Z" for 26, "AA" for 27.
QString columnLetters(int col);

}  // namespace grid
