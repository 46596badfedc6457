#pragma once

#include "appraisal/workplan/DescriptorChoice.h"
#include "appraisal/workplan/WorkplanEducator.h"

#include <vector>

namespace grid {
class GridSheet;
}

// The descriptor choice sheet on a grid: 6 columns; header rows 1 to 7, the
// hidden template row 8, one row per rated item from row 9 on with its
// "Yes"/"No" choice, and a hidden closing row that always stays last.
namespace workplan::descriptors {

inline constexpr int KeyCol = 4;
inline constexpr int StatusCol = 6;

void Setup(grid::GridSheet& grid, const QString& printJobName);
void Reset(grid::GridSheet& grid);
void WriteHeader(grid::GridSheet& grid, const PlanHeader& header);
void BuildRows(grid::GridSheet& grid, const DescriptorStandard& standard);
// Writes the statuses into the item rows, in row order.
void Fill(grid::GridSheet& grid, const std::vector<QString>& statuses);
std::vector<qint64> ItemKeys(const grid::GridSheet& grid);
std::vector<QString> Statuses(const grid::GridSheet& grid);

}  // namespace workplan::descriptors
