#pragma once

#include "appraisal/devneeds/EducatorScoreSummary.h"
#include "appraisal/devneeds/ScoreSummaryLayout.h"

#include <QString>

#include <vector>

namespace grid {
class GridSheet;
}

namespace devneeds {

// Draws the fixed design of a score summary onto an empty grid: 8 rows, the
// labels, the standard groups with their item letters and the totals per
// standard (grid formulas over the scores row), every cell locked.
void BuildSummaryGrid(grid::GridSheet& grid, const SummaryLayout& layout);

// Writes the educator's row 1 (name, persal number, post level as stored and,
// where the layout shows it, the year) and clears the subjects text.
void WriteSummaryHeader(grid::GridSheet& grid, const SummaryLayout& layout, const SummaryEducator& educator,
                        const QString& year);

// Writes the subjects text; a non-empty text fits its row's height.
void WriteSummarySubjects(grid::GridSheet& grid, const QString& subjects);

// Places each score in the column of its rank within its standard's group:
// the standard header, the item number and the score. An item beyond its
// group's width has no column and is left out; the item columns then widen
// where their numbers need more room. False, with the scores before it
// placed, when a standard has no group in the layout.
bool PlaceSummaryScores(grid::GridSheet& grid, const SummaryLayout& layout, const std::vector<SummaryScore>& scores);

// Fits the subjects row to its text.
void FitSubjectsRow(grid::GridSheet& grid);

}  // namespace devneeds
