#pragma once

#include "platform/db/Value.h"
#include "schooldb/HostSchema.h"

struct sqlite3_stmt;

namespace db {
class Connection;
}

namespace schooldb {

// Inserts rows into one host table through a statement prepared once, so that
// a large school fills in one pass. Values are given in the table's column
// order; a null value stores Null.
class RowInserter {
public:
    RowInserter(db::Connection& connection, const HostTable& table);
    ~RowInserter();
    RowInserter(const RowInserter&) = delete;
    RowInserter& operator=(const RowInserter&) = delete;

    void insert(const db::Params& row);

private:
    void bind(int position, const db::Value& value);
    [[noreturn]] void fail(const char* what) const;

    db::Connection& m_connection;
    const HostTable& m_table;
    sqlite3_stmt* m_statement = nullptr;
};

}  // namespace schooldb
