#pragma once

class QColor;

namespace grid {
class GridSheet;
}

namespace chooser {

// One cell of a detail sheet, merged across `cols` columns: static text on
// the colour given, locked, on one line or wrapped.
void FormatDetailCell(grid::GridSheet& sheet, int col, int row, int cols, const QColor& back, bool multiLine);

}  // namespace chooser
