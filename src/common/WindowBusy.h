#pragma once

#include <QWidget>

#include <array>
#include <functional>

// While a window loads or saves: the hourglass, its frames disabled and its
// sheet hidden (behind a wait panel, when the window has one), so that
// nothing starts a second load or save meanwhile. The window comes back
// however the work ends: frames enabled, the sheet shown and focused, then
// whatever else `restored` puts back (an active cell, say).
class WindowBusy {
public:
    WindowBusy(QWidget* gridFrame, QWidget* controlFrame, QWidget* sheet, QWidget* waitPanel = nullptr,
               std::function<void()> restored = {});
    ~WindowBusy();
    WindowBusy(const WindowBusy&) = delete;
    WindowBusy& operator=(const WindowBusy&) = delete;

private:
    std::array<QWidget*, 2> m_frames;
    QWidget* m_sheet;
    QWidget* m_waitPanel;
    std::function<void()> m_restored;
};
