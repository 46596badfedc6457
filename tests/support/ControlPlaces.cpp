/*
 * Records where each named control stands in the window, as its top-left corner mapped into the
 * window plus its size, so two records can be compared to name the controls that moved or went
 * away.
 */
#include "support/ControlPlaces.h"

#include <QWidget>

std::map<QString, QRect> ControlPlaces(const QWidget& window)
{
    std::map<QString, QRect> places;
    // Unnamed controls and Qt's own "qt_" children are left out.
    for (const QWidget* control : window.findChildren<QWidget*>())
        if (!control->objectName().isEmpty() && !control->objectName().startsWith(QStringLiteral("qt_")))
            places[control->objectName()] = QRect(control->mapTo(&window, QPoint(0, 0)), control->size());
    return places;
}

std::vector<QString> MovedControls(const std::map<QString, QRect>& before, const std::map<QString, QRect>& after)
{
    std::vector<QString> moved;
    for (const auto& [name, place] : before)
        if (!after.contains(name) || after.at(name) != place)
            moved.push_back(name);
    return moved;
}
