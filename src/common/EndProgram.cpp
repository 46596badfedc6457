#include "common/EndProgram.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

bool EndProgram()
{
    QApplication::closeAllWindows();
    // A window that keeps unsaved work after its question stays open, and so
    // does the program: nothing the user typed is dropped by its end.
    const QWidgetList windows = QApplication::topLevelWidgets();
    if (std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
            const Qt::WindowType type = window->windowType();
            return window->isVisible() && (type == Qt::Window || type == Qt::Dialog);
        }))
        return false;
    QApplication::quit();
    return true;
}
