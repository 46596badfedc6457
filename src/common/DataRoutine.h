#pragma once

#include <QString>

#include <functional>

namespace db {
class Connection;
}

// Runs one routine of a window: a failure inside (a database error with its
// number, anything else as error 0) shows the error report with the window's
// name (location) and the routine's label (procedure) and goes no further.
// True when the routine ran through.
bool RunRoutine(const QString& location, const QString& procedure, const std::function<void()>& routine);

// Runs one data routine of a window on the school database connection: the
// connection is opened when it is not open and closed at the end, whatever
// happened. A failure inside is reported as RunRoutine reports it. True when
// the routine ran through.
bool RunDataRoutine(const QString& location, const QString& procedure,
                    const std::function<void(db::Connection&)>& routine);

// The calendar year of the open connection's run (gSystemYear) as a number.
qint64 SystemYear();
