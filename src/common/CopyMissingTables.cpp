/*
 * Opens its own connection to the school file, attaches the template under an alias and copies
 * each listed table the school lacks, noting progress in the outcome as it goes, so a thrown error
 * still leaves the added tables and the table reached.
 */
#include "common/CopyMissingTables.h"

#include "common/SessionState.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/TableCopy.h"
#include "platform/settings/Settings.h"

using namespace Qt::StringLiterals;

bool TableExists(const QString& tableName, const db::Connection& database)
{
    try {
        return database.tableExists(tableName);
    } catch (const db::DbError&) {
        // A failed lookup counts as no table, so the copy is then tried for that table.
        return false;
    }
}

TableCopyOutcome CopyMissingTables(const QString& templatePath, const QString& templatePassword,
                                   const QStringList& tableNames)
{
    const QString templateAlias = u"template_db"_s;
    TableCopyOutcome outcome;
    try {
        db::Connection school;
        school.open(gSchoolDbPath, settings::DatabasePassword());
        school.attach(templatePath, templateAlias, templatePassword);
        for (const QString& table : tableNames) {
            // Set before each table, so that a throw leaves it naming the table under way.
            outcome.stoppedAt = table;
            if (TableExists(table, school))
                continue;
            // A file that can only be read would refuse the copy half-way;
            // it is turned down before anything is tried.
            if (school.isReadOnly())
                throw db::DbError(db::ErrorNumber::ReadOnlyDatabase, db::readOnlyNotice());
            db::copyTableFromAttached(school, templateAlias, table);
            outcome.added << table;
        }
        // Cleared only once every listed table has been passed.
        outcome.stoppedAt.clear();
        school.detach(templateAlias);
    } catch (const db::DbError& error) {
        outcome.errorNumber = error.number();
        outcome.errorDescription = error.description();
    }
    return outcome;
}
