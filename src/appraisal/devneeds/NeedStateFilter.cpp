/*
 * Walks a needs sheet block by block, starting at the layout's first block row and stepping one
 * block's height each time. For each block it reads the state from the marker cell and hides or
 * shows every row of the block to match that state's legend tick.
 */
#include "appraisal/devneeds/NeedStateFilter.h"

#include "platform/grid/GridSheet.h"

namespace devneeds {

void FilterBlocksByState(grid::GridSheet& grid, const NeedBlockLayout& layout, const std::array<bool, 3>& ticked)
{
    const int rowCount = grid.RowCount();
    // Rows count from 1, since the loop runs up to RowCount. A last block cut short by the row
    // count is still visited, and its inner loop stops at RowCount.
    for (int row = layout.firstBlockRow(); row <= rowCount; row += layout.rowsPerBlock) {
        const NeedState state = StateOfMarker(grid.GetCellText(MarkerCol, row));
        if (state == NeedState::Other)
            continue;
        // LegendIndex places the state in the ticked array, for example New at the index of the
        // green box.
        const bool hidden = !ticked[LegendIndex(state)];
        for (int blockRow = row; blockRow <= layout.lastRowOfBlockAt(row) && blockRow <= rowCount; ++blockRow)
            grid.setRowHidden(blockRow, hidden);
    }
}

}  // namespace devneeds
