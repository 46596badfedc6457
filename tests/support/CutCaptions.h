#pragma once

#include <QString>

#include <vector>

class QWidget;

namespace grid {
class GridSheet;
}

// The captions among the window's shown buttons, check boxes, option buttons
// and labels that their widget cuts: a caption's width in the widget's font
// is more than the room its style gives the caption inside the widget (a
// wrapping label: its height is less than its text needs). Each as
// "objectName: caption"; empty when every caption shows whole.
std::vector<QString> CutCaptions(const QWidget& window);

// Whether the text of the sheet's cell (a merged cell's first cell) fits the
// room the sheet shows it in, as the view's delegate and style measure it,
// and the cell lies where the user sees it or can scroll to it
// (SheetReach.h).
bool CellTextShowsWhole(const grid::GridSheet& sheet, int col, int row);
