#include "platform/db/WriteTransaction.h"

#include "platform/db/Connection.h"

namespace db {

WriteTransaction::WriteTransaction(Connection& connection) : m_connection(connection)
{
    m_connection.execute(QStringLiteral("BEGIN IMMEDIATE"));
}

WriteTransaction::~WriteTransaction()
{
    if (m_done || !m_connection.isOpen())
        return;
    try {
        m_connection.execute(QStringLiteral("ROLLBACK"));
    } catch (...) {
        // The engine rolls back by itself on some failures; the error that
        // brought us here is the one the caller reports.
    }
}

void WriteTransaction::commit()
{
    m_connection.execute(QStringLiteral("COMMIT"));
    m_done = true;
}

}  // namespace db
