#include "platform/db/TableCopy.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlNames.h"
#include "platform/db/Transaction.h"

namespace db {
namespace {

QString columnDefinition(const ColumnInfo& column)
{
    QString definition = quoteName(column.name);
    if (!column.declaredType.isEmpty())
        definition += QLatin1Char(' ') + column.declaredType;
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
    QStringList shared;
    const std::vector<ColumnInfo> target = connection.columns(table, QStringLiteral("main"));
    for (const ColumnInfo& column : connection.columns(table, sourceAlias)) {
        for (const ColumnInfo& candidate : target) {
            if (candidate.name.compare(column.name, Qt::CaseInsensitive) == 0) {
                shared << quoteName(column.name);
                break;
            }
        }
    }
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
