#pragma once

#include "platform/grid/SheetData.h"
#include "platform/grid/SheetOptions.h"

#include <memory>

class QWidget;

namespace grid {

class CellDelegate;
class GridView;
class SheetModel;

// A sheet's data with the model, view and delegate that show it, built and
// set up together. The model and view are children of the widget they were
// built for until a sheet adopts them.
struct GridParts {
    SheetData data;
    SheetOptions options;
    SheetModel* model = nullptr;
    GridView* view = nullptr;
    CellDelegate* delegate = nullptr;
};

std::unique_ptr<GridParts> buildGridParts(QWidget* parent);

}  // namespace grid
