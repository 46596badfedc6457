#pragma once

namespace grid {

// An inclusive block of cells.
struct CellRange {
    int col = 0;
    int row = 0;
    int col2 = 0;
    int row2 = 0;

    bool contains(int c, int r) const { return c >= col && c <= col2 && r >= row && r <= row2; }
};

}  // namespace grid
