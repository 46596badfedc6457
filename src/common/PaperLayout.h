#pragma once

#include <functional>

namespace grid {
class GridSheet;
}

// Lays a window's sheet out for paper (false) or back for the screen (true):
// its print borders, and whatever else shows on only one of the two. Empty
// when the sheet looks the same on both.
using PaperLayout = std::function<void(bool forScreen)>;

// Runs one print or export of the sheet in its paper layout; the screen's
// layout comes back whatever the output did, and a failure goes on to the
// caller.
void WithPaperLayout(const PaperLayout& layout, const std::function<void()>& output);

// The print borders of a whole sheet: black around every cell, solid on the
// screen and fine on paper.
void SetPrintBorders(grid::GridSheet& sheet, bool forScreen);

// The paper layout of a sheet that differs on paper in its print borders only.
PaperLayout PrintBorders(grid::GridSheet& sheet);
