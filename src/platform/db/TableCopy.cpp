/*
 * Copies a table from an attached database into main, either by creating it from the source's
 * columns or by filling a table that already exists. Column types are rebuilt from the declared
 * types by SQLite's affinity rules, not copied as text, and only a NOCASE collation carries over.
 * Both copies run inside Transaction guards. These are savepoints, so the row copy's guard nests
 * inside the table copy's, and a failed insert also removes the table just created.
 */
#include "platform/db/TableCopy.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlNames.h"
#include "platform/db/Transaction.h"

namespace db {
namespace {

// The column's type by the engine's own affinity rules, so that no declared
// text of another file ever becomes part of a statement.
QString affinityType(const QString& declared)
{
    const QString type = declared.toUpper();
    // INT is tested first, as in SQLite's own rules, so "BIGINT" and even "POINT" give INTEGER.
    if (type.contains(QStringLiteral("INT")))
        return QStringLiteral("INTEGER");
    if (type.contains(QStringLiteral("CHAR")) || type.contains(QStringLiteral("CLOB")) ||
        type.contains(QStringLiteral("TEXT")))
        return QStringLiteral("TEXT");
    // An empty or BLOB type gives no type at all, so the column gets no affinity. A type such as
    // "DECIMAL(10,2)" falls through to NUMERIC.
    if (type.isEmpty() || type.contains(QStringLiteral("BLOB")))
        return QString();
    if (type.contains(QStringLiteral("REAL")) || type.contains(QStringLiteral("FLOA")) ||
        type.contains(QStringLiteral("DOUB")))
        return QStringLiteral("REAL");
    return QStringLiteral("NUMERIC");
}

QString columnDefinition(const ColumnInfo& column)
{
    QString definition = quoteIdentifier(column.name);
    const QString type = affinityType(column.declaredType);
    if (!type.isEmpty())
        definition += QLatin1Char(' ') + type;
    // Any other collation is dropped, and the column uses the engine's default.
    if (column.collation.compare(QStringLiteral("NOCASE"), Qt::CaseInsensitive) == 0)
        definition += QStringLiteral(" COLLATE NOCASE");
    return definition;
}

}  // namespace

void copyTableFromAttached(Connection& connection, const QString& sourceAlias, const QString& table)
{
    const std::vector<ColumnInfo> columns = connection.columns(table, sourceAlias);
    if (columns.empty())
        throw DbError(ErrorNumber::ItemNotFound,
                      QStringLiteral("The table '%1' was not found in the source database.").arg(table));
    QStringList definitions;
    for (const ColumnInfo& column : columns)
        definitions << columnDefinition(column);

    Transaction transaction(connection);
    connection.execute(QStringLiteral("CREATE TABLE main.") + quoteName(table) + QStringLiteral(" (") +
                       definitions.join(QStringLiteral(", ")) + QLatin1Char(')'));
    copyRowsFromAttached(connection, sourceAlias, table);
    transaction.commit();
}

int copyRowsFromAttached(Connection& connection, const QString& sourceAlias, const QString& table)
{
    const std::vector<ColumnInfo> source = connection.columns(table, sourceAlias);
    if (source.empty())
        throw DbError(ErrorNumber::ItemNotFound,
                      QStringLiteral("The table '%1' was not found in the source database.").arg(table));
    QStringList shared;
    const std::vector<ColumnInfo> target = connection.columns(table, QStringLiteral("main"));
    // The source's order sets the column order. Names match regardless of case, and the target's
    // spelling is used in both lists, which the SELECT also accepts because SQLite names ignore
    // case.
    for (const ColumnInfo& column : source) {
        for (const ColumnInfo& candidate : target) {
            if (candidate.name.compare(column.name, Qt::CaseInsensitive) == 0) {
                shared << quoteIdentifier(candidate.name);
                break;
            }
        }
    }
    // With no shared column there is nothing to copy, so the result is 0, not an error.
    if (shared.isEmpty())
        return 0;
    const QString list = shared.join(QStringLiteral(", "));
    Transaction transaction(connection);
    const int copied = connection.execute(QStringLiteral("INSERT INTO main.") + quoteName(table) + QStringLiteral(" (") +
                                          list + QStringLiteral(") SELECT ") + list + QStringLiteral(" FROM ") +
                                          quoteName(sourceAlias) + QLatin1Char('.') + quoteName(table));
    transaction.commit();
    return copied;
}

}  // namespace db
