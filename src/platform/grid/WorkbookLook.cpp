/*
 * Turns a cell's format into the look of a workbook cell: its font, number format, fill,
 * alignment, turn and borders. workbookBorderSides picks which sides of a cell carry a border,
 * keeping only the outer edges of a joined block. workbookLook builds the look from the format and
 * those sides. WorkbookLooks hands the writer one look for each distinct format object, number
 * flag and side set, and reuses its id after that. showsWhenEmpty tells the exporter whether an
 * empty cell still needs a look.
 */
#include "platform/grid/WorkbookLook.h"

#include "platform/grid/CellBorders.h"
#include "platform/grid/CellText.h"
#include "platform/grid/SheetData.h"

#include <QHashFunctions>

#include <algorithm>

namespace grid {

namespace {

// Indexes into format.borders.
enum { LeftSide, RightSide, TopSide, BottomSide };

// Drops the alpha byte and keeps 0xRRGGBB.
quint32 rgbOf(const QColor& colour) { return colour.rgb() & 0xFFFFFF; }

bool hasFill(const CellFormat& format)
{
    // White counts as no fill, as does an invalid colour, so white cells write no background.
    return format.backColour.isValid() && format.backColour != QColor(Qt::white);
}

xls::Border workbookBorder(const CellBorder& border)
{
    switch (border.style) {
    case BorderStyle::None: return {};
    case BorderStyle::Dash: return {xls::Line::Dashed, rgbOf(border.colour)};
    case BorderStyle::Dot: return {xls::Line::Dotted, rgbOf(border.colour)};
    case BorderStyle::DashDot: return {xls::Line::DashDot, rgbOf(border.colour)};
    case BorderStyle::DashDotDot: return {xls::Line::DashDotDot, rgbOf(border.colour)};
    // The screen's line of a pixel and the paper's fine line are both the
    // thinnest solid line a workbook draws.
    default: return {xls::Line::Thin, rgbOf(border.colour)};
    }
}

// The spreadsheet format code that shows a number as the cell does: with
// the cell's decimals for number and formula cells, as written otherwise.
QString numberFormatOf(const CellFormat& format)
{
    if (format.type != CellKind::Number && !format.formula)
        return {};
    // Negative decimals count as 0. Two decimals give "0.00"; none give "0".
    const int decimals = std::max(0, format.decimals);
    return decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, u'0');
}

}  // namespace

int workbookBorderSides(const SheetData& sheet, const Span& area, int col, int row)
{
    const CellEdges edges = edgesToDraw(sheet, area);
    auto drawn = [](const CellBorder& border) { return border.style != BorderStyle::None; };
    // Only a block's outer sides count, and only sides with a style. In a block over columns 2 and
    // 3, column 2 may take the left side and column 3 the right.
    return (col == area.col && drawn(edges.left) ? Side::Left : 0)
           | (col == area.lastCol() && drawn(edges.right) ? Side::Right : 0)
           | (row == area.row && drawn(edges.top) ? Side::Top : 0)
           | (row == area.lastRow() && drawn(edges.bottom) ? Side::Bottom : 0);
}

xls::Look workbookLook(const CellFormat& format, bool number, int borderSides)
{
    xls::Look look;
    look.font.name = fontFamily(format);
    // Point size converted to twips and rounded.
    look.font.heightTwips = qRound(fontPoints(format) * TwipsPerPoint);
    look.font.bold = format.bold;
    if (format.foreColour.isValid())
        look.font.colour = rgbOf(format.foreColour);
    if (number)
        look.numberFormat = numberFormatOf(format);
    if (hasFill(format))
        look.background = rgbOf(format.backColour);

    // Any alignment other than right or centre counts as left.
    const auto across = format.hAlign == HAlign::Right    ? xls::Across::Right
                        : format.hAlign == HAlign::Centre ? xls::Across::Centre
                                                          : xls::Across::Left;
    look.wrap = format.multiLine;
    if (format.type == CellKind::CheckBox) {
        // The box's value, where the box stands: alone in the middle, or
        // with its caption where the cell's alignment puts both.
        look.across = format.checkCaption.isEmpty() ? xls::Across::Centre : across;
        look.down = xls::Down::Centre;
    } else if (format.orientation == TextOrientation::Upward) {
        // Turned text is centred across the cell and placed along its
        // height by the cell's alignment: left is at the bottom.
        look.upward = true;
        look.across = xls::Across::Centre;
        look.down = format.hAlign == HAlign::Right    ? xls::Down::Top
                    : format.hAlign == HAlign::Centre ? xls::Down::Centre
                                                      : xls::Down::Bottom;
    } else {
        look.across = across;
        // Multi-line text starts at the top; a single line is centred in height.
        look.down = format.multiLine ? xls::Down::Top : xls::Down::Centre;
    }

    const auto& borders = format.borders;
    if (borderSides & Side::Left)
        look.borders.left = workbookBorder(borders[LeftSide]);
    if (borderSides & Side::Right)
        look.borders.right = workbookBorder(borders[RightSide]);
    if (borderSides & Side::Top)
        look.borders.top = workbookBorder(borders[TopSide]);
    if (borderSides & Side::Bottom)
        look.borders.bottom = workbookBorder(borders[BottomSide]);
    return look;
}

xls::Look workbookHeaderLook(const CellFormat& format)
{
    CellFormat header = format;
    header.orientation = TextOrientation::Horizontal;
    // Headers always get horizontal text and a fine black line on all four sides, whatever their
    // format says.
    header.borders.fill(CellBorder{BorderStyle::FineSolid, Qt::black});
    return workbookLook(header, false, Side::All);
}

bool showsWhenEmpty(const CellFormat& format, int borderSides) { return borderSides != 0 || hasFill(format); }

size_t WorkbookLooks::KeyHash::operator()(const Key& key) const noexcept
{
    // Hashes the format's address, not its contents: formats equal in value but at different
    // addresses get separate looks.
    return qHashMulti(0, key.format, key.number, key.borderSides);
}

xls::WorkbookWriter::LookId WorkbookLooks::lookOf(const CellFormat& format, bool number, int borderSides)
{
    const Key key{&format, number, borderSides};
    auto found = m_ids.find(key);
    // The first sight of a key adds its look to the writer; later sights reuse the id.
    if (found == m_ids.end())
        found = m_ids.emplace(key, m_writer.addLook(workbookLook(format, number, borderSides))).first;
    return found->second;
}

}  // namespace grid
