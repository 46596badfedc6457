#include "platform/grid/PrintLayout.h"

#include "platform/grid/CellBorders.h"
#include "platform/grid/CellText.h"
#include "platform/grid/HeaderText.h"
#include "platform/grid/PageText.h"
#include "platform/grid/SheetData.h"
#include "platform/grid/SheetOptions.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace grid {

namespace {

constexpr int PrintedGridLineWidth = 5;  // twips: a fine line on paper

// A cell or joined cells as placed on a page: rect is their part on the
// page, layout the whole of them, which joined cells running on over other
// pages lay their text out in.
struct PlacedArea {
    QRect rect;
    Span area;
    QRect layout;
};

QPen gridLinePen() { return QPen(Qt::black, PrintedGridLineWidth); }

}  // namespace

// The fonts of one page, made once for each look of text and set on the
// painter only when the look changes.
class PrintLayout::PageFonts {
public:
    explicit PageFonts(QPainter& painter) : m_painter(painter) {}

    void use(const CellFormat& format)
    {
        const FontKey key{format.fontName, format.fontSize, format.bold};
        if (m_current && *m_current == key)
            return;
        auto found = m_fonts.find(key);
        if (found == m_fonts.end())
            found = m_fonts.emplace(key, twipsFont(format)).first;
        m_painter.setFont(found->second);
        m_current = key;
    }
    // The painter's font was restored behind the fonts' back.
    void forget() { m_current.reset(); }
    // The height one line of the cell's text takes, with the room between lines.
    int lineSpacing(const CellFormat& format)
    {
        const FontKey key{format.fontName, format.fontSize, format.bold};
        auto found = m_spacings.find(key);
        if (found == m_spacings.end())
            found = m_spacings.emplace(key, QFontMetrics(twipsFont(format)).lineSpacing()).first;
        return found->second;
    }

private:
    using FontKey = std::tuple<QString, double, bool>;

    QPainter& m_painter;
    std::map<FontKey, QFont> m_fonts;
    std::map<FontKey, int> m_spacings;
    std::optional<FontKey> m_current;
};

// Texts of one line that fit their row's height can stick out of their cell
// only sideways: they are gathered by column and drawn inside one clip of
// the column, since a clip of its own for every cell costs a printer's
// device a change of its state each time.
class PrintLayout::ColumnTexts {
public:
    void add(const QRect& inner, const CellFormat& format, QString shown, const QColor& ink)
    {
        m_columns[{inner.left(), inner.width()}].push_back({inner, &format, std::move(shown), ink});
    }

    void draw(QPainter& painter, PageFonts& fonts) const
    {
        for (const auto& [column, texts] : m_columns) {
            QRect strip;
            for (const Text& text : texts)
                strip |= text.inner;
            painter.save();
            painter.setClipRect(strip, Qt::IntersectClip);
            for (const Text& text : texts) {
                fonts.use(*text.format);
                painter.setPen(text.ink);
                painter.drawText(text.inner, textFlags(*text.format) | Qt::TextDontClip, text.shown);
            }
            painter.restore();
            fonts.forget();
        }
    }

private:
    struct Text {
        QRect inner;
        const CellFormat* format;
        QString shown;
        QColor ink;
    };
    std::map<std::pair<int, int>, std::vector<Text>> m_columns;  // by left edge and width
};

