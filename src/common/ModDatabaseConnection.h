#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Value.h"

#include <QString>

#include <functional>
#include <memory>

// Process-wide state of a program run.
extern std::unique_ptr<db::Connection> gDbConnection;  // the one school database connection
extern QString gSchoolDbPath;  // full path of the school database
extern QString gSystemYear;    // calendar year, refreshed by every OpenConnection
extern QString gCurrentYear;   // the data year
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

// What a school database that cannot be opened means to the program.
enum class ConnectionFailure {
    Report,      // TelvoMain: the error report; the caller's own report follows
    EndProgram,  // OrvanMain: "Not a valid Hollin database", then the program ends
};
// Also starts a new run: ConnectionEndedProgram reads false again. Under
// EndProgram, endProgram ends the run: the windows' own ending, which this
// layer has no part in.
void SetConnectionFailure(ConnectionFailure policy, std::function<void()> endProgram = {});
// True once a school database that could not be opened ended the program;
// routines that were under way then stop without a further message.
bool ConnectionEndedProgram();

// Sets gSystemYear to today's calendar year (OpenConnection does it on every
// open; a window that shows the year before any open calls it itself).
void RefreshSystemYear();
// Starts a routine's use of the school database: gDbConnection becomes the
// session's connection to gSchoolDbPath, opened with the installation's
// database password and all its checks the first time and again whenever the
// file is no longer the file the last routine left (another path, another
// file in its place, or changed by another program). Failures are handled as
// the program's ConnectionFailure says, never thrown: afterwards gDbConnection
// may hold a connection that is not open.
void OpenConnection();
// Ends a routine's use: gDbConnection is empty again and the session keeps
// the connection for the next routine. Does nothing when there is none.
void CloseConnection();
// Opens the connection when no open connection exists, or when the one a
// window left open between its routines is no longer on the school file (the
// path changed, or another file took its place); true when one is open.
bool EnsureConnection();

// The open connection; throws db::DbError (not open) when there is none, so
// that a data routine's own error report follows.
db::Connection& Db();

// The stored form of a text value: an empty text becomes one blank.
QString SqlQuote(const QString& text);
// The text without its leading and trailing blanks (tabs, no-break spaces and
// other white space stay).
QString TrimBlanks(const QString& text);
// Trims blanks and strips leading and trailing line breaks.
QString CleanString(const QString& text);

// Single-value lookup: the field of the first row of the table under the
// condition (whose "?" take the params); -98 when no row matches, -99 after
// an error report. Field and table names come from code and must be plain
// names. With openAndClose the lookup opens the connection when none is open
// and closes it again afterwards; a connection the caller holds open is used
// and left open.
db::Value QenLookup(const QString& field, const QString& table, const QString& condition,
                    const db::Params& params, bool openAndClose);
