/*
 * Keeps a sheet as rows of cells, each row one cell longer than the column count so that index 0
 * holds the row header, with per-column settings and a list of spans. The size, row and block
 * operations keep spans within the sheet, clear the by-row span index so that spanAt rebuilds it
 * on its next call, and mark the formula results stale. Readers of text run any pending
 * calculation first, so formula cells show results. A cell's format is a shared pointer, and a
 * null one falls back to the default for the cell's place.
 */
#include "platform/grid/SheetData.h"

#include "platform/grid/Formula.h"
#include "platform/text/NameOrder.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace grid {

namespace {

// A body cell with no format of its own gets this shared object, so format() can always return a
// reference.
const CellFormat& defaultCellFormat()
{
    static const CellFormat format;
    return format;
}

// Header cells are centred static text on a light grey ground.
const CellFormat& defaultHeaderFormat()
{
    static const CellFormat format = [] {
        CellFormat f;
        f.type = CellKind::StaticText;
        f.hAlign = HAlign::Centre;
        f.backColour = QColor(224, 224, 224);
        return f;
    }();
    return format;
}

// Returned by reference for cells outside the sheet, so it lives as long as the program.
const QString& emptyText()
{
    static const QString text;
    return text;
}

// Surrounding whitespace is allowed: " 12.5 " gives 12.5, while "12a" and "" give no number.
std::optional<double> numberOf(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Both ends are inclusive: a span on columns 2–4 overlaps a range on columns 4–6.
bool overlaps(const Span& span, const CellRange& range)
{
    return span.col <= range.col2 && span.lastCol() >= range.col && span.row <= range.row2
           && span.lastRow() >= range.row;
}

}  // namespace

SheetData::Row SheetData::blankRow() const
{
    Row row;
    // The extra cell is column 0, the row header.
    row.cells.resize(size_t(m_colCount) + 1);
    return row;
}

void SheetData::setColCount(int count)
{
    count = std::max(0, count);
    m_colCount = count;
    for (Row& row : m_rows)
        row.cells.resize(size_t(count) + 1);
    m_cols.resize(size_t(count) + 1);
    // Spans that reach past the new last column are shortened or dropped.
    clipSpans();
    m_calc.invalidateAll();
}

void SheetData::setRowCount(int count)
{
    count = std::max(0, count);
    // Row 0 is never removed, because the vector always holds count + 1 rows.
    m_rows.resize(size_t(count) + 1, blankRow());
    clipSpans();
    m_calc.invalidateAll();
}

bool SheetData::contains(int col, int row) const
{
    // With 3 columns, col 3 is inside and col 4 is not, since index 0 is the header column.
    return col >= 0 && col <= m_colCount && row >= 0 && row <= rowCount();
}

const QString& SheetData::text(int col, int row) const
{
    // Runs before the bounds check, so pending formulas are worked out on every read.
    calculate();
    return contains(col, row) ? cell(col, row).text : emptyText();
}

void SheetData::setText(int col, int row, const QString& text)
{
    if (!contains(col, row))
        return;
    Cell& target = cell(col, row);
    // The formula is held in the format, so it blocks writes to every cell that shares that
    // format.
    if (target.format && target.format->formula)
        return;
    target.text = text;
    if (row == 0 && col >= 1)
        m_cols[size_t(col)].ownHeading = true;
    m_calc.cellChanged(col, row);
}

bool SheetData::hasOwnHeading(int col) const
{
    return col >= 1 && col <= m_colCount && m_cols[size_t(col)].ownHeading;
}

void SheetData::setFormula(const CellRange& range, const QString& formula)
{
    // The start is raised to 1 so the header row and column never take a formula. The far ends are
    // limited by updateFormats and by the loop below.
    const CellRange cells{std::max(1, range.col), std::max(1, range.row), range.col2, range.row2};
    std::shared_ptr<const Formula> parsed;
    // A blank text leaves parsed null, and that null then removes the formula from the cells'
    // formats.
    if (!formula.trimmed().isEmpty()) {
        parsed = Formula::parse(formula);
        m_calc.formulaSet();
    }
    updateFormats(cells, [&parsed](CellFormat& f) { f.formula = parsed; });
    // The texts are the results, from now on or until now.
    for (int r = cells.row; r <= std::min(cells.row2, rowCount()); ++r) {
        for (int c = cells.col; c <= std::min(cells.col2, m_colCount); ++c)
            cell(c, r).text.clear();
    }
    m_calc.invalidateAll();
}

const QString& SheetData::tag(int col, int row) const
{
    return contains(col, row) ? cell(col, row).tag : emptyText();
}

void SheetData::setTag(int col, int row, const QString& tag)
{
    if (contains(col, row))
        cell(col, row).tag = tag;
}

const CellFormat& SheetData::format(int col, int row) const
{
    // This is decided before the bounds check, so a cell outside the sheet in column 0 or row 0
    // still gets the header default.
    const bool header = col == 0 || row == 0;
    if (contains(col, row) && cell(col, row).format)
        return *cell(col, row).format;
    return header ? defaultHeaderFormat() : defaultCellFormat();
}

void SheetData::updateFormats(const CellRange& range, const std::function<void(CellFormat&)>& change)
{
    // Keyed by the old format's address. Every cell that pointed at the same format, or at the
    // same default, maps to one new copy, so change runs once for each distinct format. Ten
    // default cells and two cells sharing a bold format end up with two new formats.
    std::unordered_map<const CellFormat*, std::shared_ptr<const CellFormat>> changed;
    for (int r = std::max(0, range.row); r <= std::min(range.row2, rowCount()); ++r) {
        for (int c = std::max(0, range.col); c <= std::min(range.col2, m_colCount); ++c) {
            const CellFormat* before = &format(c, r);
            auto& after = changed[before];
            if (!after) {
                // The copy is changed, never the old format, because cells outside the range may
                // still share it.
                auto copy = std::make_shared<CellFormat>(*before);
                change(*copy);
                after = std::move(copy);
            }
            cell(c, r).format = after;
        }
    }
}

int SheetData::colWidth(int col) const
{
    if (col < 0 || col > m_colCount)
        return 0;
    const int width = m_cols[size_t(col)].width;
    // -1 marks a width never set. A set width of 0 is returned as it is, and colShown treats it as
    // not shown.
    if (width >= 0)
        return width;
    return col == 0 ? DefaultHeaderColWidth : DefaultColWidth;
}

void SheetData::setColWidth(int col, int twips)
{
    if (col >= 0 && col <= m_colCount)
        m_cols[size_t(col)].width = std::max(0, twips);
}

int SheetData::rowHeight(int row) const
{
    if (row < 0 || row > rowCount())
        return 0;
    const int height = m_rows[size_t(row)].height;
    // As with columns, only the initial -1 gives the default, and a set 0 stays 0.
    return height >= 0 ? height : DefaultRowHeight;
}

void SheetData::setRowHeight(int row, int twips)
{
    if (row >= 0 && row <= rowCount())
        m_rows[size_t(row)].height = std::max(0, twips);
}

bool SheetData::colHidden(int col) const
{
    return col >= 0 && col <= m_colCount && m_cols[size_t(col)].hidden;
}

void SheetData::setColHidden(int col, bool hidden)
{
    if (col >= 0 && col <= m_colCount)
        m_cols[size_t(col)].hidden = hidden;
}

bool SheetData::rowHidden(int row) const
{
    return row >= 0 && row <= rowCount() && m_rows[size_t(row)].hidden;
}

void SheetData::setRowHidden(int row, bool hidden)
{
    if (row >= 0 && row <= rowCount())
        m_rows[size_t(row)].hidden = hidden;
}

const QVariant& SheetData::rowData(int row) const
{
    static const QVariant none;
    return row >= 0 && row <= rowCount() ? m_rows[size_t(row)].data : none;
}

void SheetData::setRowData(int row, const QVariant& value)
{
    if (row >= 0 && row <= rowCount())
        m_rows[size_t(row)].data = value;
}

void SheetData::insertRows(int row, int count)
{
    // Row 0 cannot be pushed down, and rowCount() + 1 is allowed so that rows can be appended.
    if (row < 1 || row > rowCount() + 1 || count <= 0)
        return;
    m_rows.insert(m_rows.begin() + row, size_t(count), blankRow());
    // A span starting at or below the insertion point moves down. One that starts above it but
    // reaches into it grows: a span on rows 2–4 with two rows inserted at 3 covers rows 2–6.
    for (Span& span : m_spans) {
        if (span.row >= row)
            span.row += count;
        else if (span.lastRow() >= row)
            span.rows += count;
    }
    spansChanged();
    m_calc.invalidateAll();
}

void SheetData::removeRows(int row, int count)
{
    const int rows = rowCount();
    if (row < 1 || row > rows || count <= 0)
        return;
    // Limited to the rows that exist: removing 5 rows from row 8 of 10 removes 3.
    count = std::min(count, rows - row + 1);
    const int last = row + count - 1;
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
    std::vector<Span> kept;
    for (Span span : m_spans) {
        // Spans wholly below the removed run move up, and spans wholly above it are kept
        // unchanged.
        if (span.row > last) {
            span.row -= count;
        } else if (span.lastRow() >= row) {
            // The span loses the rows it had inside the removed run.
            const int removed = std::min(span.lastRow(), last) - std::max(span.row, row) + 1;
            // Removing rows 3–7 takes rows 5, 6 and 7 from a span on rows 5–9, and the span
            // becomes rows 3–4, where old rows 8 and 9 now sit.
            span.row = std::min(span.row, row);
            span.rows -= removed;
        }
        kept.push_back(span);
    }
    m_spans = std::move(kept);
    // A span that lay wholly inside the removed run has no rows left and is dropped here.
    clipSpans();
    m_calc.invalidateAll();
}

void SheetData::copyBlock(const CellRange& source, int destCol, int destRow)
{
    // The source is clamped to the sheet. The destination may run off the sheet, and cells that
    // land outside it are skipped below.
    const CellRange src{std::max(0, source.col), std::max(0, source.row), std::min(source.col2, m_colCount),
                        std::min(source.row2, rowCount())};
    if (src.col > src.col2 || src.row > src.row2)
        return;
    // Taken first, so that a block copied onto itself in part reads its
    // cells before they are overwritten.
    std::vector<std::vector<Cell>> block;
    for (int r = src.row; r <= src.row2; ++r)
        block.emplace_back(m_rows[size_t(r)].cells.begin() + src.col,
                           m_rows[size_t(r)].cells.begin() + src.col2 + 1);
    std::vector<Span> inside;
    for (const Span& span : m_spans) {
        // Only spans wholly inside the source move with the block; a span cut by the source's edge
        // is not copied.
        if (span.col >= src.col && span.lastCol() <= src.col2 && span.row >= src.row && span.lastRow() <= src.row2)
            inside.push_back(span);
    }
    const CellRange dest{destCol, destRow, destCol + src.col2 - src.col, destRow + src.row2 - src.row};
    // Spans the block lands on are removed whole, even where they reach beyond it.
    removeSpansOverlapping(dest);
    for (size_t r = 0; r < block.size(); ++r) {
        for (size_t c = 0; c < block[r].size(); ++c) {
            const int col = destCol + int(c);
            const int row = destRow + int(r);
            if (contains(col, row))
                cell(col, row) = block[r][c];
        }
    }
    for (Span span : inside) {
        span.col += destCol - src.col;
        span.row += destRow - src.row;
        m_spans.push_back(span);
    }
    clipSpans();
    m_calc.invalidateAll();
}

void SheetData::clearRange(const CellRange& range, bool dataOnly)
{
    for (int r = std::max(0, range.row); r <= std::min(range.row2, rowCount()); ++r) {
        for (int c = std::max(0, range.col); c <= std::min(range.col2, m_colCount); ++c) {
            if (dataOnly) {
                cell(c, r).text.clear();
            } else {
                // A full clear resets text, tag and format, and a heading cell reports
                // hasOwnHeading false again.
                cell(c, r) = Cell();
                if (r == 0 && c >= 1)
                    m_cols[size_t(c)].ownHeading = false;
            }
        }
    }
    // A data-only clear keeps the spans.
    if (!dataOnly)
        removeSpansOverlapping(range);
    m_calc.invalidateAll();
}

void SheetData::merge(int col, int row, int cols, int rows)
{
    if (cols < 1 || rows < 1)
        return;
    const CellRange range{col, row, col + cols - 1, row + rows - 1};
    removeSpansOverlapping(range);
    // A 1×1 merge only removes the spans over that cell. A span whose top-left cell is outside the
    // sheet is not added, and clipSpans shortens one that runs past the edge.
    if (cols * rows > 1 && contains(col, row))
        m_spans.push_back(Span{col, row, cols, rows});
    clipSpans();
}

const Span* SheetData::spanAt(int col, int row) const
{
    if (m_spans.empty() || row < 0 || row > rowCount())
        return nullptr;
    // The index is empty after any span change, so the first lookup rebuilds it by listing each
    // span under each of its rows.
    if (m_spansByRow.empty()) {
        m_spansByRow.resize(m_rows.size());
        for (size_t i = 0; i < m_spans.size(); ++i) {
            for (int r = m_spans[i].row; r <= std::min(m_spans[i].lastRow(), rowCount()); ++r)
                m_spansByRow[size_t(r)].push_back(int(i));
        }
    }
    // Returns the first span in the row's list that covers the column.
    for (const int i : m_spansByRow[size_t(row)]) {
        if (m_spans[size_t(i)].contains(col, row))
            return &m_spans[size_t(i)];
    }
    return nullptr;
}

int SheetData::find(int col, int first, int last, const QString& text, Qt::CaseSensitivity cs) const
{
    if (col < 0 || col > m_colCount)
        return -1;
    calculate();
    // The search is limited to the sheet, and first > last gives -1.
    for (int r = std::max(0, first); r <= std::min(last, rowCount()); ++r) {
        if (cell(col, r).text.compare(text, cs) == 0)
            return r;
    }
    return -1;
}

void SheetData::sortRows(int col, bool ascending)
{
    // Fewer than two body rows leave nothing to order.
    if (col < 0 || col > m_colCount || rowCount() < 2)
        return;
    calculate();
    // Holds body row numbers 1 to rowCount; row 0 is put back first below.
    std::vector<int> order(static_cast<size_t>(rowCount()));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i) + 1;
    // Empty cells go last either way; numbers compare by value, texts as
    // the database orders names.
    auto before = [&](int a, int b) {
        const QString& ta = cell(col, a).text;
        const QString& tb = cell(col, b).text;
        // If exactly one text is empty, the other comes first in either direction. If both are
        // empty, neither comes first, and their order is kept.
        if (ta.isEmpty() || tb.isEmpty())
            return !ta.isEmpty() && tb.isEmpty();
        const auto na = numberOf(ta);
        const auto nb = numberOf(tb);
        // Two numbers compare by value, so "9" comes before "10". If either text is not a number,
        // both are compared as names.
        const int cmp = na && nb ? (*na < *nb ? -1 : (*na > *nb ? 1 : 0)) : text::compareNames(ta, tb);
        return ascending ? cmp < 0 : cmp > 0;
    };
    std::stable_sort(order.begin(), order.end(), before);

