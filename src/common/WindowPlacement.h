#pragma once

class QWidget;

// Places a window at the top of the screen, centred across.
void PositionFormTopCentre(QWidget* window);

// The left edge that centres a window of that width across a screen of that
// width, or 0 when the window is wider than the screen.
int TopCentreLeft(int screenWidth, int windowWidth);
