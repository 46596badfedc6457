#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// Whether the database has a table of that name, in any letter case. A
// lookup that fails counts as no table; nothing is thrown.
bool TableExists(const QString& tableName, const db::Connection& database);

struct TableCopyOutcome {
    QStringList added;        // the tables copied, in list order
    QString stoppedAt;        // the table the copy stopped at; empty when it did not get that far
    long errorNumber = 0;     // 0 when every table is in place
    QString errorDescription;

    bool succeeded() const { return errorNumber == 0; }
};

// Adds to the school database (gSchoolDbPath, opened with the installation's
// database password) every listed table it lacks, copied from the template
// database: column names and types, then the rows; no keys, no indexes. A
// table that exists, whatever its columns, is left untouched. The tables are
// taken in list order; the first failure stops the run, and a table is made
// and filled in one transaction, so none is ever left half-made. Reports
// nothing: the caller decides what a failure means to the user.
TableCopyOutcome CopyMissingTables(const QString& templatePath, const QString& templatePassword,
                                   const QStringList& tableNames);
