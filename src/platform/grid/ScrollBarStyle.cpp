/*
 * Lets the desktop style draw every control and then paints a grey rounded handle over each scroll
 * bar's slider. One instance from shared() serves every widget that uses it.
 */
#include "platform/grid/ScrollBarStyle.h"

#include <QPainter>
#include <QStyleOptionComplex>

namespace grid {

ScrollBarStyle& ScrollBarStyle::shared()
{
    static ScrollBarStyle* style = new ScrollBarStyle;  // lives as long as the application's widgets
    return *style;
}

void ScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ScrollBar)
        return;
    const QRect handle = subControlRect(control, option, SC_ScrollBarSlider, widget);
    // Below 4 pixels either way the 1.5 inset on each side would leave almost no handle, so the
    // desktop drawing is kept.
    if (handle.width() < 4 || handle.height() < 4)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QColor(0x80, 0x80, 0x80));
    painter->setBrush(QColor(0x9c, 0x9c, 0x9c));
    // Insets of 1.5 put the one-pixel outline on pixel centres inside the slider's rectangle.
    painter->drawRoundedRect(QRectF(handle).adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
    painter->restore();
}

}  // namespace grid
