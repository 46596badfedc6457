/*
 * Defines the process-wide session strings, all empty at start, and two helpers for the year
 * values.
 */
#include "common/SessionState.h"

#include "platform/clock/Clock.h"

QString gSchoolDbPath;
QString gSystemYear;
QString gCurrentYear;
QString gAppFolder;
QString gTempFolder;
QString gTempFile;
QString gUserName;
QString gUserID;
QString gProfID;
QString gUserLinkID;
QString gUserLinkType;
QString gAppTitle;

// Spaces around the year are ignored; an empty or non-numeric year gives 0.
qint64 CurrentDataYear() { return gCurrentYear.trimmed().toLongLong(); }

void RefreshSystemYear() { gSystemYear = QString::number(appclock::today().year()); }