PrintLayout::PrintLayout(const SheetData& sheet, const SheetOptions& options, const QRect& areaTwips)
    : m_sheet(sheet), m_options(options), m_area(areaTwips)
{
    const int lastRow = options.printUsedAreaOnly ? sheet.lastUsedRow() : sheet.rowCount();
    const int lastCol = options.printUsedAreaOnly ? sheet.lastUsedCol() : sheet.colCount();
    for (int r = 1; r <= lastRow; ++r) {
        if (sheet.rowShown(r))
            m_rows.push_back(r);
    }
    for (int c = 1; c <= lastCol; ++c) {
        if (sheet.colShown(c))
            m_cols.push_back(c);
    }
    m_colHeaders = options.showColHeaders && sheet.rowShown(0);
    m_rowHeaders = options.showRowHeaders && sheet.colShown(0);
    m_rowHeights.resize(size_t(sheet.rowCount()) + 1);
    for (int r = 0; r <= sheet.rowCount(); ++r)
        m_rowHeights[size_t(r)] = sheet.rowHeight(r);
    m_colWidths.resize(size_t(sheet.colCount()) + 1);
    for (int c = 0; c <= sheet.colCount(); ++c)
        m_colWidths[size_t(c)] = sheet.colWidth(c);

    const int headerWidth = m_rowHeaders ? m_colWidths[0] : 0;
    int gridWidth = headerWidth;
    for (int c : m_cols)
        gridWidth += m_colWidths[size_t(c)];
    // The lines on the grid's outer edges reach past its cells, and the print
    // area may end at the paper's printable edge: the grid keeps that reach
    // inside the area on every side, or its outer lines are cut.
    const double inkWidth = gridWidth + 2 * PaperLineReach;
    if (options.printToFit && inkWidth > m_area.width() && gridWidth > 0) {
        // The cells decide whether the grid shrinks at all; their outer lines
        // may take it a hair below the smallest scale.
        if (double(m_area.width()) / gridWidth >= SmallestFitScale)
            m_scale = m_area.width() / inkWidth;
    }

    // Rounded, not cut: a grid shrunk to the page's width must find the room
    // of its whole width, or its last column goes onto a page of its own.
    const int colRoom = int(std::lround(m_area.width() / m_scale - 2 * PaperLineReach)) - headerWidth;
    narrowWideColumns(colRoom);
    growRowsToText();

    m_headerBand = options.pageHeader.isEmpty() ? 0 : pageTextHeight();
    m_footerBand = options.pageFooter.isEmpty() ? 0 : pageTextHeight();
    const int gridHeight = m_area.height() - m_headerBand - m_footerBand;
    const int headerHeight = m_colHeaders ? m_rowHeights[0] : 0;
    m_rowPages = paginate(m_rows, true, int(gridHeight / m_scale - 2 * PaperLineReach) - headerHeight);
    m_colPages = paginate(m_cols, false, colRoom);
}

void PrintLayout::narrowWideColumns(int room)
{
    // Such a column on a page of its own would still be cut at the page's
    // edge, its text and its right border with it.
    if (room <= 0)
        return;
    for (int c : m_cols) {
        if (m_colWidths[size_t(c)] <= room)
            continue;
        m_colWidths[size_t(c)] = room;
        if (m_wrapped.empty())
            m_wrapped.assign(m_colWidths.size(), 0);
        m_wrapped[size_t(c)] = 1;
    }
}

void PrintLayout::growRowsToText()
{
    // The rows of the screen are the window's choice, and a text typed into
    // joined cells may need more than they hold: paper has the room below.
    std::vector<Span> areas;
    for (const Span& span : m_sheet.spans()) {
        if (span.row >= 1 && span.col >= 1)
            areas.push_back(span);
    }
    for (int r : m_rows) {
        for (int c : m_cols) {
            if (m_sheet.spanAt(c, r) == nullptr)
                areas.push_back(Span{c, r, 1, 1});
        }
    }
    // Texts of one row first, so that a text joined down several rows adds
    // only what the rows still lack once they have grown.
    std::stable_partition(areas.begin(), areas.end(), [](const Span& area) { return area.rows == 1; });
    CellFormat wrapped;
    for (const Span& area : areas) {
        const QString& text = m_sheet.text(area.col, area.row);
        const CellFormat& format = printedFormat(area, wrapped);
        if (!format.multiLine || displayText(format, text).isEmpty())
            continue;
        const Extent extent = printedExtent(area);
        if (extent.width <= 0 || extent.lastRow == 0)
            continue;
        const int needed = textHeightTwips(format, text, extent.width);
        if (needed > extent.height)
            m_rowHeights[size_t(extent.lastRow)] += needed - extent.height;
    }
}

PrintLayout::Extent PrintLayout::printedExtent(const Span& area) const
{
    Extent extent;
    if (m_rows.empty() || m_cols.empty())
        return extent;
    for (int c = area.col; c <= std::min(area.lastCol(), m_cols.back()); ++c) {
        if (m_sheet.colShown(c))
            extent.width += m_colWidths[size_t(c)];
    }
    for (int r = area.row; r <= std::min(area.lastRow(), m_rows.back()); ++r) {
        if (m_sheet.rowShown(r)) {
            extent.height += m_rowHeights[size_t(r)];
            extent.lastRow = r;
        }
    }
    return extent;
}

