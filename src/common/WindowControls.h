#pragma once

#include <QString>

class QLabel;
class QPushButton;

// The small pieces every window's controls are made of. Designs are measured
// in twips; 15 twips are one pixel.
constexpr int TwipsToPixels(int twips) { return twips / 15; }

// A named command button that Enter does not press by accident (no save or
// close unless the user means it). The caller sets its size.
QPushButton* CommandButton(const QString& name, const QString& caption);

// The widget, given its name (for tests and style sheets).
template <typename T>
T* Named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// A named label, bold when asked.
QLabel* NamedLabel(const QString& name, const QString& caption, bool bold = false);
