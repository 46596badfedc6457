#pragma once

namespace db {

class Connection;

// A transaction that holds the database's write lock from its start
// (BEGIN IMMEDIATE), so that what it reads cannot change before it writes:
// another writer waits, or this one fails with "file already in use". The
// destructor rolls back unless commit() ran. It cannot sit inside another
// transaction; db::Transaction guards may sit inside it.
class WriteTransaction {
public:
    explicit WriteTransaction(Connection& connection);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    void commit();

private:
    Connection& m_connection;
    bool m_done = false;
};

}  // namespace db
