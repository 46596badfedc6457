#pragma once

class QPushButton;

// A button draws the eye with a yellow back colour when its action is due
// (unsaved data to save, a step that can go on) and shows the system's
// button face otherwise. Every window marks its buttons through these two.
void SetButtonMarked(QPushButton* button, bool marked);
bool IsButtonMarked(const QPushButton* button);
