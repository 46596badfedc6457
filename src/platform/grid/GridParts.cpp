/*
 * Builds a sheet's model, view and delegate, and wires them together. The model and delegate are
 * both given the parts' own data and options, and the view is given a pixel-per-pixel scrolling
 * style, no grid lines, wrapping and no eliding.
 */
#include "platform/grid/GridParts.h"

#include "platform/grid/CellDelegate.h"
#include "platform/grid/CellText.h"
#include "platform/grid/GridView.h"
#include "platform/grid/ScrollBarStyle.h"
#include "platform/grid/SheetModel.h"

#include <QHeaderView>
#include <QScrollBar>

namespace grid {

std::unique_ptr<GridParts> buildGridParts(QWidget* parent)
{
    auto parts = std::make_unique<GridParts>();
    // The model is parented to the given widget, not to the view.
    parts->model = new SheetModel(parts->data, parts->options, parent);
    GridView* view = parts->view = new GridView(parent);
    // Parented to the view, so it is destroyed together with the view.
    parts->delegate = new CellDelegate(parts->data, parts->options, view);
    view->setModel(parts->model);
    view->setItemDelegate(parts->delegate);
    view->setShowGrid(false);
    view->setWordWrap(true);
    view->setTextElideMode(Qt::ElideNone);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Both scroll bars share one style object.
    for (QScrollBar* bar : {view->horizontalScrollBar(), view->verticalScrollBar()})
        bar->setStyle(&ScrollBarStyle::shared());
    for (QHeaderView* header : {view->horizontalHeader(), view->verticalHeader()}) {
        // A minimum of 1 pixel lets very narrow columns and rows keep their set size rather than
        // being raised to the header's default minimum.
        header->setMinimumSectionSize(1);
        header->setSectionsClickable(true);
        header->setHighlightSections(false);
    }
    view->horizontalHeader()->setDefaultSectionSize(pixelsFromTwips(SheetData::DefaultColWidth));
    view->verticalHeader()->setDefaultSectionSize(pixelsFromTwips(SheetData::DefaultRowHeight));
    // The column header is one default row tall.
    view->horizontalHeader()->setFixedHeight(pixelsFromTwips(SheetData::DefaultRowHeight));
    view->verticalHeader()->setFixedWidth(pixelsFromTwips(SheetData::DefaultHeaderColWidth));
    return parts;
}

}  // namespace grid
