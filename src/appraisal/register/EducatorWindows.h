#pragma once

#include "appraisal/register/RegisterCommandTable.h"

#include <functional>
#include <memory>
#include <utility>

class QDialog;
class QWidget;

// The per-educator windows that the register opens (EducatorWindow). The
// start-up registers each kind's maker from the register's table; the
// register opens windows only through what is registered, so it needs no
// knowledge of the windows themselves, and a test may register a window of
// its own.
//
// Makes the window for one educator, its EducatorID set and not yet shown;
// the register shows it modally and deletes it when the show returns. A
// window that cannot load its educator shows its own message and closes
// itself during its load. A person chooser's saves change what the
// register's side grids show: the register listens to its saved signal.
using EducatorWindowFactory = std::function<std::unique_ptr<QDialog>(qint64 educatorId)>;

// The one way a maker makes its window: a new Window (made from the
// arguments) with the educator's EducatorID set.
template <typename Window, typename... Arguments>
std::unique_ptr<QDialog> newEducatorWindow(qint64 educatorId, Arguments&&... arguments)
{
    auto window = std::make_unique<Window>(std::forward<Arguments>(arguments)...);
    window->setEducatorID(educatorId);
    return window;
}

// An empty factory removes the window's registration.
void registerEducatorWindow(EducatorWindow window, EducatorWindowFactory factory);

// Registers the maker of every window of the register's table.
void registerEducatorWindows();

// The window from its registered factory; nullptr when none is registered.
std::unique_ptr<QDialog> makeEducatorWindow(EducatorWindow window, qint64 educatorId);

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
