#pragma once

#include "platform/grid/CellFormat.h"
#include "platform/grid/CellRange.h"
#include "platform/grid/FormulaCalc.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace grid {

// A rectangle of cells joined into one; (col, row) is the cell whose text
// and settings show.
struct Span {
    int col = 0;
    int row = 0;
    int cols = 1;
    int rows = 1;

    int lastCol() const { return col + cols - 1; }
    int lastRow() const { return row + rows - 1; }
    bool contains(int c, int r) const { return c >= col && c <= lastCol() && r >= row && r <= lastRow(); }
    bool operator==(const Span&) const = default;
};

// The content of a sheet without any widget: texts, tags, cell settings,
// sizes and spans, with the row and block operations the grid offers.
// Row 0 holds the column headers, column 0 the row headers.
class SheetData {
public:
    static constexpr int DefaultColWidth = 960;    // twips
    static constexpr int DefaultRowHeight = 255;
    static constexpr int DefaultHeaderColWidth = 480;

    int colCount() const { return m_colCount; }
    int rowCount() const { return int(m_rows.size()) - 1; }
    void setColCount(int count);
    void setRowCount(int count);
    // Inside the sheet, headers included.
    bool contains(int col, int row) const;

    // A formula cell's text is its result, worked out when it is read; a
    // write to a formula cell is ignored.
    const QString& text(int col, int row) const;
    void setText(int col, int row, const QString& text);
    // True once a column's heading (row 0) was written, even as empty text:
    // a heading the program gave stays as given, a blank one blank.
    bool hasOwnHeading(int col) const;
    // Gives every cell of the block the formula (none when the text is
    // blank); header cells take none.
    void setFormula(const CellRange& range, const QString& formula);
    bool mayHaveFormulas() const { return m_calc.mayHaveFormulas(); }
    const QString& tag(int col, int row) const;
    void setTag(int col, int row, const QString& tag);
    const CellFormat& format(int col, int row) const;
    // Applies change to the format of every cell of the block; cells that
    // shared a format before go on sharing the changed one.
    void updateFormats(const CellRange& range, const std::function<void(CellFormat&)>& change);

    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    bool colHidden(int col) const;
    void setColHidden(int col, bool hidden);
    bool rowHidden(int row) const;
    void setRowHidden(int row, bool hidden);
    const QVariant& rowData(int row) const;
    void setRowData(int row, const QVariant& value);
    // Hidden or of no size: takes no room on screen or paper.
    bool colShown(int col) const { return !colHidden(col) && colWidth(col) > 0; }
    bool rowShown(int row) const { return !rowHidden(row) && rowHeight(row) > 0; }

    // Blank rows before row (rowCount() + 1 appends); the count grows.
    void insertRows(int row, int count);
    // The rows go; the count shrinks.
    void removeRows(int row, int count);
    void copyBlock(const CellRange& source, int destCol, int destRow);
    void clearRange(const CellRange& range, bool dataOnly);

    const std::vector<Span>& spans() const { return m_spans; }
    void merge(int col, int row, int cols, int rows);
    // The span that covers the cell, or null. Looked up by row, so that a
    // sheet of thousands of merged rows reads as fast as one without.
    const Span* spanAt(int col, int row) const;

    // First row from first to last whose text in col equals text; -1 if none.
    int find(int col, int first, int last, const QString& text, Qt::CaseSensitivity cs) const;
    // Orders rows 1 to the row count by the text of col (numbers by value),
    // keeping each row whole: every column, tags, settings, height and
    // one-row spans move with it. Spans over several rows cannot follow
    // their rows and are removed.
    void sortRows(int col, bool ascending);

    // The last row and column holding text; 0 when none.
    int lastUsedRow() const;
    int lastUsedCol() const;

private:
    friend class FormulaCalc;
    struct Cell {
        QString text;
        QString tag;
        std::shared_ptr<const CellFormat> format;  // null: the default of its place
    };
    struct Row {
        std::vector<Cell> cells;
        int height = -1;  // -1: the default height
        bool hidden = false;
        QVariant data;
    };
    struct Column {
        int width = -1;
        bool hidden = false;
        bool ownHeading = false;
    };

    Row blankRow() const;
    Cell& cell(int col, int row) { return m_rows[size_t(row)].cells[size_t(col)]; }
    const Cell& cell(int col, int row) const { return m_rows[size_t(row)].cells[size_t(col)]; }
    // Spans shortened to the sheet's size; those left as one cell are dropped.
    void clipSpans();
    void removeSpansOverlapping(const CellRange& range);
    // The spans changed: the row index is built again when next needed.
    void spansChanged() { m_spansByRow.clear(); }
    // Brings the formula results up to date before the sheet is read.
    void calculate() const
    {
        if (m_calc.pending())
            m_calc.run(const_cast<SheetData&>(*this));  // results are a cache of the formulas
    }

    int m_colCount = 0;
    std::vector<Row> m_rows = std::vector<Row>(1);  // row 0: the column headers
    std::vector<Column> m_cols = std::vector<Column>(1);
    std::vector<Span> m_spans;
    // Row -> the spans (indexes into m_spans) covering it; empty until needed.
    mutable std::vector<std::vector<int>> m_spansByRow;
    mutable FormulaCalc m_calc;
};

}  // namespace grid
