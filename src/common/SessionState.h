#pragma once

#include <QString>

// Process-wide state of a program run: the school database chosen, the
// years, the folders, the program's title and, in TelvoMain, the signed-in
// user. The start-up and the sign-in write it; the routines read it.
extern QString gSchoolDbPath;  // full path of the school database
extern QString gSystemYear;    // calendar year, refreshed at the start of every routine
// The data year: the year the records of the windows are stored and read
// under. The register's load and OrvanMain's learner list set it to the
// calendar year; it stays apart from gSystemYear, which every routine's start
// refreshes.
extern QString gCurrentYear;
// The data year as the number the tables store.
qint64 CurrentDataYear();
extern QString gAppFolder;     // the home folder: the user's data folder, where the programs write
extern QString gTempFolder;    // the temporary folder, with a trailing separator
extern QString gTempFile;      // "TempFile" in the temporary folder
extern QString gUserName;      // identity of the signed-in user (TelvoMain)
extern QString gUserID;
extern QString gProfID;
extern QString gUserLinkID;    // the account's LinkID: an EdID or a StaffID, as gUserLinkType says
extern QString gUserLinkType;  // 1: an educator's EdID; any other: a staff member's StaffID

// The program's title for plain boxes ("TelvoMain", "OrvanMain").
extern QString gAppTitle;

// Sets gSystemYear to today's calendar year (every routine's start does it;
// a window that shows the year before any routine calls it itself).
void RefreshSystemYear();
