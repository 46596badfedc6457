/*
 * Builds the Orvan.mdb template and installs its tables. BuildOrvanTemplate creates a new file
 * and, in one transaction, creates the nine tables and inserts the instrument's rows.
 * InstallOrvanTables records the template's path and passes it to CopyMissingTables together with
 * the password setting and the table names.
 */
#include "assessment/tables/OrvanTemplate.h"

#include "assessment/tables/AssessmentContent.h"
#include "assessment/tables/AssessmentTables.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlNames.h"
#include "platform/db/Transaction.h"
#include "platform/files/ProgramFolder.h"
#include "platform/settings/Settings.h"

#include <QDir>

using namespace Qt::StringLiterals;

// Empty until InstallOrvanTables sets it to the template's path.
QString gOrvanDbPath;

namespace assessment {
namespace {

void insertRows(db::Connection& connection, const ContentTable& content)
{
    QStringList columns;
    QStringList markers;
    for (const QString& column : content.columns) {
        columns << db::quoteName(column);
        markers << u"?"_s;
    }
    // Built once with one ? per column and run once per row, binding each row's values by
    // position.
    const QString insert = u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(db::quoteName(content.name),
                                                                    columns.join(u", "_s), markers.join(u", "_s));
    for (const db::Params& row : content.rows)
        connection.execute(insert, row);
}

}  // namespace

void BuildOrvanTemplate(const QString& path)
{
    db::Connection::create(path, QString());
    db::Connection connection;
    connection.open(path, QString());
    // The creates and inserts share one transaction, so a statement that throws leaves commit
    // unreached.
    db::Transaction transaction(connection);
    for (const AssessmentTable& t : AssessmentTables())
        connection.execute(CreateAssessmentTableStatement(t));
    for (const ContentTable& content : AssessmentContent())
        insertRows(connection, content);
    transaction.commit();
}

QString OrvanTemplatePath() { return QDir(files::programFolder()).filePath(u"Orvan.mdb"_s); }

void InstallOrvanTables()
{
    gOrvanDbPath = OrvanTemplatePath();
    const TableCopyOutcome outcome = CopyMissingTables(gOrvanDbPath, settings::DatabasePassword(), AssessmentTableNames());
    // A failed outcome becomes a db::DbError carrying the outcome's number and description.
    if (!outcome.succeeded())
        throw db::DbError(outcome.errorNumber, outcome.errorDescription);
}

}  // namespace assessment
