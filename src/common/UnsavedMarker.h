#pragma once

class QPushButton;

// The unsaved marker of a window that tracks edits: its Save button turns
// yellow after every change and back to the button face after loading and
// after a successful save. While the button is yellow, output of unsaved
// data (Print, Export) is refused.
//
// Typing counts from the first keystroke: while a cell's open editor holds
// a text other than the cell's, Save is yellow too; when the typing comes to
// nothing (Esc, typed back, refused) it goes back to what the kept edits say.
class UnsavedMarker {
public:
    explicit UnsavedMarker(QPushButton* saveButton = nullptr) : m_saveButton(saveButton) {}

    void markUnsaved();
    void markSaved();
    // Whether an open cell editor holds typing not yet taken by its cell.
    void markTyping(bool typing);
    bool isUnsaved() const;

    // While unsaved, tells the user "You must first save your Data." and
    // answers true: the caller then does nothing else.
    bool refuseWhileUnsaved() const;

private:
    QPushButton* m_saveButton;
    bool m_yellowForTyping = false;  // yellow only for typing not yet taken
};
