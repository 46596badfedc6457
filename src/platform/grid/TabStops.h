#pragma once

#include <functional>
#include <optional>

namespace grid {

class SheetData;

struct CellPlace {
    int col = 0;
    int row = 0;

    bool operator==(const CellPlace&) const = default;
};

// Where Tab (forward) or Shift+Tab goes from the cell (col, row; 0 for no
// cell) of a protected sheet: the next cell the user may change, as
// mayChange tells, that shows, reading the sheet row by row from left to
// right and going round from its end to its start. Joined cells are one
// stop, at their first cell. nullopt when no cell of the sheet is one.
std::optional<CellPlace> NextTabStop(const SheetData& sheet, int col, int row, bool forward,
                                     const std::function<bool(int col, int row)>& mayChange);

}  // namespace grid
