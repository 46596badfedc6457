#pragma once

#include "appraisal/devneeds/NeedBlockLayout.h"

#include <array>

namespace grid {
class GridSheet;
}

namespace devneeds {

// Shows the need blocks of the legend states that are ticked and hides those
// of the states that are not; ticked is indexed as the legend boxes. A block
// with any other marker keeps its visibility. Visibility only: the texts stay.
void FilterBlocksByState(grid::GridSheet& grid, const NeedBlockLayout& layout, const std::array<bool, 3>& ticked);

}  // namespace devneeds
