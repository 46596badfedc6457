#pragma once

#include "platform/grid/GridParts.h"
#include "platform/ready/ReadyPool.h"

namespace grid {

// The grids' parts, built ahead: a sheet takes its view, model and delegate
// from here.
ready::Pool<GridParts>& readyGridParts();

}  // namespace grid
