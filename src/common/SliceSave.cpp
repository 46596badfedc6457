/*
 * Saves slices of tables, each slice being the rows that match a set of column values. The save
 * checks that no one else changed those rows since they were read. remember() stores each slice's
 * rows as sorted byte encodings. save() first requires that every slice it writes was remembered.
 * Then, inside one write transaction, it compares the stored rows with the remembered ones,
 * replaces the rows, runs an optional extra write, and reads the slices again. If any slice
 * differs, it returns ChangedByAnotherUser before any row is deleted.
 */
#include "common/SliceSave.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlNames.h"
#include "platform/db/WriteTransaction.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Two values are the same stored value only with the same type: Null is not
// an empty text, the number 7 is not the text "7", and "abc" is not "ABC".
void encodeValue(QDataStream& out, const db::Value& value)
{
    // Each value gets a type tag byte followed by its value; Null has the tag alone.
    if (value.isNull()) {
        out << quint8('N');
        return;
    }
    switch (value.typeId()) {
    case QMetaType::LongLong:
        out << quint8('I') << value.toLongLong();
        return;
    case QMetaType::Double:
        out << quint8('R') << value.toDouble();
        return;
    case QMetaType::QByteArray:
        out << quint8('B') << value.toByteArray();
        return;
    // Text, and any type not listed above, is encoded as its string form.
    default:
        out << quint8('T') << value.toString();
        return;
    }
}

QString whereKey(const SliceKey& key)
{
    // Each key column gives a "column IS ?" term. IS rather than = makes a Null key value match
    // stored Nulls. An empty match gives no WHERE, so the slice is the whole table.
    QStringList terms;
    for (const auto& [column, value] : key.match)
        terms << db::quoteName(column) + u" IS ?"_s;
    return terms.isEmpty() ? QString() : u" WHERE "_s + terms.join(u" AND "_s);
}

db::Params keyValues(const SliceKey& key)
{
    // The values come in the same order as whereKey's terms, so each one meets its own
    // placeholder.
    db::Params values;
    for (const auto& [column, value] : key.match)
        values.push_back(value);
    return values;
}

// The slice's stored rows, each encoded whole, in a fixed order: the same
// rows in another order (or with new row ids) are the same slice.
std::vector<QByteArray> storedRows(const db::Connection& connection, const SliceKey& key)
{
    const db::Recordset rs =
        connection.query(u"SELECT * FROM "_s + db::quoteName(key.table) + whereKey(key), keyValues(key));
    std::vector<QByteArray> rows;
    rows.reserve(rs.rows().size());
    for (const auto& row : rs.rows()) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        for (const db::Value& value : row)
            encodeValue(out, value);
        rows.push_back(std::move(bytes));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void replaceRows(db::Connection& connection, const SliceRows& write)
{
    const QString table = db::quoteName(write.slice.table);
    // Every row of the slice is deleted, including any the caller did not send again, so empty
    // rows leave the slice empty.
    connection.execute(u"DELETE FROM "_s + table + whereKey(write.slice), keyValues(write.slice));
    if (write.rows.empty())
        return;

    // Key columns come first, then the written columns, so every inserted row falls back into its
    // slice. For example, 2 key columns and 3 written columns give 5 placeholders, filled with the
    // key values and then the row.
    QStringList columns;
    for (const auto& [column, value] : write.slice.match)
        columns << db::quoteName(column);
    for (const QString& column : write.columns)
        columns << db::quoteName(column);
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << u"?"_s;
    const QString insert =
        u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(table, columns.join(u", "_s), marks.join(u", "_s));
    const db::Params key = keyValues(write.slice);
    for (const db::Params& row : write.rows) {
        db::Params values = key;
        values.insert(values.end(), row.begin(), row.end());
        connection.execute(insert, values);
    }
}

void requireWellFormed(const SliceRows& write)
{
    for (const db::Params& row : write.rows) {
        // Runs before the transaction opens, so a row of the wrong width throws with nothing
        // written.
        if (row.size() != static_cast<std::size_t>(write.columns.size()))
            throw std::logic_error("A row to save does not match its columns.");
    }
}

}  // namespace

bool SliceKey::operator==(const SliceKey& other) const
{
    // Table and column names compare without regard to case. The match pairs must agree position
    // by position, so the same columns in another order are a different key. Nullness must agree
    // on both sides before the values are compared.
    if (table.compare(other.table, Qt::CaseInsensitive) != 0 || match.size() != other.match.size())
        return false;
    for (std::size_t i = 0; i < match.size(); ++i) {
        const auto& [column, value] = match[i];
        const auto& [otherColumn, otherValue] = other.match[i];
        if (column.compare(otherColumn, Qt::CaseInsensitive) != 0 || value.isNull() != otherValue.isNull() ||
            value != otherValue)
            return false;
    }
    return true;
}

void SliceSave::remember(const db::Connection& connection, const std::vector<SliceKey>& slices)
{
    std::vector<Remembered> remembered;
    // The new list is built in full before it replaces the old one, so a query that throws leaves
    // the earlier memory as it was.
    for (const SliceKey& key : slices)
        remembered.push_back({key, storedRows(connection, key)});
    // Slices remembered before and not listed in this call are forgotten.
    m_remembered = std::move(remembered);
}

SliceSave::Remembered* SliceSave::find(const SliceKey& key)
{
    const auto it = std::find_if(m_remembered.begin(), m_remembered.end(),
                                 [&key](const Remembered& entry) { return entry.key == key; });
    return it == m_remembered.end() ? nullptr : &*it;
}

SaveOutcome SliceSave::save(db::Connection& connection, const std::vector<SliceRows>& writes,
                            const std::function<void(db::Connection&)>& alsoWrite)
{
    std::vector<Remembered*> targets;
    for (const SliceRows& write : writes) {
        // Every write is checked before the transaction begins. A malformed row or a slice that
        // was never remembered throws logic_error.
        requireWellFormed(write);
        Remembered* entry = find(write.slice);
        if (entry == nullptr)
            throw std::logic_error("A slice is saved that was not loaded.");
        targets.push_back(entry);
    }

    db::WriteTransaction transaction(connection);
    for (const Remembered* entry : targets) {
        // Any difference from the remembered rows counts as another user's change. That includes
        // rows added, removed or altered.
        if (storedRows(connection, entry->key) != entry->rows)
            return SaveOutcome::ChangedByAnotherUser;
    }
    for (const SliceRows& write : writes)
        replaceRows(connection, write);
    // alsoWrite runs in the same transaction, so it commits or fails together with the slices.
    if (alsoWrite)
        alsoWrite(connection);
    // The re-read happens inside the transaction, before the commit. The memory then matches
    // exactly what this save commits, including columns the insert left to the table and anything
    // alsoWrite changed inside the slices.
    std::vector<std::vector<QByteArray>> nowStored;
    for (const Remembered* entry : targets)
        nowStored.push_back(storedRows(connection, entry->key));
    transaction.commit();

    // The memory is updated only after the commit returns. The next save compares against these
    // rows, so this user's own earlier save is not mistaken for another user's change.
    for (std::size_t i = 0; i < targets.size(); ++i)
        targets[i]->rows = std::move(nowStored[i]);
    return SaveOutcome::Saved;
}

QString SliceSave::changedByAnotherUserMessage()
{
    return u"Another user has changed this data since it was opened; your changes were not saved."_s;
}