const CellFormat& PrintLayout::printedFormat(const Span& area, CellFormat& wrapped) const
{
    const CellFormat& format = m_sheet.format(area.col, area.row);
    if (area.cols > 1 || m_wrapped.empty() || !m_wrapped[size_t(area.col)] || format.multiLine)
        return format;
    wrapped = format;
    wrapped.multiLine = true;
    return wrapped;
}

int PrintLayout::pageCount() const { return int(m_rowPages.size() * m_colPages.size()); }

std::vector<PrintLayout::Band> PrintLayout::paginate(const std::vector<int>& items, bool rows, int room) const
{
    std::vector<Band> pages;
    Band page;
    int used = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const int size = rows ? m_rowHeights[size_t(items[i])] : m_colWidths[size_t(items[i])];
        if (used + size > room && page.last > page.first) {
            pages.push_back(page);
            page = Band{i, i};
            used = 0;
        }
        used += size;
        page.last = i + 1;
    }
    pages.push_back(page);  // an empty sheet still prints one page
    return pages;
}

std::vector<int> PrintLayout::place(const std::vector<int>& items, const Band& band, bool rows, int start,
                                     size_t count) const
{
    std::vector<int> offsets(count + 1, -1);
    int offset = start;
    for (size_t i = band.first; i < band.last; ++i) {
        offsets[size_t(items[i])] = offset;
        offset += rows ? m_rowHeights[size_t(items[i])] : m_colWidths[size_t(items[i])];
    }
    return offsets;
}

int PrintLayout::pageTextHeight() const
{
    return QFontMetrics(twipsFont(CellFormat())).height() + 2 * CellPaddingTwips;
}

void PrintLayout::drawPage(QPainter& painter, int page) const
{
    if (page < 1 || page > pageCount())
        return;
    const size_t index = size_t(page - 1);
    const Band& rows = m_rowPages[index % m_rowPages.size()];
    const Band& cols = m_colPages[index / m_rowPages.size()];

    painter.save();
    const QPaintDevice* device = painter.device();
    painter.scale(device->logicalDpiX() / 1440.0, device->logicalDpiY() / 1440.0);
    if (m_headerBand > 0)
        drawPageText(painter, m_options.pageHeader, QRect(m_area.left(), m_area.top(), m_area.width(), m_headerBand),
                     page);
    if (m_footerBand > 0)
        drawPageText(painter, m_options.pageFooter,
                     QRect(m_area.left(), m_area.top() + m_area.height() - m_footerBand, m_area.width(), m_footerBand),
                     page);

    painter.translate(m_area.left(), m_area.top() + m_headerBand);
    painter.scale(m_scale, m_scale);
    const int gridHeight = m_area.height() - m_headerBand - m_footerBand;
    // The clip keeps what overflows a cell on the page. The outer lines lie
    // inside the print area already, and the clip leaves them their reach
    // beyond it: a renderer widens a thin line to whole device pixels, and a
    // clip at the line's edge cuts that pixel away.
    painter.setClipRect(QRectF(-PaperLineReach, -PaperLineReach, m_area.width() / m_scale + 2 * PaperLineReach,
                               gridHeight / m_scale + 2 * PaperLineReach));
    painter.translate(PaperLineReach, PaperLineReach);
    drawCells(painter, rows, cols);
    painter.restore();
}

void PrintLayout::drawPageText(QPainter& painter, const QString& codes, const QRect& band, int page) const
{
    const PageText text = expandPageText(codes, page, pageCount());
    painter.setFont(twipsFont(CellFormat()));
    painter.setPen(Qt::black);
    const QRect inner = band.adjusted(CellPaddingTwips, 0, -CellPaddingTwips, 0);
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, text.left);
    painter.drawText(inner, Qt::AlignHCenter | Qt::AlignVCenter, text.centre);
    painter.drawText(inner, Qt::AlignRight | Qt::AlignVCenter, text.right);
}

