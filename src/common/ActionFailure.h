#pragma once

#include <optional>

// The school database failure that the user's action under way has met and
// reported: a file that could not be opened, or one that another user holds.
// The routines that follow in that action are left out, with no wait and no
// further box, so that one click gives one report.
//
// An action is the work one event starts (a click, a key, a window's load)
// in the event loop that delivered it, and it ends when control returns to
// that loop. What runs one loop deeper (a window the action shows modally,
// or a box's loop) is an action of its own and starts afresh. Outside a
// running event loop nothing is kept: each routine stands alone.
enum class ActionFailure {
    Unusable,  // missing, damaged, foreign or refused: told once
    InUse,     // another user holds it: told once, and the window stays as it was
};

// Notes the failure for the action under way; call it before the report is
// shown, so that the report's own event loop finds the action still failed.
void NoteReportedFailure(ActionFailure failure);
// The failure the action under way has reported, if any.
std::optional<ActionFailure> ReportedFailureOfThisAction();
// Forgets every noted failure: the next routine tries the file again.
void ForgetReportedFailures();
