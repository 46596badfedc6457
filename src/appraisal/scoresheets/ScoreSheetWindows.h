#pragma once

// Registers the score sheet and the checklist with the register's window factories. TelvoMain's
// start-up calls it once.
void registerScoreSheetWindows();
