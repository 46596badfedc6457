#pragma once

#include <initializer_list>

class QWidget;

namespace grid {
class GridSheet;
}

// A window opens at its designed size, but this desktop's font makes the
// sheets' columns and the buttons wider than designed: the window grows with
// them, as far as the screen's free area allows, so that every column of the
// given sheets shows whole when the window opens; a sheet that the screen
// has no room for scrolls across. Call it once the sheets have their columns
// and the window its designed size, before the show.
void GrowToShowSheets(QWidget& window, std::initializer_list<grid::GridSheet*> sheets);

// The desktop's title bar elides a caption it has no room for: the window's
// smallest width grows, within the screen, to hold its caption in this
// desktop's bold font beside the title bar's icon and buttons.
void GrowToShowTitle(QWidget& window);

// A window keeps its designed size where the screen holds it (ScreenRoom),
// and otherwise takes the room the screen gives: its sheets, which scroll,
// and the frames that hold them give up their designed smallest sizes, while
// the buttons keep the room their captions need. OpenInsideScreen runs it at
// each opening.
void FitOpeningSize(QWidget& window);

// The width in pixels the sheet needs to show every shown column whole,
// with its row headers, frame and vertical scroll bar.
int WholeSheetWidth(const grid::GridSheet& sheet);
