#pragma once

#include "platform/grid/GridSheet.h"

#include <QString>

// What a user's edit of a cell does to a window: the cell takes the new text,
// then the grid tells its window of the change, as it does for typed text.
inline void UserEditsCell(grid::GridSheet& grid, int col, int row, const QString& text)
{
    grid.SetCellText(col, row, text);
    Q_EMIT grid.Change(col, row);
}
