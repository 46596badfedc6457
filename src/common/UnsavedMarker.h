#pragma once

class QPushButton;

// The unsaved marker of a window that tracks edits: its Save button turns
// yellow after every change and back to the button face after loading and
// after a successful save. While the button is yellow, output of unsaved
// data (Print, Export) is refused.
class UnsavedMarker {
public:
    explicit UnsavedMarker(QPushButton* saveButton = nullptr) : m_saveButton(saveButton) {}

    void markUnsaved();
    void markSaved();
    bool isUnsaved() const;

    // While unsaved, tells the user "You must first save your Data." and
    // answers true: the caller then does nothing else.
    bool refuseWhileUnsaved() const;

private:
    QPushButton* m_saveButton;
};
