#pragma once

class QString;

namespace grid {
class GridSheet;
}

// The options every sheet of a per-educator or school window shares: it
// prints in colour as a whole sheet under the window's job name, is edited
// in place where its cells are unlocked, measures in twips and lets Tab walk
// its cells. scrollBars: 2 vertical only, 3 both.
void ApplyEditedSheetOptions(grid::GridSheet& grid, const QString& printJobName, int scrollBars);
