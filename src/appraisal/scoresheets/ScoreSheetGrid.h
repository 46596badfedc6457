#pragma once

#include "appraisal/scoresheets/EducatorHeaderSheet.h"
#include "appraisal/scoresheets/ScoreSheetQueries.h"
#include "appraisal/scoresheets/ScoreSheetRules.h"

#include <vector>

namespace grid {
class GridSheet;
}

namespace scoresheets {

// The grid of a composite score sheet: its design, the standard rows grown
// from the template row, and what the load writes into it and the save reads
// back. Every figure below the standards is the grid's own formula.

// The answer cell of sheet 4: the principal's "Yes" or "No", the one cell of
// any sheet that takes input.
inline constexpr int AnswerCol = MaxCol;

// The sheet's educator header: name, persal number, post level as stored,
// year, the values of the right column across to the sheet's last column.
EducatorHeaderDesign ScoreSheetHeader(const ScoreSheetShape& shape);

// Sets the grid up with the sheet's design: header, headings, the template
// row 4 (which holds standard 1) and the fixed rows below it.
void BuildScoreSheetDesign(grid::GridSheet& grid, const ScoreSheetShape& shape);

// Gives each of standards 2 to n a copy of the template row, moving the fixed
// rows below them down with their content, and writes the sheet's total
// label into its row.
void GrowStandardRows(grid::GridSheet& grid, const ScoreSheetShape& shape);

// The formula cells into the grid, which computes them.
void PlaceFormulas(grid::GridSheet& grid, const std::vector<FormulaCell>& cells);

// Each standard into the row of its number, its row tall enough for its text.
void PlaceStandards(grid::GridSheet& grid, const ScoreSheetShape& shape, const std::vector<SheetStandard>& standards);

// The final scores that have a row on the sheet into their score cells.
void PlaceScores(grid::GridSheet& grid, const ScoreSheetShape& shape,
                 const std::vector<scoring::StandardFinalScore>& scores);

// The standard rows as the sheet shows them: the standard of column A and
// the score of column D; on sheet 4 standard 1 has its weighted value.
std::vector<SheetScoreRow> ShownScoreRows(const grid::GridSheet& grid, const ScoreSheetShape& shape);

}  // namespace scoresheets
