#include "common/RecordWindow.h"

#include "common/WindowPlacement.h"
#include "common/modExtendedMsgBox.h"
#include "platform/grid/GridSheet.h"

#include <QMetaObject>

RecordWindow::RecordWindow(QWidget* parent) : QDialog(parent)
{
    OpenInsideScreen(*this);
}

RecordWindow::~RecordWindow() = default;

int RecordWindow::exec()
{
    if (!ensureLoaded())
        return QDialog::Rejected;
    return QDialog::exec();
}

void RecordWindow::setVisible(bool visible)
{
    if (visible && !ensureLoaded())
        return;
    QDialog::setVisible(visible);
}

bool RecordWindow::ensureLoaded()
{
    if (!m_loaded) {
        m_tag.beginLoad();
        m_loaded = Form_Load();
        if (*m_loaded)
            m_tag.endLoad();
    }
    return *m_loaded;
}

void RecordWindow::trackEdits(QPushButton* saveButton)
{
    m_unsaved = UnsavedMarker(saveButton);
    for (grid::GridSheet* sheet : findChildren<grid::GridSheet*>())
        connect(sheet, &grid::GridSheet::EditPending, this,
                [this](int, int, bool pending) { m_unsaved.markTyping(pending); });
}

bool RecordWindow::mayDiscardEdits()
{
    // Text still in an open cell editor is the user's work too: it counts
    // before anything asks whether edits may go.
    for (grid::GridSheet* sheet : findChildren<grid::GridSheet*>())
        sheet->FinishEditing();
    return !m_unsaved.isUnsaved() || ConfirmLeaveUnsaved();
}

void RecordWindow::reject()
{
    // The window closes itself only after a failure it has reported; what it
    // showed then can no longer be saved, so there is nothing to ask.
    const bool ask = !m_closingAfterFailure;
    m_closingAfterFailure = false;
    if (ask && !mayDiscardEdits())
        return;
    QDialog::reject();
}

void RecordWindow::closeWindow()
{
    m_closingAfterFailure = true;
    // A modal show waits in its own event loop, which starts only after the
    // show has returned; a close from inside the show would leave it waiting
    // on a hidden window.
    if (m_inFirstShow)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    else {
        close();
        m_closingAfterFailure = false;
    }
}

void RecordWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_tag.takeFirstLoad()) {
        m_inFirstShow = true;
        Form_FirstShow();
        m_inFirstShow = false;
    }
}
