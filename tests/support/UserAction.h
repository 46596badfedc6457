#pragma once

#include <functional>

// Runs what the user does (a click, a key, a typed value) as the program's
// event loop delivers it: from inside a running loop, which then waits for
// the user again before this returns. Routines that report a school database
// they cannot use end the rest of their action only inside such a loop.
void AsUserAction(const std::function<void()>& action);

// Runs an event loop of its own until it waits for the user: what a dialog
// does while it is open, before the user answers it.
void WaitAsTheUserIsAsked();
