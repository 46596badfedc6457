/*
 * Sets each shared option on the given sheet; only the job name and scroll bars differ between
 * callers.
 */
#include "common/EditedSheetOptions.h"

#include "platform/grid/GridSheet.h"

#include <QString>

void ApplyEditedSheetOptions(grid::GridSheet& grid, const QString& printJobName, int scrollBars)
{
    grid.setPrintInColour(true);
    grid.setPrintUsedAreaOnly(false);
    grid.setPrintJobName(printJobName);
    grid.setProtect(true);
    grid.setEditModeFlag(true);
    grid.setScrollBars(scrollBars);
    grid.setTabMovesCell(true);
}
