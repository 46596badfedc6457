#pragma once

#include <functional>

// Runs the program's event loop until the program ends, and gives its exit
// status. An end that the system asks for goes through `end`, the program's
// own way out (what its Exit and Done do): a SIGTERM (kill, a shutdown), a
// SIGHUP (the terminal the program was started from is gone) and the desktop
// session's log-out. Every window then closes as by its close box, and a
// window with unsaved work asks its question first; when the user keeps the
// work, the program stays, and a log-out is cancelled. A request that comes
// while the question of an earlier one waits is the same request.
//
// A request that comes while a step of the program waits in a loop of its
// own (a print, a box) is kept and taken up once the step has returned. A
// log-out cannot wait for that: it is cancelled, and the program asks its
// question and ends after the step as for any other request.
//
// A log-out that gives the program no leave to ask (the session is already
// gone, or ends by force) ends the program without a question.
int RunUntilEnd(const std::function<void()>& end);
