#pragma once

#include <functional>
#include <memory>

class QDialog;
class QWidget;

// The per-educator windows that the register opens. Each window's own code
// registers a factory for it at start-up; the register opens windows only
// through these factories, so it needs no knowledge of the windows
// themselves.
enum class EducatorWindow {
    Appraiser,
    ResourcePerson,
    Workplan,
    Descriptors,
    SelfAppraisal,
    DevelopmentAppraisal,
    ScoreSheets,
    Checklist,
    DevelopmentNeeds,
};

// Makes the window for one educator, its EducatorID set and not yet shown;
// the register shows it modally and deletes it when the show returns. A
// window that cannot load its educator shows its own message and closes
// itself during its load. A person chooser's saves change what the
// register's side grids show: the register listens to its saved signal. A
// factory may give nullptr when it cannot make the window.
using EducatorWindowFactory = std::function<std::unique_ptr<QDialog>(long educatorId)>;

// An empty factory removes the window's registration.
void registerEducatorWindow(EducatorWindow window, EducatorWindowFactory factory);

// The window from its registered factory; nullptr when none is registered.
std::unique_ptr<QDialog> makeEducatorWindow(EducatorWindow window, long educatorId);

// The school-wide summative score sheet opens modeless and without an
// educator. Its factory makes a new top-level window, not yet shown, or
// nullptr; the window may close itself during its load.
using SummativeSheetFactory = std::function<QWidget*()>;

// An empty factory removes the registration.
void registerSummativeScoreSheet(SummativeSheetFactory factory);

// Shows the one summative score sheet: made and shown when none is open,
// brought to the front without loading again while one is. The sheet is
// deleted when it closes, and stays open when the register closes.
void showSummativeScoreSheet();
