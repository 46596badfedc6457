/*
 * Decides which borders of a cell area are drawn and turns them into pens for screen and paper. A
 * shared edge is drawn once: an area drops its left or top border when the neighbour there draws a
 * facing one. On a page's first column or row, the area takes that edge back.
 */
#include "platform/grid/CellBorders.h"

#include "platform/grid/SheetData.h"

namespace grid {

namespace {

enum { LeftSide, RightSide, TopSide, BottomSide };

// The border that the area's neighbour at (col, row) draws on the shared
// edge: the neighbour's own side facing the area.
const CellBorder* neighbourBorder(const SheetData& sheet, int col, int row, int facingSide)
{
    // Cells off the sheet, or in hidden columns or rows, draw nothing, so the area keeps its own
    // border there.
    if (!sheet.contains(col, row) || !sheet.colShown(col) || !sheet.rowShown(row))
        return nullptr;
    const Span* span = sheet.spanAt(col, row);
    const int anchorCol = span ? span->col : col;
    const int anchorRow = span ? span->row : row;
    // A neighbour inside a merged span takes its borders from the span's anchor cell.
    return &sheet.format(anchorCol, anchorRow).borders[size_t(facingSide)];
}

Qt::PenStyle penStyle(BorderStyle style)
{
    switch (style) {
    case BorderStyle::Dash: return Qt::DashLine;
    case BorderStyle::Dot: return Qt::DotLine;
    case BorderStyle::DashDot: return Qt::DashDotLine;
    case BorderStyle::DashDotDot: return Qt::DashDotDotLine;
    case BorderStyle::None: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

}  // namespace

CellEdges edgesToDraw(const SheetData& sheet, const Span& area)
{
    const auto& borders = sheet.format(area.col, area.row).borders;
    CellEdges edges{borders[LeftSide], borders[RightSide], borders[TopSide], borders[BottomSide]};
    // Example: a right border on the cell to the left clears this area's left border, so only the
    // neighbour's line is drawn.
    const CellBorder* left = neighbourBorder(sheet, area.col - 1, area.row, RightSide);
    if (left && left->style != BorderStyle::None)
        edges.left = CellBorder();
    const CellBorder* above = neighbourBorder(sheet, area.col, area.row - 1, BottomSide);
    if (above && above->style != BorderStyle::None)
        edges.top = CellBorder();
    return edges;
}

CellEdges edgesToDraw(const SheetData& sheet, const Span& area, bool pageStartsAcross, bool pageStartsDown)
{
    CellEdges edges = edgesToDraw(sheet, area);
    const auto& borders = sheet.format(area.col, area.row).borders;
    auto ownOrNeighbours = [&](int side, int col, int row, int facingSide) {
        if (borders[size_t(side)].style != BorderStyle::None)
            return borders[size_t(side)];
        const CellBorder* neighbour = neighbourBorder(sheet, col, row, facingSide);
        return neighbour ? *neighbour : CellBorder();
    };
    // At a page's first column or row the neighbour is on the previous page, so the edge is drawn
    // here: the area's own border when it has one, otherwise the neighbour's.
    if (pageStartsAcross)
        edges.left = ownOrNeighbours(LeftSide, area.col - 1, area.row, RightSide);
    if (pageStartsDown)
        edges.top = ownOrNeighbours(TopSide, area.col, area.row - 1, BottomSide);
    return edges;
}

QPen screenBorderPen(const CellBorder& border)
{
    QPen pen(border.colour, 1, penStyle(border.style));
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QPen paperBorderPen(const CellBorder& border)
{
    // FineSolid gets a fixed width of 5; every other style gets twice PaperLineReach.
    const qreal width = border.style == BorderStyle::FineSolid ? 5 : 2 * PaperLineReach;
    QPen pen(border.colour, width, penStyle(border.style));
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

}  // namespace grid
