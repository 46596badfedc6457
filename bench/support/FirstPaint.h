#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QSet>
#include <QWidget>

#include <stdexcept>

// Times what a user waits for: from the click that opens a window to the
// window's first painted frame, not only to the end of its load routine. Made
// before the click, so that a paint the opening itself delivers is seen too.
class FirstPaint : public QObject {
public:
    FirstPaint() { qApp->installEventFilter(this); }
    ~FirstPaint() override { qApp->removeEventFilter(this); }
    FirstPaint(const FirstPaint&) = delete;
    FirstPaint& operator=(const FirstPaint&) = delete;

    // Delivers events until the window has handled its first paint.
    void waitFor(const QWidget* window)
    {
        // A bound, not a timeout: a window that never paints fails the run
        // instead of hanging it.
        for (int round = 0; round < 100000 && !m_painted.contains(window); ++round)
            QApplication::processEvents();
        if (!m_painted.contains(window))
            throw std::runtime_error("the window was never painted");
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            m_painted.insert(watched);
        return false;
    }

private:
    QSet<const QObject*> m_painted;
};
