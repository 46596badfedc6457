#include "schooldb/RowInserter.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlNames.h"

#include <QStringList>

#include <sqlite3.h>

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
    const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(db::quoteName(table.name), names.join(QStringLiteral(", ")),
                                    placeholders.join(QStringLiteral(", ")))
                               .toUtf8();
    if (sqlite3_prepare_v2(connection.handle(), sql.constData(), static_cast<int>(sql.size()),
                           &m_statement, nullptr)
        != SQLITE_OK)
        fail("prepare");
}

RowInserter::~RowInserter() { sqlite3_finalize(m_statement); }

void RowInserter::insert(const db::Params& row)
{
    if (row.size() != m_table.columns.size())
        throw std::logic_error("row does not match the columns of its table");
    for (std::size_t i = 0; i < row.size(); ++i)
        bind(static_cast<int>(i) + 1, row[i]);
    if (sqlite3_step(m_statement) != SQLITE_DONE)
        fail("insert");
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

void RowInserter::bind(int position, const db::Value& value)
{
    int rc = SQLITE_OK;
    if (value.isNull()) {
        rc = sqlite3_bind_null(m_statement, position);
    } else {
        switch (value.typeId()) {
        case QMetaType::QString: {
            const QByteArray text = value.toString().toUtf8();
            // An empty text is bound as "" even when Qt holds it as a null
            // string: only an empty value means Null.
            rc = sqlite3_bind_text(m_statement, position, text.isEmpty() ? "" : text.constData(),
                                   static_cast<int>(text.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::Int:
        case QMetaType::LongLong:
            rc = sqlite3_bind_int64(m_statement, position, value.toLongLong());
            break;
        default:
            throw std::logic_error("host rows hold only text, whole numbers and Null");
        }
    }
    if (rc != SQLITE_OK)
        fail("bind");
}

void RowInserter::fail(const char* what) const
{
    throw std::runtime_error(QStringLiteral("%1 into %2 failed: %3")
                                 .arg(QLatin1String(what), m_table.name,
                                      QString::fromUtf8(sqlite3_errmsg(m_connection.handle())))
                                 .toStdString());
}

}  // namespace schooldb
