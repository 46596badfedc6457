#pragma once

// Registers the score sheet, the checklist and the summative score sheet with
// the register's window factories. TelvoMain's start-up calls it once.
void registerScoreSheetWindows();
