#pragma once

#include "support/ScriptedDialogs.h"

#include <functional>

class QDialog;
class QPushButton;

// Whether the last box asked was the unsaved question, with its title, its
// Yes and No buttons with No preselected, and its stop picture.
bool AskedUnsavedQuestion(const ScriptedDialogs& dialogs);

// A window as a test opens it for the checks below: shown, loaded, with its
// Done; edit() makes an unsaved edit, kept() tells whether that edit is still
// on screen, and yellow() whether Save is marked unsaved.
struct UnsavedWindowProbe {
    QDialog* window = nullptr;
    QPushButton* done = nullptr;
    std::function<void()> edit;
    std::function<bool()> kept;
    std::function<bool()> yellow;
};

// For every way out: a window without edits closes without a question; with
// an edit (Save yellow) the question comes, No keeps the window, the edit
// and the yellow Save, and Yes then closes it. open() makes a fresh window.
void ExpectEveryWayOutAsksWhileUnsaved(ScriptedDialogs& dialogs, const std::function<UnsavedWindowProbe()>& open);
