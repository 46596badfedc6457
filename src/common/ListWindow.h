#pragma once

#include <QColor>
#include <QString>

class QLineEdit;

namespace grid {
class GridSheet;
}

// What the list windows (the educator register, the learner list) share.

// The look of a list grid and of its side grids: printed in colour, whole
// sheet, protected, no edit mode, twips, no rows, whole-row selection in
// light grey with sorting by a header click, a bold heading row with the
// first heading left-aligned, and the given grid-line colour.
void FormatListGrid(grid::GridSheet& sheet, const QColor& gridLines);

// The Search button of a list window, searching column col. An empty list
// or an empty (trimmed) search box is answered with a message; otherwise
// the first row whose text in col contains the search text, letter case and
// accents ignored as the name order ignores them, and the text's own
// wildcards working ("*", "?", "#", "[...]"),
// becomes the active row and the grid gets the focus. Returns that row, or 0
// when the search ended with a message; a pattern that cannot be read gets
// the error report with location and "Search Routine".
int SearchListGrid(grid::GridSheet& list, QLineEdit& searchBox, int col, const QString& location);
