#pragma once

#include "support/XlrdReadBack.h"

namespace grid {
class GridSheet;
}

// Checks a workbook exported from `grid` with its column headers as the
// first row against the grid itself: the workbook joins exactly the cells
// the window joins, and every row and column has the size it has on screen,
// hidden ones hidden.
void ExpectGridLayout(const grid::GridSheet& grid, const ReadBook& book);
