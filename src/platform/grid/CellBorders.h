#pragma once

#include "platform/grid/CellFormat.h"

#include <QPen>

namespace grid {

class SheetData;
struct Span;

// The borders one cell (or joined cells) draws. Where two cells share an
// edge and both have a border on it, the right or lower cell leaves it to
// the other, so that a shared edge is drawn once.
struct CellEdges {
    CellBorder left;
    CellBorder right;
    CellBorder top;
    CellBorder bottom;
};

CellEdges edgesToDraw(const SheetData& sheet, const Span& area);
// The same on a printed page that starts at the area's left edge (across)
// or top edge (down): the neighbour that draws the shared edge is on another
// page, so the area draws the edge itself, its own border or else the
// neighbour's.
CellEdges edgesToDraw(const SheetData& sheet, const Span& area, bool pageStartsAcross, bool pageStartsDown);

// The pen of a border on screen (one pixel) or on paper, where the painter
// works in twips: a solid line of 15 twips and a fine one of 5.
QPen screenBorderPen(const CellBorder& border);
QPen paperBorderPen(const CellBorder& border);

// How far a line on paper reaches past the edge it is drawn on: half the
// widest line, which its square caps add at the ends too (twips).
inline constexpr double PaperLineReach = 7.5;

}  // namespace grid
