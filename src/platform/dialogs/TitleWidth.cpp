#include "platform/dialogs/TitleWidth.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

namespace dialogs {

int WidthToShowTitle(const QWidget& window)
{
    QFont font = QApplication::font();
    font.setBold(true);
    // The icon and three buttons, each about as wide as the bar is high, and
    // one such width more for the room the window manager keeps around the
    // caption.
    const int controls = 5 * window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + controls;
}

}  // namespace dialogs
