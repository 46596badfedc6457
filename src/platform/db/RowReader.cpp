/*
 * Reads the columns of the row a prepared SQLite statement is on, asking the statement on each
 * call rather than copying the row, so a reader serves only while the statement stays on that row.
 * Every index goes through checked first. Typed reads choose their conversion from the column's
 * stored type.
 */
#include "platform/db/RowReader.h"

#include "platform/db/DbError.h"

#include <sqlite3.h>

#include <charconv>

namespace db {

RowReader::RowReader(sqlite3_stmt* statement)
    : m_statement(statement), m_count(sqlite3_column_count(statement))
{
}

// Valid indexes run from 0 to one less than the column count taken at construction.
int RowReader::checked(int index) const
{
    if (index < 0 || index >= m_count)
        throw DbError(ErrorNumber::ItemNotFound,
                      QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal."));
    return index;
}

bool RowReader::isNull(int index) const { return sqlite3_column_type(m_statement, checked(index)) == SQLITE_NULL; }

bool RowReader::isText(int index) const { return sqlite3_column_type(m_statement, checked(index)) == SQLITE_TEXT; }

QByteArrayView RowReader::utf8(int index) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, checked(index)));
    // The length is asked for after the text, so it counts UTF-8 bytes. A NULL column gives an
    // empty view.
    return text == nullptr ? QByteArrayView() : QByteArrayView(text, sqlite3_column_bytes(m_statement, index));
}

QString RowReader::text(int index) const
{
    switch (sqlite3_column_type(m_statement, checked(index))) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_TEXT:
        return QString::fromUtf8(utf8(index));
    case SQLITE_INTEGER: {
        // Keys and counts fill whole columns of a list: their digits are
        // written without the general number formatting.
        char digits[24];
        // 24 characters hold any 64-bit value: the longest, -9223372036854775808, has 20.
        const char* end = std::to_chars(digits, digits + sizeof digits, sqlite3_column_int64(m_statement, index)).ptr;
        return QString::fromLatin1(digits, end - digits);
    }
    // Floats and blobs take the text that value() gives them.
    default:
        return value(index).toString();
    }
}

qint64 RowReader::integer(int index) const { return sqlite3_column_int64(m_statement, checked(index)); }

Value RowReader::value(int index) const
{
    switch (sqlite3_column_type(m_statement, checked(index))) {
    case SQLITE_NULL:
        return Value();
    case SQLITE_INTEGER:
        return Value(static_cast<qlonglong>(sqlite3_column_int64(m_statement, index)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(m_statement, index));
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(m_statement, index));
        return Value(QByteArray(data, sqlite3_column_bytes(m_statement, index)));
    }
    default:
        return Value(QString::fromUtf8(utf8(index)));
    }
}

}  // namespace db