void PrintLayout::drawCells(QPainter& painter, const Band& rows, const Band& cols) const
{
    const int left = m_rowHeaders ? m_colWidths[0] : 0;
    const int top = m_colHeaders ? m_rowHeights[0] : 0;
    const std::vector<int> xs = place(m_cols, cols, false, left, size_t(m_sheet.colCount()));
    const std::vector<int> ys = place(m_rows, rows, true, top, size_t(m_sheet.rowCount()));

    // Headers first: the column headers along the top, the row headers down
    // the left, each framed by a fine line.
    PageFonts fonts(painter);
    ColumnTexts columnTexts;
    std::vector<QRect> headerRects;
    auto drawHeader = [&](const QRect& rect, int col, int row) {
        drawCell(painter, fonts, rect, m_sheet.format(col, row),
                 headerText(m_sheet, col, row, m_options.colHeaderMode, m_options.rowHeaderMode), &columnTexts);
        headerRects.push_back(rect);
    };
    if (m_colHeaders) {
        for (size_t i = cols.first; i < cols.last; ++i)
            drawHeader(QRect(xs[size_t(m_cols[i])], 0, m_colWidths[size_t(m_cols[i])], top), m_cols[i], 0);
    }
    if (m_rowHeaders) {
        for (size_t i = rows.first; i < rows.last; ++i)
            drawHeader(QRect(0, ys[size_t(m_rows[i])], left, m_rowHeights[size_t(m_rows[i])]), 0, m_rows[i]);
    }
    if (m_colHeaders && m_rowHeaders)
        drawHeader(QRect(0, 0, left, top), 0, 0);

    // Joined cells are drawn over the part of them that lies on this page.
    std::vector<PlacedArea> areas;
    const size_t colsOnPage = cols.last - cols.first;
    std::vector<char> covered((rows.last - rows.first) * colsOnPage, 0);
    const int firstRow = rows.last > rows.first ? m_rows[rows.first] : 0;
    const int lastRow = rows.last > rows.first ? m_rows[rows.last - 1] : -1;
    const int firstCol = cols.last > cols.first ? m_cols[cols.first] : 0;
    const int lastCol = cols.last > cols.first ? m_cols[cols.last - 1] : -1;
    for (const Span& span : m_sheet.spans()) {
        if (span.row < 1 || span.col < 1 || span.lastRow() < firstRow || span.row > lastRow
            || span.lastCol() < firstCol || span.col > lastCol)
            continue;
        QRect rect;
        for (size_t i = rows.first; i < rows.last; ++i) {
            const int r = m_rows[i];
            if (r < span.row || r > span.lastRow())
                continue;
            for (size_t j = cols.first; j < cols.last; ++j) {
                const int c = m_cols[j];
                if (c < span.col || c > span.lastCol())
                    continue;
                covered[(i - rows.first) * colsOnPage + (j - cols.first)] = 1;
                rect |= QRect(xs[size_t(c)], ys[size_t(r)], m_colWidths[size_t(c)], m_rowHeights[size_t(r)]);
            }
        }
        if (rect.isEmpty())
            continue;
        // How much of the joined cells lies on the pages before this one,
        // across and down.
        int before = 0, above = 0;
        for (int c = span.col; c < firstCol; ++c)
            before += m_sheet.colShown(c) ? m_colWidths[size_t(c)] : 0;
        for (int r = span.row; r < firstRow; ++r)
            above += m_sheet.rowShown(r) ? m_rowHeights[size_t(r)] : 0;
        const Extent extent = printedExtent(span);
        areas.push_back({rect, span, QRect(rect.left() - before, rect.top() - above, extent.width, extent.height)});
    }
    for (size_t i = rows.first; i < rows.last; ++i) {
        const int r = m_rows[i];
        for (size_t j = cols.first; j < cols.last; ++j) {
            if (covered[(i - rows.first) * colsOnPage + (j - cols.first)])
                continue;
            const int c = m_cols[j];
            const QRect rect(xs[size_t(c)], ys[size_t(r)], m_colWidths[size_t(c)], m_rowHeights[size_t(r)]);
            areas.push_back({rect, Span{c, r, 1, 1}, rect});
        }
    }

    CellFormat wrapped;
    for (const PlacedArea& placed : areas) {
        const bool oneCell = placed.area.cols == 1 && placed.area.rows == 1;
        drawCell(painter, fonts, placed.rect, printedFormat(placed.area, wrapped),
                 m_sheet.text(placed.area.col, placed.area.row), oneCell ? &columnTexts : nullptr, placed.layout);
    }
    columnTexts.draw(painter, fonts);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(gridLinePen());
    for (const QRect& rect : headerRects)
        painter.drawRect(rect);
    if (m_options.printGridLines) {
        for (const PlacedArea& placed : areas)
            painter.drawRect(placed.rect);
    }
    for (const PlacedArea& placed : areas) {
        CellEdges edges = edgesToDraw(m_sheet, placed.area, placed.area.col <= firstCol, placed.area.row <= firstRow);
        if (!m_options.printInColour) {
            for (CellBorder* border : {&edges.left, &edges.right, &edges.top, &edges.bottom})
                border->colour = Qt::black;
        }
        const QRect& rect = placed.rect;
        const QPoint topLeft = rect.topLeft();
        const QPoint topRight(rect.left() + rect.width(), rect.top());
        const QPoint bottomLeft(rect.left(), rect.top() + rect.height());
        const QPoint bottomRight(topRight.x(), bottomLeft.y());
        auto line = [&](const CellBorder& border, QPoint from, QPoint to) {
            if (border.style == BorderStyle::None)
                return;
            painter.setPen(paperBorderPen(border));
            painter.drawLine(from, to);
        };
        line(edges.left, topLeft, bottomLeft);
        line(edges.top, topLeft, topRight);
        line(edges.right, topRight, bottomRight);
        line(edges.bottom, bottomLeft, bottomRight);
    }
}

