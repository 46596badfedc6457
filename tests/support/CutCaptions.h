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
// (CellInReach).
bool CellTextShowsWhole(const grid::GridSheet& sheet, int col, int row);

// Whether the cell (a merged cell's first cell, with the columns it spans)
// lies whole inside the part of its sheet that the window shows: the view's
// viewport as far as the frames around it and the window show it. A sheet
// that scrolls across reaches every column; one without a scroll bar across
// (a sheet with only a vertical one) shows only what fits.
bool CellInReach(const grid::GridSheet& sheet, int col, int row);

// The designed columns (neither hidden nor of no width) of the window's
// shown sheets that lie outside what the window shows of their sheet, with
// no scroll bar across to reach them. Each as "gridName column N"; empty
// when the user can see or scroll to every column.
std::vector<QString> ColumnsOutOfReach(const QWidget& window);
