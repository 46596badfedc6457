#pragma once

#include "platform/dialogs/DialogHost.h"

#include <QPixmap>

#include <deque>
#include <vector>

// A box as the user sees it: the request with the picture the Qt host draws
// for it.
struct ShownBox : dialogs::MessageBoxRequest {
    QPixmap pixmap;
};

// A dialog host for tests: every box and file dialog is answered from a queue
// and recorded, so a test can check exactly what the user was asked. A dialog
// with no queued answer fails the test and is answered as if dismissed. Each
// answer comes from inside an event loop of the dialog's own, once that loop
// waits, as a real dialog's answer does: what the loop delivers meanwhile
// runs as it would under the real dialog.
class ScriptedDialogs : public dialogs::DialogHost {
public:
    void queueAnswer(int answer) { m_answers.push_back(answer); }
    void queueFile(const QString& path) { m_files.push_back(path); }  // "" = cancel

    int messageBox(const dialogs::MessageBoxRequest& request) override;
    QString fileDialog(const dialogs::FileDialogRequest& request) override;

    const std::vector<ShownBox>& boxes() const { return m_boxes; }
    const std::vector<dialogs::FileDialogRequest>& fileDialogs() const { return m_fileDialogs; }
    // The prompts of every box shown so far, in order.
    std::vector<QString> prompts() const;
    void clear();

    bool answersLeft() const { return !m_answers.empty() || !m_files.empty(); }

private:
    std::deque<int> m_answers;
    std::deque<QString> m_files;
    std::vector<ShownBox> m_boxes;
    std::vector<dialogs::FileDialogRequest> m_fileDialogs;
};
