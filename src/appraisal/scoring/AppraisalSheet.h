#pragma once

#include "appraisal/scoring/AppraisalVariant.h"
#include "appraisal/scoring/AppraisalHeader.h"
#include "appraisal/scoring/SavedScores.h"
#include "appraisal/standards/StandardRows.h"

namespace grid {
class GridSheet;
}

namespace scoring {

// The appraisal sheet on a grid: 14 columns A to N; header rows 1 to 7, the
// hidden template row 8, one row per rated item from row 9 on, and the
// "TOTAL SCORES" row always last.
namespace sheet {

inline constexpr int KeyCol = 3;
inline constexpr int DescriptorCol = 4;
inline constexpr int MidYearCommentCol = 10;
inline constexpr int AnnualCommentCol = 12;
inline constexpr int TemplateRow = 8;

// Lays the sheet out once per opening of a window.
void Setup(grid::GridSheet& grid, const AppraisalVariant& variant);
// Back to the fixed rows: the title and header values emptied, the item
// rows removed.
void Reset(grid::GridSheet& grid);
// Row 1's values.
void WriteHeader(grid::GridSheet& grid, const AppraisalVariant& variant, const AppraisalHeader& header, qint64 dataYear);
// The standard's texts and one row per rated item, each block of a heading
// with its heading and comment cells joined; lockScores locks and greys the
// score cells of every item row.
void BuildRows(grid::GridSheet& grid, const standards::StandardSheet& standard, bool lockScores);
// Writes the entries into the item rows, in row order.
void Fill(grid::GridSheet& grid, const std::vector<ItemEntries>& entries);
// A score cell keeps its last accepted score, to go back to when an entry
// is refused.
void AcceptScore(grid::GridSheet& grid, int col, int row, const QString& score);
QString AcceptedScore(grid::GridSheet& grid, int col, int row);
// The item rows' keys and entries; a row's comments are those of its block.
std::vector<qint64> ItemKeys(const grid::GridSheet& grid);
std::vector<ItemEntries> Entries(const grid::GridSheet& grid);
// Writes the total of the annual scores into the total row.
void UpdateTotal(grid::GridSheet& grid);

}  // namespace sheet
}  // namespace scoring
