#pragma once

#include <QProxyStyle>

namespace grid {

// The desktop style draws a scroll bar's handle almost in its groove's
// colour, so users read the groove's remainder as the slider and the bar
// seems to run backwards. This style draws the handle darker on top, leaving
// the arrows and the rest of the bar to the desktop style.
class ScrollBarStyle : public QProxyStyle {
public:
    static ScrollBarStyle& shared();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

}  // namespace grid
