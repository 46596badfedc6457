#pragma once

namespace grid {

class GridSheet;

// A column that takes the room its sheet's other shown columns leave: its
// width becomes roomTwips less theirs, and never less than leastTwips, so
// that a narrow window cannot shrink it to nothing. Where the room is too
// small for that, the sheet scrolls across to what it no longer shows.
void StretchColumn(GridSheet& sheet, int col, int roomTwips, int leastTwips);

}  // namespace grid
