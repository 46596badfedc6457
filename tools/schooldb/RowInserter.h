#pragma once

#include "platform/db/Value.h"
#include "schooldb/HostSchema.h"

#include <QString>

namespace db {
class Connection;
}

namespace schooldb {

// Inserts rows into one host table through one statement, which the
// connection prepares once and runs again for every row, so that a large
// school fills in one pass. Values are given in the table's column order; a
// null value stores Null.
class RowInserter {
public:
    RowInserter(db::Connection& connection, const HostTable& table);

    void insert(const db::Params& row);

private:
    db::Connection& m_connection;
    const HostTable& m_table;
    QString m_sql;
};

}  // namespace schooldb
