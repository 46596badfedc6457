#pragma once

namespace db {

// How a connection waits when another user holds the database: it tries
// again for up to three seconds, in growing steps, before the statement
// fails with the database in use.
//
// The handler SQLite calls while a lock is held elsewhere; tries counts the
// calls of one wait from 0. Nonzero: try again.
int waitForBusyDatabase(void* unused, int tries);

// How many waits have begun in this process, each one a statement that
// found the database held and waited for it (tests count them).
int busyWaitsBegun();

// The longest wait in milliseconds; tests shorten it, where only the
// number of waits matters. Zero or less: the three seconds again.
void setBusyWaitLimitForTesting(int milliseconds);

}  // namespace db
