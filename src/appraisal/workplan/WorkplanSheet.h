#pragma once

#include "appraisal/paging/StandardSheet.h"
#include "appraisal/standards/StandardRows.h"
#include "appraisal/workplan/SavedWorkplan.h"
#include "appraisal/workplan/WorkplanEducator.h"

#include <vector>

namespace grid {
class GridSheet;
}

// The work plan sheet on a grid: 10 columns; header rows 1 to 7, the hidden
// template row 8, one row per rated item from row 9 on, and a closing row
// that always stays last. Each heading's block joins its heading and its
// four plan texts (columns 7 to 10) into one cell each.
namespace workplan::sheet {

inline constexpr int KeyCol = 3;
inline constexpr int KeyActivityCol = 4;
inline constexpr int ActivityCol = 5;
inline constexpr int TargetsCol = 7;


// Lays the sheet out once per opening of the window.
void Setup(grid::GridSheet& grid, const QString& printJobName);
// Back to the fixed rows: the title emptied, the item rows removed.
void Reset(grid::GridSheet& grid);
void WriteHeader(grid::GridSheet& grid, const PlanHeader& header);
// The standard's texts and one row per rated item; lockActivities locks and
// greys the activity columns of every item row.
void BuildRows(grid::GridSheet& grid, const standards::StandardSheet& standard, bool lockActivities);
// Writes the entries into the item rows, in row order.
void Fill(grid::GridSheet& grid, const std::vector<WorkplanEntry>& entries);
// The item rows' keys (0 where a row holds none) and entries, each row's
// own cells.
std::vector<qint64> ItemKeys(const grid::GridSheet& grid);
std::vector<WorkplanEntry> Entries(const grid::GridSheet& grid);
// Column 7 takes what the grid's width leaves, at least 1,000 twips; a
// sheet then wider than the grid scrolls across.
void FitTargetsColumn(grid::GridSheet& grid, int gridWidthTwips);

}  // namespace workplan::sheet
