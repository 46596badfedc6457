#include "appraisal/shell/TelvoTemplate.h"

#include "appraisal/shell/AddTelvoTables.h"
#include "appraisal/shell/AppraisalReferenceData.h"
#include "appraisal/shell/AppraisalSchema.h"
#include "appraisal/shell/LookupIndexes.h"
#include "common/SessionState.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/files/ProgramFolder.h"
#include "platform/settings/Settings.h"

#include <QDir>

using namespace Qt::StringLiterals;

QString gTelvoDbPath;

namespace appraisal {

// The template is made by the same statements and rows as the set-up run,
// so the two roads into a school database cannot drift apart.
void BuildTelvoTemplate(const QString& path)
{
    db::Connection::create(path, QString());
    db::Connection connection;
    connection.open(path, QString());
    db::Transaction transaction(connection);
    CreateTelvoTables(connection);
    for (const ReferenceTable& table : TelvoReferenceTables())
        RewriteReferenceTable(connection, table);
    transaction.commit();
}

void CreateTelvoTables(db::Connection& connection)
{
    for (const TableDef& table : TelvoTables()) {
        for (const QString& statement : CreateTableStatements(table))
            connection.execute(statement);
    }
}

TableCopyOutcome CopyMissingTelvoTables()
{
    gTelvoDbPath = QDir(files::programFolder()).filePath(u"Telvo.mdb"_s);
    return CopyMissingTables(gTelvoDbPath, settings::DatabasePassword(), TelvoTableNames());
}

void InstallTelvoTables()
{
    const TableCopyOutcome outcome = CopyMissingTelvoTables();
    if (!outcome.succeeded())
        throw db::DbError(outcome.errorNumber, outcome.errorDescription);
    // The copy brings no index; a school whose tables came before the
    // indexes did gets them at its next start.
    try {
        db::Connection school;
        school.open(gSchoolDbPath, settings::DatabasePassword());
        AddLookupIndexes(school);
    } catch (const db::DbError&) {
        // The indexes only make reads quicker; the copy has succeeded.
    }
}

}  // namespace appraisal
