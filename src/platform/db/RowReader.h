#pragma once

#include "platform/db/Value.h"

#include <QByteArrayView>
#include <QString>

struct sqlite3_stmt;

namespace db {

// The row a query has just stepped to, read where it lies: a load that puts
// every value straight into a screen converts each one once and keeps no
// copy of the result. A reader is valid only inside the callback that gets
// it; an index outside the row throws DbError.
class RowReader {
public:
    explicit RowReader(sqlite3_stmt* statement);

    int fieldCount() const { return m_count; }
    bool isNull(int index) const;
    // Whether the field is stored as text (not Null, a number or bytes).
    bool isText(int index) const;
    // The field as text, as value(index).toString() gives it; Null gives a
    // null text.
    QString text(int index) const;
    // The field's text as stored, UTF-8 (a number's in SQLite's text form),
    // valid until the next row; Null gives a null view.
    QByteArrayView utf8(int index) const;
    qint64 integer(int index) const;
    // The field as a Recordset holds it.
    Value value(int index) const;

private:
    int checked(int index) const;

    sqlite3_stmt* m_statement;
    int m_count;
};

}  // namespace db
