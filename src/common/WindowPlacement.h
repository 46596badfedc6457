#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Places a window at the top of the screen, centred across.
void PositionFormTopCentre(QWidget* window);

// The left edge that centres a window of that width across a screen of that
// width, or 0 when the window is wider than the screen.
int TopCentreLeft(int screenWidth, int windowWidth);

// The part of the window's screen that the desktop leaves to windows (its
// panels excluded): where a window goes, frame and all.
QRect FreeArea(const QWidget& window);

// The frame the desktop draws around the window, its title bar included: the
// window's own once the desktop has framed it. Before that, the frame of a
// window framed before, since one desktop frames its windows alike; none
// while no window has had a frame.
QMargins DesktopFrame(const QWidget& window);

// The largest size the window itself may take so that, framed, it lies
// inside the free area.
QSize ScreenRoom(const QWidget& window);

// Moves the window so that, framed, it lies inside the free area as far as
// its size allows; a window inside already stays where it is.
void KeepInsideScreen(QWidget& window);

// Every opening of the window fits it to the screen (FitOpeningSize) and
// places it inside the free area; and when the window grows while it is open
// (a part of it shown, a caption longer), it is moved back inside. Call once,
// when the window is made.
void OpenInsideScreen(QWidget& window);
