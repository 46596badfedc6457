/*
 * Sets up the appraisal tables on the school database. It creates each table with its statements,
 * rewrites the fixed reference tables, then adds the lookup indexes. A failure does not stop the
 * run: it is collected, unless passedOver lets it through, and AddTelvoTables turns the collected
 * list into one success message or one error report.
 */
#include "appraisal/shell/AddTelvoTables.h"

#include "appraisal/shell/AppraisalReferenceData.h"
#include "appraisal/shell/AppraisalSchema.h"
#include "appraisal/shell/LookupIndexes.h"
#include "common/ConnectionScope.h"
#include "common/TextPreparation.h"
#include "common/modExtendedMsgBox.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlNames.h"
#include "platform/db/Transaction.h"

using namespace Qt::StringLiterals;

namespace appraisal {
namespace {

// The two failures the run passes over, so that a school whose tables were
// set up in part before gets the rest: an object that exists already, and a
// primary key that rows already break.
bool passedOver(const db::DbError& error)
{
    return error.number() == db::ErrorNumber::TableExists ||
           error.number() == db::ErrorNumber::DuplicateKey;
}

QString insertStatement(const ReferenceTable& table)
{
    QStringList columns;
    QStringList markers;
    for (const QString& column : table.columns) {
        columns << db::quoteName(column);
        markers << u"?"_s;
    }
    // With columns A and B this gives INSERT INTO with the quoted table name, the quoted A and B,
    // and VALUES (?, ?); each row's values are bound to the markers.
    return u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(db::quoteName(table.name), columns.join(u", "_s),
                                                    markers.join(u", "_s));
}

db::Params storedForm(const db::Params& row)
{
    db::Params stored = row;
    for (db::Value& value : stored) {
        // Only string values go through SqlQuote; numbers and other types are bound as given.
        if (value.typeId() == QMetaType::QString)
            value = SqlQuote(value.toString());
    }
    return stored;
}

}  // namespace

void RewriteReferenceTable(db::Connection& connection, const ReferenceTable& table)
{
    // The commit is reached only after the delete and every insert have succeeded; a thrown error
    // leaves the transaction uncommitted.
    db::Transaction transaction(connection);
    connection.execute(u"DELETE FROM "_s + db::quoteName(table.name));
    const QString insert = insertStatement(table);
    for (const db::Params& row : table.rows)
        connection.execute(insert, storedForm(row));
    transaction.commit();
}

std::vector<SetUpFailure> SetUpTelvoTables(db::Connection& connection)
{
    std::vector<SetUpFailure> failures;
    // Tables are created in TelvoSetUpTableOrder, and each statement of a table is tried on its
    // own, so one failing statement does not skip the rest of that table's.
    for (const QString& name : TelvoSetUpTableOrder()) {
        for (const QString& statement : CreateTableStatements(TelvoTable(name))) {
            try {
                connection.execute(statement);
            } catch (const db::DbError& error) {
                if (!passedOver(error))
                    failures.push_back({error.number(), name + u": "_s + error.description()});
            }
        }
    }
    // Each reference table is rewritten in its own transaction, so one failure leaves the other
    // tables rewritten; here every error counts, none is passed over.
    for (const ReferenceTable& table : TelvoReferenceTables()) {
        try {
            RewriteReferenceTable(connection, table);
        } catch (const db::DbError& error) {
            failures.push_back({error.number(), table.name + u": "_s + error.description()});
        }
    }
    // Runs last, once the tables exist; its outcome does not enter the failures.
    AddLookupIndexes(connection);
    return failures;
}

bool AddTelvoTables()
{
    std::vector<SetUpFailure> failures;
    // A file that cannot be opened has been reported by the scope; the run
    // still reports that it set nothing up.
    const ConnectionScope scope;
    // Any DbError that escapes the run becomes one more failure and is reported like the others.
    try {
        failures = SetUpTelvoTables(scope.connection());
    } catch (const db::DbError& error) {
        failures.push_back({error.number(), error.description()});
    }
    if (failures.empty()) {
        UserMessage(u"Telvo Tables Added Successfully."_s);
    } else {
        QString description = failures.front().description;
        // Only the first failure is described in full; the rest are counted, so three failures add
        // "(2 further steps failed.)".
        const std::size_t further = failures.size() - 1;
        if (further == 1)
            description += u" (1 further step failed.)"_s;
        else if (further > 1)
            description += u" (%1 further steps failed.)"_s.arg(further);
        // The first failure's number goes to the report as a double.
        ReportError(u"frmdatabase"_s, description, u"AddTelvoTables Routine"_s,
                    static_cast<double>(failures.front().number));
    }
    return failures.empty();
}

}  // namespace appraisal
