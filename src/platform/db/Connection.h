#pragma once

#include "platform/db/Recordset.h"
#include "platform/db/Value.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

struct sqlite3;

namespace db {

class RowReader;

// How strongly a new database's password verifier is hashed. Files for real
// use take Interactive; throw-away test files may take Fast.
enum class VerifierStrength { Interactive, Fast };

// Whether a file is opened for writing. A file that comes from outside (one
// returned by another user) is read ReadOnly, so that nothing done with it
// can change it.
enum class OpenMode { ReadWrite, ReadOnly };

struct ColumnInfo {
    QString name;
    QString declaredType;  // as declared, e.g. "TEXT", "INTEGER"
    QString collation;     // e.g. "NOCASE", "BINARY"
    bool notNull = false;
    bool primaryKey = false;
};

// One connection to a database file. A default-made connection is not open;
// open() opens an existing file and checks the database password, and never
// creates a missing file. Every method that runs SQL throws DbError.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens an existing database file. A file that carries a password verifier
    // opens only with its password; a file without one opens with any password.
    void open(const QString& path, const QString& password, OpenMode mode = OpenMode::ReadWrite);

    // Creates a new, empty database file (refusing one that exists) and opens
    // it. A non-empty password is stored as a verifier, never as itself.
    static void create(const QString& path, const QString& password,
                       VerifierStrength strength = VerifierStrength::Interactive);

    bool isOpen() const { return m_db != nullptr; }
    // Whether the open file can only be read (its permissions, a read-only
    // share): every write then fails.
    bool isReadOnly() const;
    void close();
    // Whether the connection carries state of the routine that used it: an
    // open transaction, an attached file or temporary objects.
    bool holdsRoutineState() const;
    const QString& path() const { return m_path; }

    // Runs one statement; returns the number of rows it changed.
    int execute(const QString& sql, const Params& params = {});
    // Runs a query and reads every row at once.
    Recordset query(const QString& sql, const Params& params = {}) const;
    // Runs a query and hands each row to onRow as it is read, keeping none:
    // for loads that put every value straight into a screen.
    void queryRows(const QString& sql, const Params& params,
                   const std::function<void(const RowReader&)>& onRow) const;

    // Whether the schema ("main" or an attached alias) has a table of that
    // name; letter case is ignored, as it is in every name the programs use.
    bool tableExists(const QString& table, const QString& schema = QStringLiteral("main")) const;
    QStringList tableNames(const QString& schema = QStringLiteral("main")) const;
    std::vector<ColumnInfo> columns(const QString& table,
                                    const QString& schema = QStringLiteral("main")) const;

    // Attaches another database file under an alias chosen by the code. Its
    // path is bound as a parameter; its password is checked first.
    void attach(const QString& path, const QString& alias, const QString& password,
                OpenMode mode = OpenMode::ReadWrite);
    void detach(const QString& alias);

private:
    // The SQLite handle stays inside the database layer; see RawHandle.h.
    friend sqlite3* rawHandle(const Connection& connection);
    // See ExecuteScript.h.
    friend void executeScript(Connection& connection, const QString& sql);

    void requireOpen() const;
    void queryRows(const QString& sql, const Params& params, const std::function<void(const RowReader&)>& onRow,
                   QStringList* fieldNames) const;

    sqlite3* m_db = nullptr;
    QString m_path;
    // Statements prepared on this connection, kept for the next run of the
    // same text; a query changes nothing the caller sees, hence mutable.
    mutable std::unique_ptr<class StatementCache> m_statements;
};

}  // namespace db
