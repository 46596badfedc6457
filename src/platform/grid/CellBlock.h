#pragma once

#include "platform/grid/GridSheet.h"

namespace grid {

// Addresses a block of cells for the cell settings that follow (block mode
// on, cursor at the first cell, block end at the last), and switches block
// mode off again when it goes out of scope.
//
//   {
//       grid::CellBlock cells(sheet, 7, 9, 10, 12);
//       cells->setCellLocked(false);
//   }
class CellBlock {
public:
    CellBlock(GridSheet& grid, int col, int row, int col2, int row2) : m_grid(grid)
    {
        grid.setCursorCol(col);
        grid.setCursorRow(row);
        grid.setBlockEndCol(col2);
        grid.setBlockEndRow(row2);
        grid.setBlockMode(true);
    }
    ~CellBlock() { m_grid.setBlockMode(false); }
    CellBlock(const CellBlock&) = delete;
    CellBlock& operator=(const CellBlock&) = delete;

    GridSheet* operator->() { return &m_grid; }

private:
    GridSheet& m_grid;
};

// One setting for every cell of a block, in one call.
inline void SetBlockBackColour(GridSheet& grid, int col, int row, int col2, int row2, const QColor& colour)
{
    CellBlock cells(grid, col, row, col2, row2);
    cells->setCellBackColour(colour);
}
inline void SetBlockHAlign(GridSheet& grid, int col, int row, int col2, int row2, int align)
{
    CellBlock cells(grid, col, row, col2, row2);
    cells->setCellHAlign(align);
}

}  // namespace grid
