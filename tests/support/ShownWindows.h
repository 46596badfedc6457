#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// Counts the windows of one kind that show while it lives, and closes each
// as soon as its show has begun, so that a modal show returns to the test.
// Unlike a timer set before a click, it waits for that very window, however
// many boxes come before it.
template <typename Window>
class ClosesShownWindows : public QObject {
public:
    ClosesShownWindows() { qApp->installEventFilter(this); }
    ~ClosesShownWindows() override { qApp->removeEventFilter(this); }

    int shown() const { return m_shown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* window = dynamic_cast<Window*>(watched)) {
                ++m_shown;
                QTimer::singleShot(0, window, [window] { window->close(); });
            }
        }
        return false;
    }

private:
    int m_shown = 0;
};

// The shown window of that class; null when none shows.
template <typename Window>
Window* ShownWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget); window != nullptr && window->isVisible())
            return window;
    }
    return nullptr;
}
