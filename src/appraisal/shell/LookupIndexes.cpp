#include "appraisal/shell/LookupIndexes.h"

#include "appraisal/shell/AppraisalSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

namespace appraisal {
namespace {

// A table of that name made by someone else may lack the columns.
bool hasLookupColumns(const db::Connection& connection, const TableDef& table)
{
    if (!connection.tableExists(table.name))
        return false;
    QStringList present;
    for (const db::ColumnInfo& column : connection.columns(table.name))
        present << column.name;
    for (const QString& column : table.lookupIndex) {
        if (!present.contains(column, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

}  // namespace

void AddLookupIndexes(db::Connection& connection)
{
    if (connection.isReadOnly())
        return;
    try {
        db::Transaction transaction(connection);
        for (const TableDef& table : TelvoTables()) {
            const QString statement = CreateLookupIndexStatement(table);
            if (!statement.isEmpty() && hasLookupColumns(connection, table))
                connection.execute(statement);
        }
        transaction.commit();
    } catch (const db::DbError&) {
        // Without the indexes every read still finds the same rows, only slower.
    }
}

}  // namespace appraisal
