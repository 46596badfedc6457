#include "common/ModDatabaseConnection.h"

#include "common/DataRoutine.h"
#include "common/modExtendedMsgBox.h"
#include "platform/clock/Clock.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlNames.h"
#include "platform/files/FileStamp.h"
#include "platform/settings/Settings.h"

#include <QAbstractEventDispatcher>
#include <QThread>

#include <optional>

std::unique_ptr<db::Connection> gDbConnection;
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

namespace {
ConnectionFailure gConnectionFailure = ConnectionFailure::Report;
std::function<void()> gEndProgram;
bool gConnectionEndedProgram = false;
}  // namespace

void SetConnectionFailure(ConnectionFailure policy, std::function<void()> endProgram)
{
    gConnectionFailure = policy;
    gEndProgram = std::move(endProgram);
    gConnectionEndedProgram = false;
}

bool ConnectionEndedProgram() { return gConnectionEndedProgram; }

void ReportDatabaseInUse(const QString& location, const db::DbError& error, const QString& procedure)
{
    if (gConnectionFailure == ConnectionFailure::EndProgram)
        PlainMessage(db::databaseInUseNotice(), gAppTitle);
    else
        ReportError(location, error.description(), procedure, static_cast<double>(error.number()));
}

qint64 CurrentDataYear() { return gCurrentYear.trimmed().toLongLong(); }

void RefreshSystemYear() { gSystemYear = QString::number(appclock::today().year()); }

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

// A failed open of the user action under way: the routines that follow in
// the action find no connection and say nothing more.
struct FailedAction {
    bool failed = false;
    bool inUse = false;
    int loopLevel = 0;
    QMetaObject::Connection endHook;
};

FailedAction& failedAction()
{
    static FailedAction action;
    return action;
}

// The action ends when the event loop it runs in waits for the user again;
// the loops of the boxes it shows are deeper and do not end it.
void rememberFailedAction(bool inUse)
{
    FailedAction& action = failedAction();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    // Without an event loop every routine is an action of its own.
    if (dispatcher == nullptr)
        return;
    action.failed = true;
    action.inUse = inUse;
    action.loopLevel = QThread::currentThread()->loopLevel();
    if (!action.endHook)
        action.endHook = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [] {
            if (QThread::currentThread()->loopLevel() <= failedAction().loopLevel)
                EndUserAction();
        });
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
    // A changed file may be another database, or its password check may
    // have changed: only the full checks of a new open can tell.
    if (files::FileStamp::of(gSchoolDbPath) != left ||
        connection->openedReadOnly() != db::readOnlyOpeningForTesting())
        return nullptr;
    return connection;
}

void reportFailedOpen(const db::DbError& error)
{
    const bool inUse = dynamic_cast<const db::DatabaseInUse*>(&error) != nullptr;
    rememberFailedAction(inUse);
    if (inUse) {
        ReportDatabaseInUse(QStringLiteral("modDatabaseConnection"), error, QStringLiteral("Database Access Error"));
        return;
    }
    if (gConnectionFailure == ConnectionFailure::EndProgram) {
        PlainMessage(QStringLiteral("Not a valid Hollin database"), gAppTitle);
        gConnectionEndedProgram = true;
        if (gEndProgram)
            gEndProgram();
        return;
    }
    ReportError(QStringLiteral("modDatabaseConnection"), error.description(), QStringLiteral("Database Access Error"),
                static_cast<double>(error.number()));
}

// Begins the outermost scope of a routine: gDbConnection is the session's
// connection, or one opened anew; empty when the open failed.
void OpenConnection()
{
    RefreshSystemYear();
    if (failedAction().failed)
        return;
    if (gSchoolDbPath.isEmpty()) {
        PlainMessage(QStringLiteral("No file selected."), gAppTitle);
        rememberFailedAction(false);
        return;
    }
    if ((gDbConnection = takeSessionConnection()))
        return;
    auto connection = std::make_unique<db::Connection>();
    try {
        session().opened.reset();
        connection->open(gSchoolDbPath, settings::DatabasePassword());
        session().opened = files::FileStamp::of(gSchoolDbPath);
        gDbConnection = std::move(connection);
    } catch (const db::DbError& error) {
        reportFailedOpen(error);
    }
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

int& openScopes()
{
    static int count = 0;
    return count;
}

}  // namespace

ConnectionScope::ConnectionScope() : m_outermost(openScopes()++ == 0)
{
    if (m_outermost)
        OpenConnection();
}

ConnectionScope::~ConnectionScope()
{
    --openScopes();
    if (m_outermost)
        CloseConnection();
}

bool ConnectionScope::isOpen() const { return gDbConnection && gDbConnection->isOpen(); }

bool ConnectionScope::databaseInUse() const { return !isOpen() && failedAction().failed && failedAction().inUse; }

db::Connection& ConnectionScope::connection() const
{
    if (!isOpen())
        throw db::DbError(db::ErrorNumber::NotOpen,
                          QStringLiteral("Operation is not allowed when the object is closed."));
    return *gDbConnection;
}

void EndUserAction()
{
    FailedAction& action = failedAction();
    QObject::disconnect(action.endHook);
    action = FailedAction();
}

void ForgetSessionConnection()
{
    SessionConnection& kept = session();
    kept.connection.reset();
    kept.stamp.reset();
    kept.opened.reset();
    EndUserAction();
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
