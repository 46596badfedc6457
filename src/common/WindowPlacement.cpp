#include "common/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

int TopCentreLeft(int screenWidth, int windowWidth)
{
    int left = (screenWidth - windowWidth) / 2;
    if (left + windowWidth > screenWidth)
        left = screenWidth - windowWidth;
    return left < 0 ? 0 : left;
}

void PositionFormTopCentre(QWidget* window)
{
    if (window == nullptr)
        return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        window->move(0, 0);
        return;
    }
    const QRect area = screen->geometry();
    window->move(area.left() + TopCentreLeft(area.width(), window->frameGeometry().width()), area.top());
}
