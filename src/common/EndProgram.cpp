#include "common/EndProgram.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

bool WindowsStayOpen()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
        const Qt::WindowType type = window->windowType();
        return window->isVisible() && (type == Qt::Window || type == Qt::Dialog);
    });
}

bool EndProgram()
{
    QApplication::closeAllWindows();
    // A window that keeps unsaved work after its question stays open, and so
    // does the program: nothing the user typed is dropped by its end.
    if (WindowsStayOpen())
        return false;
    QApplication::quit();
    return true;
}
