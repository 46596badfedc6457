#include "platform/grid/ReadyGridParts.h"

#include "platform/grid/GridView.h"
#include "platform/grid/SheetModel.h"

namespace grid {

namespace {

// Enough for the windows with the most grids; more would only hold memory.
constexpr int ReadyCount = 6;

}  // namespace

ready::Pool<GridParts>& readyGridParts()
{
    static ready::Pool<GridParts> pool(
        {
            .build = buildGridParts,
            .adopt =
                [](GridParts& parts, QWidget* owner) {
                    parts.model->setParent(owner);
                    parts.view->setParent(owner);
                },
            .discard =
                [](GridParts& parts) {
                    delete parts.view;
                    delete parts.model;
                },
        },
        ReadyCount);
    return pool;
}

}  // namespace grid
