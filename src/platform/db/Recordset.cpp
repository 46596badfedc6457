/*
 * Serves the fields of the row at the current position from rows that were all read up front. The
 * position is checked before the index, and failures carry the database layer's error numbers.
 */
#include "platform/db/Recordset.h"

#include "platform/db/DbError.h"

namespace db {

Recordset::Recordset(QStringList fieldNames, std::vector<std::vector<Value>> rows)
    : m_fieldNames(std::move(fieldNames)), m_rows(std::move(rows))
{
}

void Recordset::moveNext()
{
    // Moving from the last row makes eof true, and one more move throws.
    if (eof())
        throw DbError(ErrorNumber::NoCurrentRecord, QStringLiteral("No current record."));
    ++m_position;
}

const Value& Recordset::field(int index) const
{
    if (eof())
        throw DbError(ErrorNumber::NoCurrentRecord, QStringLiteral("No current record."));
    if (index < 0 || index >= fieldCount())
        throw DbError(ErrorNumber::ItemNotFound,
                      QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal."));
    return m_rows[m_position][static_cast<std::size_t>(index)];
}

const Value& Recordset::field(const QString& name) const
{
    // An exact match is tried first, so with fields "Name" and "NAME" a request for "NAME" gets
    // index 1. Without an exact match, the first case-insensitive match wins.
    const int index = static_cast<int>(m_fieldNames.indexOf(name, 0));
    if (index >= 0)
        return field(index);
    for (int i = 0; i < fieldCount(); ++i) {
        if (m_fieldNames[i].compare(name, Qt::CaseInsensitive) == 0)
            return field(i);
    }
    throw DbError(ErrorNumber::ItemNotFound,
                  QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal."));
}

QString Recordset::text(const QString& name) const
{
    const Value& value = field(name);
    // Null becomes an empty text here rather than going through Value's own conversion.
    return value.isNull() ? QString() : value.toString();
}

}  // namespace db
