#include "common/ConnectionScope.h"

#include "common/ActionFailure.h"
#include "common/DataRoutine.h"
#include "common/SessionState.h"
#include "common/modExtendedMsgBox.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlNames.h"
#include "platform/files/FileStamp.h"
#include "platform/settings/Settings.h"

#include <optional>

std::unique_ptr<db::Connection> gDbConnection;

namespace {
ConnectionFailure gConnectionFailure = ConnectionFailure::Report;
std::function<bool()> gEndProgram;
bool gConnectionEndedProgram = false;
}  // namespace

void SetConnectionFailure(ConnectionFailure policy, std::function<bool()> endProgram)
{
    gConnectionFailure = policy;
    gEndProgram = std::move(endProgram);
    gConnectionEndedProgram = false;
}

bool ConnectionEndedProgram() { return gConnectionEndedProgram; }

void ReportDatabaseInUse(const QString& location, const db::DbError& error, const QString& procedure)
{
    NoteReportedFailure(ActionFailure::InUse);
    if (gConnectionFailure == ConnectionFailure::EndProgram)
        PlainMessage(db::databaseInUseNotice(), gAppTitle);
    else
        ReportError(location, error.description(), procedure, static_cast<double>(error.number()));
}

namespace {

// The session's connection between routines, with the state its file was in
// when the last routine ended, and the file it was opened on.
struct SessionConnection {
    std::unique_ptr<db::Connection> connection;
    std::optional<files::FileStamp> stamp;
    std::optional<files::FileStamp> opened;
};

SessionConnection& session()
{
    static SessionConnection kept;
    return kept;
}

// True while the file at the connection's path is the very file the session's
// connection was opened on. Another file put in its place (a restored copy,
// say) leaves the connection reading and writing a file nobody sees any more.
bool stillTheOpenedFile(const QString& path)
{
    const std::optional<files::FileStamp> now = files::FileStamp::of(path);
    const std::optional<files::FileStamp>& opened = session().opened;
    return now && opened && now->path == opened->path && now->device == opened->device &&
           now->inode == opened->inode;
}

// The session's connection when its file is still the file the last routine
// left, else nothing (a connection kept for another file is closed).
std::unique_ptr<db::Connection> takeSessionConnection()
{
    SessionConnection& kept = session();
    std::unique_ptr<db::Connection> connection = std::move(kept.connection);
    const std::optional<files::FileStamp> left = std::move(kept.stamp);
    kept.stamp.reset();
    if (!connection || !left)
        return nullptr;
    // A changed file may be another database, its password check or who may
    // write it may have changed: only the full checks of a new open can tell.
    if (files::FileStamp::of(gSchoolDbPath) != left)
        return nullptr;
    return connection;
}

// A school database that cannot be opened, for any reason but another user's
// hold on it.
void reportUnusableFile(const db::DbError& error)
{
    NoteReportedFailure(ActionFailure::Unusable);
    if (gConnectionFailure == ConnectionFailure::EndProgram) {
        PlainMessage(QStringLiteral("Not a valid Hollin database"), gAppTitle);
        // The routines the end interrupts stop quietly; when a window keeps
        // unsaved work at its question, the program and its routines go on.
        gConnectionEndedProgram = true;
        if (gEndProgram && !gEndProgram())
            gConnectionEndedProgram = false;
        return;
    }
    ReportError(QStringLiteral("modDatabaseConnection"), error.description(), QStringLiteral("Database Access Error"),
                static_cast<double>(error.number()));
}

// Begins the outermost scope of a routine: gDbConnection is the session's
// connection, or one opened anew; empty when the open failed, which has been
// reported. True when the open failed because another user holds the file.
bool OpenConnection()
{
    if (gSchoolDbPath.isEmpty()) {
        NoteReportedFailure(ActionFailure::Unusable);
        PlainMessage(QStringLiteral("No file selected."), gAppTitle);
        return false;
    }
    if ((gDbConnection = takeSessionConnection()))
        return false;
    auto connection = std::make_unique<db::Connection>();
    try {
        session().opened.reset();
        connection->open(gSchoolDbPath, settings::DatabasePassword());
        session().opened = files::FileStamp::of(gSchoolDbPath);
        gDbConnection = std::move(connection);
    } catch (const db::DatabaseInUse& error) {
        ReportDatabaseInUse(QStringLiteral("modDatabaseConnection"), error, QStringLiteral("Database Access Error"));
        return true;
    } catch (const db::DbError& error) {
        reportUnusableFile(error);
    }
    return false;
}

// Ends the outermost scope: the session keeps the connection for the next
// routine, or closes it.
void CloseConnection()
{
    std::unique_ptr<db::Connection> ended = std::move(gDbConnection);
    // What a routine left open (a transaction, an attached file, temporary
    // tables) must not reach the next one: such a connection is closed.
    if (!ended || !ended->isOpen() || ended->holdsRoutineState() || !stillTheOpenedFile(ended->path()))
        return;
    SessionConnection& kept = session();
    kept.stamp = files::FileStamp::of(ended->path());
    kept.connection = std::move(ended);
}

struct OpenScopes {
    int count = 0;
    // The outermost scope's open failed because another user holds the file.
    bool openFoundInUse = false;
};

OpenScopes& openScopes()
{
    static OpenScopes scopes;
    return scopes;
}

}  // namespace

