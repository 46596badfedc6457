/*
 * Builds one parameterised INSERT for a host table at construction and runs it once per row.
 * Columns A and B of table T give INSERT INTO T (A, B) VALUES (?, ?) with quoted names. insert
 * checks only the value count, not the kinds. The connection and the table are held by reference
 * and must outlive the inserter.
 */
#include "schooldb/RowInserter.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlNames.h"

#include <QStringList>

#include <stdexcept>

namespace schooldb {

RowInserter::RowInserter(db::Connection& connection, const HostTable& table)
    : m_connection(connection), m_table(table)
{
    QStringList names;
    QStringList placeholders;
    for (const HostColumn& column : table.columns) {
        names << db::quoteName(column.name);
        placeholders << QStringLiteral("?");
    }
    m_sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(db::quoteName(table.name), names.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")));
}

void RowInserter::insert(const db::Params& row)
{
    if (row.size() != m_table.columns.size())
        throw std::logic_error("row does not match the columns of its table");
    m_connection.execute(m_sql, row);
}

}  // namespace schooldb
