/*
 * Puts a window into its busy look when constructed and restores it when destroyed. Because the
 * destructor also runs during exception unwinding, the window comes back however the work's scope
 * is left.
 */
#include "common/WindowBusy.h"

#include <QApplication>

WindowBusy::WindowBusy(QWidget* gridFrame, QWidget* controlFrame, QWidget* sheet, QWidget* waitPanel,
                       std::function<void()> restored)
    : m_frames{gridFrame, controlFrame}, m_sheet(sheet), m_waitPanel(waitPanel), m_restored(std::move(restored))
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (QWidget* frame : m_frames)
        frame->setEnabled(false);
    m_sheet->setVisible(false);
    if (m_waitPanel != nullptr)
        m_waitPanel->setVisible(true);
    // Painted now: the work that follows keeps the event loop waiting.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

WindowBusy::~WindowBusy()
{
    QApplication::restoreOverrideCursor();
    for (QWidget* frame : m_frames)
        frame->setEnabled(true);
    if (m_waitPanel != nullptr)
        m_waitPanel->setVisible(false);
    m_sheet->setVisible(true);
    // Runs once the sheet is visible again, so whatever it restores (an active cell) lands on a
    // shown sheet.
    if (m_restored)
        m_restored();
    m_sheet->setFocus();
    // Repainted before the caller goes on, with user input left for later.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
