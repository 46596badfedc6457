#pragma once

#include "platform/grid/Twips.h"

#include <QMargins>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The small pieces every window's controls are made of. Designs are measured
// in twips (see grid::pixelsFromTwips).

// A layout's margins from its design in twips.
QMargins TwipsMargins(int left, int top, int right, int bottom);

// A named command button. Enter (Return or the keypad's Enter) presses it
// while it has the focus, as Space does; it never becomes the window's
// default button, so Enter in a list or a text box presses nothing by
// accident (no save or close unless the user means it). It is at least as
// large as its design in twips, and as its caption needs in this desktop's
// font and style, whatever its caption becomes: no layout cuts its caption.
QPushButton* CommandButton(const QString& name, const QString& caption, int widthTwips = 0, int heightTwips = 0);

// Enter in the text box does the box's own action, the button's, while the
// button can be pressed; and nothing else: with command buttons the window
// keeps no default button that Enter in a text box could press.
void EnterPresses(QLineEdit* box, QPushButton* button);

// Gives the widget the fixed size of its design in twips, grown where this
// platform's font needs more room, so that no caption is cut.
void SetTwipsSize(QWidget* widget, int widthTwips, int heightTwips);

// The widget, given its name (for tests and style sheets).
template <typename T>
T* Named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// A named label, bold when asked.
QLabel* NamedLabel(const QString& name, const QString& caption, bool bold = false);

// The control keeps its place while it is hidden: a window whose rules show
// and hide it never moves what stands around it.
void KeepPlaceWhenHidden(QWidget* widget);

// A named frame whose caption the window sets and empties as it runs. The
// caption's room stays while the caption is empty, so that what the frame
// holds, and what stands beside it, never moves when a caption comes.
QGroupBox* CaptionRoomFrame(const QString& name);