ConnectionScope::Counted::Counted() : m_outermost(openScopes().count++ == 0) {}

ConnectionScope::Counted::~Counted() { --openScopes().count; }

ConnectionScope::ConnectionScope(RoutineKind kind)
{
    const bool outermost = m_counted.outermost();
    if (outermost) {
        RefreshSystemYear();
        openScopes().openFoundInUse = false;
    }
    // A save is the user's work: it always tries the file, and its own
    // failure is told, whatever the action met before.
    if (const std::optional<ActionFailure> met = ReportedFailureOfThisAction(); met && kind != RoutineKind::Save) {
        m_leftOutInUse = *met == ActionFailure::InUse;
        m_leftOut = true;
        return;
    }
    // A save inside a routine whose open failed or was left out has no
    // connection to share: it opens the file itself, as a routine of its own.
    m_opens = outermost || (kind == RoutineKind::Save && !gDbConnection);
    if (m_opens)
        openScopes().openFoundInUse = OpenConnection();
}

ConnectionScope::~ConnectionScope()
{
    if (m_opens)
        CloseConnection();
}

bool ConnectionScope::isOpen() const { return !m_leftOut && gDbConnection && gDbConnection->isOpen(); }

bool ConnectionScope::databaseInUse() const
{
    return m_leftOut ? m_leftOutInUse : !isOpen() && openScopes().openFoundInUse;
}

db::Connection& ConnectionScope::connection() const
{
    if (!isOpen())
        throw db::DbError(db::ErrorNumber::NotOpen,
                          QStringLiteral("Operation is not allowed when the object is closed."));
    return *gDbConnection;
}

void ForgetSessionConnection()
{
    SessionConnection& kept = session();
    kept.connection.reset();
    kept.stamp.reset();
    kept.opened.reset();
    ForgetReportedFailures();
}

db::Value QenLookup(const QString& field, const QString& table, const QString& condition, const db::Params& params)
{
    db::Value value(-99);
    RunDataRoutine(QStringLiteral("Central Module"), QStringLiteral("QenLookup Routine"), [&](db::Connection& db) {
        QString sql = QStringLiteral("SELECT ") + db::quoteName(field) + QStringLiteral(" AS MyField FROM ") +
                      db::quoteName(table);
        if (!condition.isEmpty())
            sql += QStringLiteral(" WHERE ") + condition;
        const db::Recordset rs = db.query(sql, params);
        value = rs.eof() ? db::Value(-98) : rs.field(0);
    });
    return value;
}
