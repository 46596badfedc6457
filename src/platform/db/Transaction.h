#pragma once

#include <QString>

namespace db {

class Connection;

// Everything between construction and commit() either lands whole or not at
// all: the destructor rolls back unless commit() ran. Guards nest.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Connection& m_connection;
    QString m_name;
    bool m_done = false;
};

}  // namespace db
