#pragma once

#include <QString>

#include <vector>

class QWidget;

namespace grid {
class GridSheet;
}

// What the user can see of a sheet, or bring into sight with its scroll
// bars, as the window shows it now: the part of the sheet's viewport that
// the frames around it and the window leave in sight, moved as far as each
// scroll bar that the user sees goes. A scroll bar hidden (turned off, not
// needed by the sheet itself, or cut away by a frame) moves nothing.

// Whether the cell (a merged cell's first cell, with the columns it spans)
// can be seen whole across. A cell of a hidden column needs no room; one of
// no width is never seen.
bool CellInReach(const grid::GridSheet& sheet, int col, int row);

// The designed columns (not hidden) of the window's shown sheets that the
// user can neither see nor scroll to: each as "gridName column N", or
// "gridName column N has no width" for one that opened at width 0. Empty
// when the user can see or scroll to every column.
std::vector<QString> ColumnsOutOfReach(const QWidget& window);

// Whether the user can see or scroll to the top and the foot of the
// sheet's shown rows.
bool RowsInReach(const grid::GridSheet& sheet);
