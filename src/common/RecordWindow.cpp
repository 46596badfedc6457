#include "common/RecordWindow.h"

#include <QMetaObject>

RecordWindow::RecordWindow(QWidget* parent) : QDialog(parent) {}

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

void RecordWindow::closeWindow()
{
    // A modal show waits in its own event loop, which starts only after the
    // show has returned; a close from inside the show would leave it waiting
    // on a hidden window.
    if (m_inFirstShow)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    else
        close();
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
