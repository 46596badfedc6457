#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Value.h"

#include <QString>

#include <functional>
#include <memory>

// The running routine's connection to the school database: set by the
// outermost ConnectionScope for the routine's length, empty between routines.
extern std::unique_ptr<db::Connection> gDbConnection;

// What a school database that cannot be opened means to the program.
enum class ConnectionFailure {
    Report,      // TelvoMain: the error report
    EndProgram,  // OrvanMain: "Not a valid Hollin database", then the program ends; a
                 // database another user holds is told in a plain box and ends nothing
};
// Also starts a new run: ConnectionEndedProgram reads false again. Under
// EndProgram, endProgram ends the run: the windows' own ending, which this
// layer has no part in. It answers false when the run goes on after all (a
// window kept unsaved work at its question).
void SetConnectionFailure(ConnectionFailure policy, std::function<bool()> endProgram = {});
// True once a school database that could not be opened ended the program;
// routines that were under way then stop without a further message. A run
// that goes on after all reads false.
bool ConnectionEndedProgram();
// Tells the user that another user holds the school database, as the
// program's ConnectionFailure says: a plain box under EndProgram, else the
// error report under the location and procedure.
void ReportDatabaseInUse(const QString& location, const db::DbError& error, const QString& procedure);

// Whether a routine saves the user's work. A save is never left out after an
// earlier failure of its action: it tries the file again and tells its own
// failure.
enum class RoutineKind { Read, Save };

// One routine's use of the school database, from its start to its end.
//
// The outermost scope of a routine begins it: gDbConnection becomes the
// session's connection to gSchoolDbPath when the file is still the file the
// last routine left (same path and file, untouched since); otherwise the file
// is opened anew, with the installation's database password and every check
// of a first open. A scope inside another uses the outer one's connection.
// At the end of the outermost scope the session keeps the connection for the
// next routine, unless the routine left work in it (a transaction, an
// attached file, temporary tables) or another file took the school file's
// place: such a connection is closed. gDbConnection is empty again.
//
// An open that fails is reported as the program's ConnectionFailure says.
// Once the user's action has reported a school database it could not use
// (see ActionFailure.h), the scopes of its further routines are left out:
// not open, and nothing waits or reports again. A save's scope is never left
// out: inside a scope that has no connection, it opens the file itself.
class ConnectionScope {
public:
    explicit ConnectionScope(RoutineKind kind = RoutineKind::Read);
    ~ConnectionScope();
    ConnectionScope(const ConnectionScope&) = delete;
    ConnectionScope& operator=(const ConnectionScope&) = delete;

    bool isOpen() const;
    // Not open because another user holds the school database.
    bool databaseInUse() const;
    // The routine's connection; throws db::DbError (not open) when there is none.
    db::Connection& connection() const;

private:
    // Counts the scope among those under way for as long as it lives: a
    // scope whose making stops half-way, by any exception, counts no more.
    class Counted {
    public:
        Counted();
        ~Counted();
        Counted(const Counted&) = delete;
        Counted& operator=(const Counted&) = delete;

        bool outermost() const { return m_outermost; }

    private:
        bool m_outermost;
    };

    Counted m_counted;
    bool m_opens = false;  // this scope opened the routine's connection and closes it
    bool m_leftOut = false;
    bool m_leftOutInUse = false;
};

// Closes the session's connection and forgets reported failures: the next
// routine starts afresh (tests, benchmarks).
void ForgetSessionConnection();

// Single-value lookup: the field of the first row of the table under the
// condition (whose "?" take the params); -98 when no row matches, -99 after
// a failure (reported, unless the action reported the school database's
// failure already). Field and table names come from code and must be plain
// names. The lookup is a routine of its own, or a part of the routine whose
// scope is open.
db::Value QenLookup(const QString& field, const QString& table, const QString& condition,
                    const db::Params& params);
