#pragma once

#include <QRect>
#include <QString>

#include <map>
#include <vector>

class QWidget;

// Where each named control of the window stands in it, hidden ones included.
std::map<QString, QRect> ControlPlaces(const QWidget& window);

// The controls of the first places that stand elsewhere, or are gone, in the
// second.
std::vector<QString> MovedControls(const std::map<QString, QRect>& before, const std::map<QString, QRect>& after);
