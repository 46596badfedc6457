#pragma once

#include "appraisal/paging/StandardSheetRows.h"

#include <QString>

#include <vector>

namespace grid {
class GridSheet;
}

// The grid work that every paged-standard sheet shares, on the rows that
// StandardSheetRows.h sets out.
namespace appraisal::standardsheet {

// The sheet options every such sheet takes: colCount x FixedRows cells,
// no header row or column, printed in colour, whole, without grid lines,
// protected, with the scroll bars given (2 vertical, 3 both), Tab from cell
// to cell; every cell a locked one-line text of up to 60 characters in
// Arial 8.25.
void SetUpSheet(grid::GridSheet& grid, int colCount, const QString& printJobName, int scrollBars);

// The standard's title (A2), its levels of performance (E6) and the list of
// its headings (E4); rows 2 to 5 grow to show their texts whole.
void WriteStandardTexts(grid::GridSheet& grid, const QString& title, const QString& levelsOfPerformance,
                        const QString& headingList);

// Back to the fixed rows: the item rows go, the last row moves up to row 9.
void CutToFixedRows(grid::GridSheet& grid);

// Adds one item row before the last row, as a copy of the template row with
// every cell setting, and gives its number.
int AppendItemRow(grid::GridSheet& grid);

int LastItemRow(const grid::GridSheet& grid);

// The number in col of each item row, 0 where it holds none.
std::vector<qint64> ItemKeys(const grid::GridSheet& grid, int col);

}  // namespace appraisal::standardsheet
