#include "support/LastPaint.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <stdexcept>

namespace {

// Loaded: not busy (the wait pointer is gone) and shown; on the screen: the
// desktop has mapped it, so that its paint reaches the screen.
bool readyToBeSeen(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return QApplication::overrideCursor() == nullptr && window.isVisible() && handle != nullptr &&
           handle->isExposed();
}

}  // namespace

LastPaint::LastPaint()
{
    qApp->installEventFilter(this);
    // A bound, not a measure: a window that never paints fails the run
    // instead of hanging it.
    m_bound.setSingleShot(true);
    m_bound.setInterval(std::chrono::seconds(60));
}

LastPaint::~LastPaint() { qApp->removeEventFilter(this); }

LastPaint::Clock::time_point LastPaint::waitFor(const QWidget* window)
{
    m_bound.start();
    while (!m_painted.contains(window) && m_bound.isActive())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const Clock::time_point end = Clock::now();
    if (!m_painted.contains(window))
        throw std::runtime_error("the window was never painted loaded and on the screen");
    m_bound.stop();
    return end;
}

bool LastPaint::waitFor(benchmark::State& state, const QWidget* window)
{
    try {
        waitFor(window);
        return true;
    } catch (const std::runtime_error& never) {
        state.SkipWithError(never.what());
        return false;
    }
}

bool LastPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        const QWidget* window = static_cast<QWidget*>(watched)->window();
        if (readyToBeSeen(*window))
            m_painted.insert(window);
    }
    return false;
}
