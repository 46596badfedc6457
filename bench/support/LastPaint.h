#pragma once

#include <QObject>

#include <benchmark/benchmark.h>
#include <QSet>
#include <QTimer>

#include <chrono>

class QWidget;

// The end of what a user waits for when a window opens: the paint that puts
// the window on the screen with its load done. A window shown busy (the wait
// pointer, a wait panel) paints before its data is there; those paints, and
// any made before the desktop has mapped the window, are not the end of the
// wait. Made before the click, so that a paint the click itself delivers is
// seen too.
class LastPaint : public QObject {
public:
    using Clock = std::chrono::steady_clock;

    LastPaint();
    ~LastPaint() override;
    LastPaint(const LastPaint&) = delete;
    LastPaint& operator=(const LastPaint&) = delete;

    // Delivers events until the window, loaded and on the screen, has been
    // painted, and returns the time that paint was over: the end of the call
    // that delivered it. Throws when that paint never comes: a run that
    // waits for nothing measures nothing.
    Clock::time_point waitFor(const QWidget* window);
    // The same inside a benchmark's loop: false, with the benchmark stopped
    // and the reason given, when that paint never comes.
    bool waitFor(benchmark::State& state, const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<const QWidget*> m_painted;  // windows painted loaded and on the screen
    QTimer m_bound;
};