void PrintLayout::drawCell(QPainter& painter, PageFonts& fonts, const QRect& rect, const CellFormat& format,
                           const QString& text, ColumnTexts* columnTexts, const QRect& layout) const
{
    if (m_options.printInColour && format.backColour.isValid() && format.backColour != QColor(Qt::white))
        painter.fillRect(rect, format.backColour);
    const QColor ink = m_options.printInColour && format.foreColour.isValid() ? format.foreColour : QColor(Qt::black);

    if (format.type == CellKind::CheckBox) {
        const int side = std::min({rect.width(), rect.height(), 195}) - 2 * CellPaddingTwips;
        if (side <= 0)
            return;
        const QRect box(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
        painter.setPen(QPen(ink, PrintedGridLineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        if (text == QLatin1String("1")) {
            painter.setPen(QPen(ink, 20));
            painter.drawLine(box.left() + side / 5, box.center().y(), box.center().x() - side / 10,
                             box.bottom() - side / 5);
            painter.drawLine(box.center().x() - side / 10, box.bottom() - side / 5, box.right() - side / 5,
                             box.top() + side / 5);
        }
        return;
    }

    QString shown = displayText(format, text);
    if (shown.isEmpty())
        return;
    const QRect& frame = layout.isNull() ? rect : layout;
    const QRect inner = frame.adjusted(CellPaddingTwips, format.multiLine ? CellPaddingTwips : 0, -CellPaddingTwips, 0);
    if (columnTexts != nullptr && !format.multiLine && format.orientation != TextOrientation::Upward
        && fonts.lineSpacing(format) <= inner.height()) {
        columnTexts->add(inner, format, std::move(shown), ink);
        return;
    }
    fonts.use(format);
    const int flags = textFlags(format);
    painter.setPen(ink);
    if (format.orientation == TextOrientation::Upward) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
        const QRect turned = orientTextFrame(painter, frame, format);
        painter.drawText(turned.adjusted(CellPaddingTwips, 0, -CellPaddingTwips, 0), flags, shown);
        painter.restore();
        return;
    }
    if (frame != rect) {
        // Joined cells running on over other pages keep one layout of their
        // text across the pages, each page showing its part of it; a page
        // that shows none of it gets none, rather than a stray cut piece.
        if (!painter.boundingRect(inner, flags, shown).intersects(rect))
            return;
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
        painter.drawText(inner, flags, shown);
        painter.restore();
        return;
    }
    // One layout of the text: drawing clips a text that does not fit to the
    // inner rectangle by itself, which lies inside the cell.
    painter.drawText(inner, flags, shown);
}

}  // namespace grid
