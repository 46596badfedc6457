/*
 * Answers message boxes and file dialogs from queues, first in, first out. Each request is
 * recorded before it is answered, so it appears in boxes() or fileDialogs() even when no answer
 * was queued. clear empties the queues and the records together.
 */
#include "support/ScriptedDialogs.h"

#include "platform/dialogs/BoxPictures.h"

#include "support/UserAction.h"

#include <gtest/gtest.h>

int ScriptedDialogs::messageBox(const dialogs::MessageBoxRequest& request)
{
    // The box is stored with the picture the Qt host would draw for it.
    m_boxes.push_back({request, dialogs::boxPicture(request.picture)});
    WaitAsTheUserIsAsked();
    if (m_answers.empty()) {
        ADD_FAILURE() << "Unexpected message box: " << request.title.toStdString() << " / "
                      << request.prompt.toStdString();
        // The dismiss answer depends on the box's button style.
        return dialogs::dismissAnswer(request.style);
    }
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

QString ScriptedDialogs::fileDialog(const dialogs::FileDialogRequest& request)
{
    m_fileDialogs.push_back(request);
    WaitAsTheUserIsAsked();
    if (m_files.empty()) {
        ADD_FAILURE() << "Unexpected file dialog: " << request.title.toStdString();
        return {};
    }
    // An empty queued path stands for a cancelled dialog.
    QString path = m_files.front();
    m_files.pop_front();
    return path;
}

std::vector<QString> ScriptedDialogs::prompts() const
{
    std::vector<QString> result;
    for (const auto& box : m_boxes)
        result.push_back(box.prompt);
    return result;
}

void ScriptedDialogs::clear()
{
    m_answers.clear();
    m_files.clear();
    m_boxes.clear();
    m_fileDialogs.clear();
}
