#include "common/ModDatabaseConnection.h"

#include "common/modExtendedMsgBox.h"
#include "platform/clock/Clock.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlNames.h"
#include "platform/files/FileStamp.h"
#include "platform/settings/Settings.h"

#include <QScopeGuard>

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

}  // namespace

void OpenConnection()
{
    RefreshSystemYear();
    if (gSchoolDbPath.isEmpty()) {
        PlainMessage(QStringLiteral("No file selected."), gAppTitle);
        return;
    }
    CloseConnection();
    if ((gDbConnection = takeSessionConnection()))
        return;
    gDbConnection = std::make_unique<db::Connection>();
    try {
        session().opened.reset();
        gDbConnection->open(gSchoolDbPath, settings::DatabasePassword());
        session().opened = files::FileStamp::of(gSchoolDbPath);
    } catch (const db::DbError& error) {
        if (gConnectionFailure == ConnectionFailure::EndProgram) {
            gDbConnection.reset();
            PlainMessage(QStringLiteral("Not a valid Hollin database"), gAppTitle);
            gConnectionEndedProgram = true;
            if (gEndProgram)
                gEndProgram();
            return;
        }
        ReportError(QStringLiteral("modDatabaseConnection"), error.description(), QStringLiteral("Database Access Error"),
                    static_cast<double>(error.number()));
    }
}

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

bool EnsureConnection()
{
    // A connection a window left open between its routines is checked as the
    // session's kept one is; one in the middle of a routine's work is not.
    const bool leftOpen = gDbConnection && gDbConnection->isOpen() && !gDbConnection->holdsRoutineState();
    if (!gDbConnection || !gDbConnection->isOpen() ||
        (leftOpen && (gDbConnection->path() != gSchoolDbPath || !stillTheOpenedFile(gSchoolDbPath))))
        OpenConnection();
    return gDbConnection && gDbConnection->isOpen();
}

db::Connection& Db()
{
    if (!gDbConnection || !gDbConnection->isOpen())
        throw db::DbError(db::ErrorNumber::NotOpen,
                          QStringLiteral("Operation is not allowed when the object is closed."));
    return *gDbConnection;
}

QString SqlQuote(const QString& text)
{
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

QString TrimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

namespace {

bool isLineBreak(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

}  // namespace

QString CleanString(const QString& text)
{
    QString s = TrimBlanks(text);
    while (!s.isEmpty() && isLineBreak(s.front()))
        s = TrimBlanks(s.mid(1));
    while (!s.isEmpty() && isLineBreak(s.back()))
        s = TrimBlanks(s.left(s.size() - 1));
    return TrimBlanks(s);
}

db::Value QenLookup(const QString& field, const QString& table, const QString& condition, const db::Params& params,
                    bool openAndClose)
{
    // The lookup leaves a connection its caller holds open as it found it, and
    // closes only one it opened itself.
    const bool opensHere = openAndClose && !(gDbConnection && gDbConnection->isOpen());
    if (opensHere)
        OpenConnection();
    const auto closeOwn = qScopeGuard([opensHere] {
        if (opensHere)
            CloseConnection();
    });
    try {
        QString sql = QStringLiteral("SELECT ") + db::quoteName(field) + QStringLiteral(" AS MyField FROM ") +
                      db::quoteName(table);
        if (!condition.isEmpty())
            sql += QStringLiteral(" WHERE ") + condition;
        const db::Recordset rs = Db().query(sql, params);
        return rs.eof() ? db::Value(-98) : rs.field(0);
    } catch (const db::DbError& error) {
        ReportError(QStringLiteral("Central Module"), error.description(), QStringLiteral("QenLookup Routine"),
                    static_cast<double>(error.number()));
        return db::Value(-99);
    }
}
