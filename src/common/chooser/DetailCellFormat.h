#pragma once

#include <QColor>

#include <span>

namespace grid {
class GridSheet;
}

namespace chooser {

// One cell of a detail sheet, merged across `cols` columns: static text on
// the colour given, locked, on one line or wrapped.
void FormatDetailCell(grid::GridSheet& sheet, int col, int row, int cols, const QColor& back, bool multiLine);

// A cell of a detail sheet's layout: column and row of its first cell and
// the columns it is merged across.
struct DetailSpan {
    int col;
    int row;
    int cols;
};

struct DetailLabel {
    DetailSpan span;
    const char16_t* text;
};

// What tells one person's detail sheet from another: its labels and value
// cells, column widths and row heights (twips, from column and row 1), the
// rows whose labels wrap, and the two colours.
struct DetailLayout {
    std::span<const DetailLabel> labels;
    std::span<const DetailSpan> values;
    std::span<const int> columnWidths;
    std::span<const int> rowHeights;
    std::span<const int> wrappedLabelRows;
    QColor labelColour;
    QColor valueColour;
};

// Sizes the sheet to the layout, writes and formats its labels, formats its
// value cells and draws the screen borders.
void SetUpDetailSheet(grid::GridSheet& sheet, const DetailLayout& layout);

}  // namespace chooser
