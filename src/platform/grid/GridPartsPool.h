#pragma once

#include "platform/grid/GridParts.h"

#include <memory>

class QWidget;

namespace grid {

// Grid parts built ahead, one at a time while the program waits for the
// user. A table view with its headers is the costliest thing a window builds,
// so a window whose grids find their parts ready opens in a fraction of the
// time. Parts are handed out only once, never recycled: a sheet always starts
// from parts nobody has used.
class GridPartsPool {
public:
    // Parts for a new sheet, moved under owner: ready ones when there are
    // any, else built now. Either way a replacement is built once the program
    // is idle.
    static std::unique_ptr<GridParts> take(QWidget* owner);
    // Starts building parts ahead, so that the first window finds them ready.
    static void prepare();
    static int readyCount();
    // How many parts the pool keeps ready; 0 builds every sheet's parts when
    // it is made.
    static int targetCount();
    static void setTargetCount(int count);
};

}  // namespace grid
