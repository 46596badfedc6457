#pragma once

#include "common/ConnectionScope.h"

#include <QString>

#include <functional>

// How a routine ended.
struct RoutineResult {
    bool ranThrough = false;
    // Another user held the school database: the user was told so, and may
    // try again in a moment with everything on the screen as it was.
    bool databaseInUse = false;

    // True when the routine ran through.
    operator bool() const { return ranThrough; }  // NOLINT(google-explicit-constructor)
};

// Runs one routine of a window: a failure inside (a database error with its
// number, anything else as error 0) shows the error report with the window's
// name (location) and the routine's label (procedure) and goes no further; a
// school database another user holds is told as the program tells it, and
// ends the user's action (ActionFailure.h). A fault of the program itself,
// of whatever kind, is reported in plain words, never in the words the code
// raised it with.
RoutineResult RunRoutine(const QString& location, const QString& procedure, const std::function<void()>& routine);
// Inside a catch block: reports the failure being handled as RunRoutine does
// one other than the database's, as error 0.
void ReportRoutineFailure(const QString& location, const QString& procedure);
// Inside a catch block: what the user is told of the failure being handled.
// An error written for the user (text::UserFacingError) is told in its own
// words; any other exception is a fault of the program, told in plain words,
// its own words going to the error output under the location and procedure.
QString RoutineFailureDescription(const QString& location, const QString& procedure);

// Runs one data routine of a window in its own ConnectionScope: the routine
// gets the school database connection, or does not run when it cannot be
// opened (which the scope has reported) or when its action has reported the
// school database's failure already. A failure inside is reported as
// RunRoutine reports it.
RoutineResult RunDataRoutine(const QString& location, const QString& procedure,
                             const std::function<void(db::Connection&)>& routine,
                             RoutineKind kind = RoutineKind::Read);

// The calendar year of the running routine (gSystemYear) as a number.
qint64 SystemYear();
