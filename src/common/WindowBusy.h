#pragma once

#include "platform/dialogs/StepUnderWay.h"

#include <QWidget>

#include <array>
#include <functional>

// While a window loads or saves: the hourglass, its frames disabled and its
// sheet hidden (behind a wait panel, when the window has one), so that
// nothing starts a second load or save meanwhile. The window comes back
// however the work ends: frames enabled, the sheet shown and focused, then
// whatever else `restored` puts back (an active cell, say). The work is a
// step under way: the event loop runs while the window paints, and a request
// to end that comes then waits for the work.
class WindowBusy {
public:
    WindowBusy(QWidget* gridFrame, QWidget* controlFrame, QWidget* sheet, QWidget* waitPanel = nullptr,
               std::function<void()> restored = {});
    ~WindowBusy();
    WindowBusy(const WindowBusy&) = delete;
    WindowBusy& operator=(const WindowBusy&) = delete;

private:
    // First in, last out: it spans the painting on both sides of the work.
    dialogs::StepUnderWay m_step;
    std::array<QWidget*, 2> m_frames;
    QWidget* m_sheet;
    QWidget* m_waitPanel;
    std::function<void()> m_restored;
};