    // Maps each old row number to its new one, for moving one-row spans; index 0 is unused.
    std::vector<int> newPlace(size_t(rowCount()) + 1, 0);
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    sorted.push_back(std::move(m_rows[0]));
    for (size_t i = 0; i < order.size(); ++i) {
        newPlace[size_t(order[i])] = int(i) + 1;
        sorted.push_back(std::move(m_rows[size_t(order[i])]));
    }
    m_rows = std::move(sorted);
    std::vector<Span> kept;
    for (Span span : m_spans) {
        // Header-row spans stay, and one-row body spans follow their row. Every span of more than
        // one row is dropped, including those in the header row.
        if (span.row == 0 && span.rows == 1) {
            kept.push_back(span);
        } else if (span.rows == 1) {
            span.row = newPlace[size_t(span.row)];
            kept.push_back(span);
        }
    }
    m_spans = std::move(kept);
    spansChanged();
    m_calc.invalidateAll();
}

int SheetData::lastUsedRow() const
{
    calculate();
    // Scans from the bottom over body columns only, so header texts never count.
    for (int r = rowCount(); r >= 1; --r) {
        for (int c = 1; c <= m_colCount; ++c) {
            if (!cell(c, r).text.isEmpty())
                return r;
        }
    }
    return 0;
}

int SheetData::lastUsedCol() const
{
    calculate();
    int last = 0;
    for (int r = 1; r <= rowCount(); ++r) {
        // Each row is scanned from the right only down to the best column found so far, so later
        // rows stop early.
        for (int c = m_colCount; c > last; --c) {
            if (!cell(c, r).text.isEmpty()) {
                last = c;
                break;
            }
        }
    }
    return last;
}

void SheetData::clipSpans()
{
    std::vector<Span> kept;
    for (Span span : m_spans) {
        // With 5 columns, a 3-column span from col 4 becomes 2 wide. A span starting at col 6 gets
        // 0 columns and is dropped.
        span.cols = std::min(span.cols, m_colCount - span.col + 1);
        span.rows = std::min(span.rows, rowCount() - span.row + 1);
        if (span.cols >= 1 && span.rows >= 1 && span.cols * span.rows > 1)
            kept.push_back(span);
    }
    m_spans = std::move(kept);
    spansChanged();
}

void SheetData::removeSpansOverlapping(const CellRange& range)
{
    // Any span that touches the range is removed whole, not just the part inside it.
    std::erase_if(m_spans, [&](const Span& span) { return overlaps(span, range); });
    spansChanged();
}

}  // namespace grid
