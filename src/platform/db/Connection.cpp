#include "platform/db/Connection.h"

#include "platform/db/BusyWait.h"
#include "platform/db/DbError.h"
#include "platform/db/ExecuteScript.h"
#include "platform/db/PasswordVerifier.h"
#include "platform/db/RawHandle.h"
#include "platform/db/RowReader.h"
#include "platform/db/SqlNames.h"
#include "platform/db/StatementCache.h"
#include "platform/files/WholeFile.h"
#include "platform/text/NameOrder.h"

#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

namespace db {
namespace {

// The number an error report gives a database failure that has no number of
// its own: the general provider failure that users and support staff of the
// school administration database know.
constexpr long kProviderFailure = -2147467259L;

long errorNumberFor(int extendedCode, const QString& message)
{
    switch (extendedCode) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE:
        return ErrorNumber::DuplicateKey;
    default:
        break;
    }
    switch (extendedCode & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ErrorNumber::FileInUse;
    case SQLITE_READONLY:
        return ErrorNumber::ReadOnlyDatabase;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return ErrorNumber::UnrecognizedFormat;
    case SQLITE_CANTOPEN:
        return ErrorNumber::FileNotFound;
    default:
        break;
    }
    if (message.contains(QStringLiteral("already exists")))
        return ErrorNumber::TableExists;
    return kProviderFailure;
}

int bindParams(sqlite3_stmt* statement, const Params& params)
{
    if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(statement))
        return SQLITE_RANGE;
    int index = 1;
    for (const Value& value : params) {
        int rc = SQLITE_OK;
        if (value.isNull()) {
            rc = sqlite3_bind_null(statement, index);
        } else {
            switch (value.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::Long:
            case QMetaType::Short:
                rc = sqlite3_bind_int64(statement, index, value.toLongLong());
                break;
            case QMetaType::ULongLong:
            case QMetaType::ULong:
                rc = sqlite3_bind_int64(statement, index, static_cast<sqlite3_int64>(value.toULongLong()));
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(statement, index, value.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = value.toByteArray();
                rc = sqlite3_bind_blob(statement, index, bytes.constData(), static_cast<int>(bytes.size()),
                                       SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QByteArray text = value.toString().toUtf8();
                rc = sqlite3_bind_text(statement, index, text.constData(), static_cast<int>(text.size()),
                                       SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (rc != SQLITE_OK)
            return rc;
        ++index;
    }
    return SQLITE_OK;
}

// Whether the last failure on db came from the journal of a save that was
// cut off, which SQLite must play back before anything reads the file: it
// cannot for a user who may not change the file (it says so outright), nor
// one who may not open the journal or remove it from the folder (it names
// only the step that failed, with the journal still there).
bool blockedByUnfinishedSave(sqlite3* db, const QString& path)
{
    const int code = sqlite3_extended_errcode(db);
    if (code == SQLITE_READONLY_ROLLBACK)
        return true;
    const int primary = code & 0xFF;
    return (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) &&
           QFileInfo(QFileInfo(path).absoluteFilePath() + QStringLiteral("-journal")).exists();
}

// SQLite words its failures for programmers ("database is locked"); the ones
// a school user meets are told in plain words, with what to do about them.
QString plainDescription(sqlite3* db, const QString& sqliteText)
{
    switch (sqlite3_extended_errcode(db) & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return databaseInUseNotice();
    case SQLITE_READONLY:
        return readOnlyNotice();
    case SQLITE_FULL:
    case SQLITE_IOERR: {
        const int reason = sqlite3_system_errno(db);
        if (reason != 0)
            return QStringLiteral("The database could not be written: %1.").arg(files::systemReason(reason));
        if ((sqlite3_extended_errcode(db) & 0xFF) == SQLITE_FULL)
            return QStringLiteral("The database could not be written: the disk is full.");
        return sqliteText;
    }
    default:
        return sqliteText;
    }
}

[[noreturn]] void throwError(sqlite3* db, const QString& sqliteText)
{
    const int code = sqlite3_extended_errcode(db);
    const long number = errorNumberFor(code, sqliteText);
    if (number == ErrorNumber::FileInUse)
        throw DatabaseInUse(number, plainDescription(db, sqliteText));
    throw DbError(number, plainDescription(db, sqliteText));
}

[[noreturn]] void throwLastError(sqlite3* db) { throwError(db, QString::fromUtf8(sqlite3_errmsg(db))); }

int collateNames(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    return text::compareNamesUtf8(QByteArrayView(static_cast<const char*>(a), lengthA),
                                  QByteArrayView(static_cast<const char*>(b), lengthB));
}

// Lends the statement of sql from the connection's cache with the
// parameters bound; throws what the statement's text or values are refused for.
void prepareAndBind(StatementCache& cache, StatementCache::Lease& lease, sqlite3* db, const QString& sql,
                    const Params& params)
{
    bool trailingText = false;
    if (cache.prepare(db, sql, lease, trailingText) != SQLITE_OK)
        throwLastError(db);
    // One statement a call: a second one hidden in the text never runs.
    if (trailingText)
        throw DbError(kProviderFailure, QStringLiteral("Characters found after end of SQL statement."));
    const int rc = bindParams(lease.get(), params);
    if (rc == SQLITE_RANGE)
        throw DbError(kProviderFailure, QStringLiteral("No value given for one or more required parameters."));
    if (rc != SQLITE_OK)
        throwLastError(db);
}

}  // namespace

Connection::Connection() : m_statements(std::make_unique<StatementCache>()) {}

Connection::~Connection() { close(); }

void Connection::close()
{
    if (m_db != nullptr) {
        m_statements->clear();
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void Connection::open(const QString& path, const QString& password, OpenMode mode)
{
    close();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || !info.isFile())
        throw DbError(ErrorNumber::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(path));

    const QByteArray utf8Path = info.absoluteFilePath().toUtf8();
    const bool readOnly = mode == OpenMode::ReadOnly;
    sqlite3* db = nullptr;
    // URI names are on so that a file can be attached read-only; an absolute
    // path never reads as one. One thread uses a connection: the library need
    // not lock it for every call.
    const int flags =
        (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(utf8Path.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        throw DbError(errorNumberFor(rc, {}), QStringLiteral("Could not open file '%1'.").arg(path));
    }
    sqlite3_busy_handler(db, waitForBusyDatabase, nullptr);
    sqlite3_extended_result_codes(db, 1);
    // Names are ordered as a grid's header sort orders them; queries name the
    // comparison, and no table or index does, so that other SQLite tools
    // still read the file.
    if (sqlite3_create_collation_v2(db, text::NameCollation, SQLITE_UTF8, nullptr, collateNames, nullptr) !=
        SQLITE_OK) {
        sqlite3_close_v2(db);
        throw DbError(kProviderFailure, QStringLiteral("Could not open file '%1'.").arg(path));
    }
    m_db = db;
    m_path = path;

    try {
        // Reading the schema is what tells a database from any other file.
        query(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const DbError& error) {
        const bool unfinishedSave = blockedByUnfinishedSave(m_db, path);
        close();
        if (unfinishedSave)
            throw DbError(ErrorNumber::ReadOnlyDatabase, unfinishedSaveNotice(path));
        if (error.number() == ErrorNumber::FileInUse)
            throw DatabaseInUse(ErrorNumber::FileInUse,
                          QStringLiteral("Could not use '%1'; file already in use.").arg(path));
        throw DbError(ErrorNumber::UnrecognizedFormat,
                      QStringLiteral("Unrecognized database format '%1'.").arg(path));
    }

    const QString verifierTable = QString::fromLatin1(kVerifierTable);
    if (tableExists(verifierTable)) {
        const Recordset rs = query(QStringLiteral("SELECT Verifier FROM ") + quoteName(verifierTable));
        // Exactly one verifier, a text of the hash's form: anything else is
        // a damaged file, which no password would open.
        const bool wellFormed = rs.rows().size() == 1 && rs.rows().front().front().typeId() == QMetaType::QString &&
                                isWellFormedVerifier(rs.rows().front().front().toString());
        if (!wellFormed) {
            close();
            throw DamagedPasswordCheck(
                ErrorNumber::UnrecognizedFormat,
                QStringLiteral("The database file '%1' is damaged: its password check cannot be read.").arg(path));
        }
        if (!passwordMatchesVerifier(password, rs.rows().front().front().toString())) {
            close();
            throw DbError(ErrorNumber::NotValidPassword, QStringLiteral("Not a valid password."));
        }
    }
}

bool Connection::holdsRoutineState() const
{
    if (m_db == nullptr)
        return false;
    if (sqlite3_get_autocommit(m_db) == 0 || sqlite3_db_name(m_db, 2) != nullptr)
        return true;
    try {
        return !query(QStringLiteral("SELECT 1 FROM temp.sqlite_master LIMIT 1")).eof();
    } catch (const DbError&) {
        return true;
    }
}

bool Connection::isReadOnly() const
{
    requireOpen();
    return sqlite3_db_readonly(m_db, "main") == 1;
}

sqlite3* rawHandle(const Connection& connection) { return connection.m_db; }

void Connection::create(const QString& path, const QString& password, VerifierStrength strength)
{
    if (QFileInfo::exists(path))
        throw DbError(ErrorNumber::TableExists, QStringLiteral("The file '%1' already exists.").arg(path));
    sqlite3* db = nullptr;
    const QByteArray utf8Path = path.toUtf8();
    const int rc = sqlite3_open_v2(utf8Path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_close_v2(db);
    if (rc != SQLITE_OK)
        throw DbError(errorNumberFor(rc, {}), QStringLiteral("Could not create file '%1'.").arg(path));

    Connection connection;
    connection.open(path, password);
    // An empty SQLite file is written lazily; a schema entry makes it real.
    connection.execute(QStringLiteral("CREATE TABLE ") + quoteName(QString::fromLatin1(kVerifierTable)) +
                       QStringLiteral(" (Verifier TEXT)"));
    StorePasswordVerifier(connection, password, strength);
}

void Connection::requireOpen() const
{
    if (m_db == nullptr)
        throw DbError(ErrorNumber::NotOpen, QStringLiteral("Operation is not allowed when the object is closed."));
}

int Connection::execute(const QString& sql, const Params& params)
{
    requireOpen();
    StatementCache::Lease statement;
    prepareAndBind(*m_statements, statement, m_db, sql, params);
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(statement.get());
    if (rc != SQLITE_DONE)
        throwLastError(m_db);
    return sqlite3_changes(m_db);
}

void executeScript(Connection& connection, const QString& sql)
{
    connection.requireOpen();
    char* error = nullptr;
    const int rc = sqlite3_exec(connection.m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(error);
        sqlite3_free(error);
        throwError(connection.m_db, message);
    }
}

Recordset Connection::query(const QString& sql, const Params& params) const
{
    QStringList names;
    std::vector<std::vector<Value>> rows;
    queryRows(sql, params, [&names, &rows](const RowReader& row) {
        std::vector<Value>& values = rows.emplace_back();
        values.reserve(static_cast<std::size_t>(row.fieldCount()));
        for (int i = 0; i < row.fieldCount(); ++i)
            values.push_back(row.value(i));
    }, &names);
    return Recordset(std::move(names), std::move(rows));
}

void Connection::queryRows(const QString& sql, const Params& params,
                           const std::function<void(const RowReader&)>& onRow) const
{
    queryRows(sql, params, onRow, nullptr);
}

void Connection::queryRows(const QString& sql, const Params& params,
                           const std::function<void(const RowReader&)>& onRow, QStringList* fieldNames) const
{
    requireOpen();
    StatementCache::Lease lease;
    prepareAndBind(*m_statements, lease, m_db, sql, params);
    sqlite3_stmt* statement = lease.get();
    // The columns are read after the first step: a statement kept from
    // before a change of the schema is prepared again by that step, and a
    // "SELECT *" may then have other columns.
    int rc = sqlite3_step(statement);
    if (fieldNames != nullptr) {
        const int columnCount = sqlite3_column_count(statement);
        fieldNames->reserve(columnCount);
        for (int i = 0; i < columnCount; ++i)
            *fieldNames << QString::fromUtf8(sqlite3_column_name(statement, i));
    }
    const RowReader row(statement);
    while (rc == SQLITE_ROW) {
        onRow(row);
        rc = sqlite3_step(statement);
    }
    if (rc != SQLITE_DONE)
        throwLastError(m_db);
}

bool Connection::tableExists(const QString& table, const QString& schema) const
{
    const Recordset rs = query(QStringLiteral("SELECT 1 FROM ") + quoteName(schema) +
                                   QStringLiteral(".sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                               {table});
    return !rs.eof();
}

QStringList Connection::tableNames(const QString& schema) const
{
    const Recordset rs = query(QStringLiteral("SELECT name FROM ") + quoteName(schema) +
                               QStringLiteral(".sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
                                              "ESCAPE '\\' ORDER BY name"));
    QStringList names;
    for (const auto& row : rs.rows())
        names << row[0].toString();
    return names;
}

std::vector<ColumnInfo> Connection::columns(const QString& table, const QString& schema) const
{
    const Recordset rs = query(QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info(?, ?)"),
                               {table, schema});
    std::vector<ColumnInfo> result;
    for (const auto& row : rs.rows()) {
        ColumnInfo info;
        info.name = row[0].toString();
        info.declaredType = row[1].toString();
        info.notNull = row[2].toLongLong() != 0;
        info.primaryKey = row[3].toLongLong() != 0;
        const char* collation = nullptr;
        const QByteArray schemaUtf8 = schema.toUtf8();
        const QByteArray tableUtf8 = table.toUtf8();
        const QByteArray columnUtf8 = info.name.toUtf8();
        if (sqlite3_table_column_metadata(m_db, schemaUtf8.constData(), tableUtf8.constData(), columnUtf8.constData(),
                                          nullptr, &collation, nullptr, nullptr, nullptr) == SQLITE_OK &&
            collation != nullptr)
            info.collation = QString::fromUtf8(collation);
        result.push_back(info);
    }
    return result;
}

void Connection::attach(const QString& path, const QString& alias, const QString& password, OpenMode mode)
{
    requireOpen();
    {
        // Checks that the file exists, is a database and takes the password,
        // before the engine would quietly make an empty file of that name.
        Connection other;
        other.open(path, password, mode);
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QString name = mode == OpenMode::ReadOnly
                             ? QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=ro")
                             : absolute;
    execute(QStringLiteral("ATTACH DATABASE ? AS ") + quoteName(alias), {name});
}

void Connection::detach(const QString& alias)
{
    execute(QStringLiteral("DETACH DATABASE ") + quoteName(alias));
}

}  // namespace db
