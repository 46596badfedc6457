/*
 * Checks a chosen file before use. An empty file is refused, the connection opens with the
 * password, SQLite's quick check must answer a single "ok", and each school table named at
 * construction must exist. Every failure is thrown as a db::DbError. isNotASchoolDatabase sorts
 * those refusals into files that are not school databases at all and school databases that are
 * held, read-only or need another password.
 */
#include "common/SchoolDatabaseCheck.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/PasswordVerifier.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

SchoolDatabaseCheck::SchoolDatabaseCheck(QStringList schoolTables) : m_schoolTables(std::move(schoolTables)) {}

bool SchoolDatabaseCheck::check(const QString& path, const QString& password) const
{
    const QFileInfo file(path);
    // SQLite takes an empty file for an empty database and would fill it.
    if (file.isFile() && file.size() == 0)
        throw db::DbError(db::ErrorNumber::UnrecognizedFormat,
                          u"The file '%1' is empty: it is not a school database."_s.arg(path));

    db::Connection connection;
    connection.open(path, password);

    bool sound = false;
    try {
        const db::Recordset rs = connection.query(u"PRAGMA quick_check"_s);
        // A sound database gives exactly one row holding "ok"; any other answer lists faults.
        sound = rs.rows().size() == 1 && rs.rows().front().front().toString() == u"ok"_s;
    } catch (const db::DbError& error) {
        // A page too damaged to be read stops the check itself; a file
        // another process holds is not damaged.
        if (error.number() == db::ErrorNumber::FileInUse)
            throw;
    }
    if (!sound)
        throw db::DbError(db::ErrorNumber::UnrecognizedFormat,
                          u"The database file '%1' is damaged: SQLite's quick check found faults."_s.arg(path));

    // All missing tables are collected first, so the message names every one of them, joined with
    // commas.
    QStringList missing;
    for (const QString& table : m_schoolTables) {
        if (!connection.tableExists(table))
            missing << table;
    }
    if (!missing.isEmpty())
        throw db::DbError(db::ErrorNumber::TableNotFound,
                          u"The file '%1' is not a school database: it has no table %2."_s.arg(
                              path, missing.join(u", "_s)));

    // Writing needs both a connection that is not read-only and a folder open to SQLite's journal
    // beside the file.
    return !connection.isReadOnly() && QFileInfo(file.absolutePath()).isWritable();
}

bool SchoolDatabaseCheck::isNotASchoolDatabase(const db::DbError& refusal)
{
    // A damaged password check is tested before the error number, because such a file is still a
    // school database.
    if (dynamic_cast<const db::DamagedPasswordCheck*>(&refusal) != nullptr)
        return false;
    return refusal.number() != db::ErrorNumber::FileInUse && refusal.number() != db::ErrorNumber::NotValidPassword &&
           refusal.number() != db::ErrorNumber::ReadOnlyDatabase;
}
