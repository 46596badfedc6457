#pragma once

// Ends the program's run: every window closes and the event loop stops. What
// Exit and Done do, and what a school database that cannot be opened does to
// OrvanMain. A window that keeps its unsaved edits at its question keeps the
// program running: then false.
bool EndProgram();

// Whether a window of the program stays open: one that kept its unsaved work
// at its question, after EndProgram.
bool WindowsStayOpen();
