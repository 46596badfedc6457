#pragma once

#include "platform/db/Value.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace db {

// A static, read-only result: every row is read when the query runs, so the
// recordset stays valid after its connection is closed.
class Recordset {
public:
    Recordset() = default;
    Recordset(QStringList fieldNames, std::vector<std::vector<Value>> rows);

    bool eof() const { return m_position >= m_rows.size(); }
    bool bof() const { return m_rows.empty(); }
    void moveNext();
    void moveFirst() { m_position = 0; }

    int recordCount() const { return static_cast<int>(m_rows.size()); }
    int fieldCount() const { return static_cast<int>(m_fieldNames.size()); }
    const QStringList& fieldNames() const { return m_fieldNames; }

    // The current row's field, by name (letter case ignored) or by index.
    // Reading past the end or an unknown field throws DbError.
    const Value& field(const QString& name) const;
    const Value& field(int index) const;

    // The current row's field as text; Null gives an empty text.
    QString text(const QString& name) const;

    const std::vector<std::vector<Value>>& rows() const { return m_rows; }

private:
    QStringList m_fieldNames;
    std::vector<std::vector<Value>> m_rows;
    std::size_t m_position = 0;
};

}  // namespace db
