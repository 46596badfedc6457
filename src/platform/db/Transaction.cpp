#include "platform/db/Transaction.h"

#include "platform/db/Connection.h"

namespace db {
namespace {
int nextSavepoint()
{
    static int counter = 0;
    return ++counter;
}
}  // namespace

// Savepoints rather than BEGIN, so that a guard inside another guard works.
Transaction::Transaction(Connection& connection)
    : m_connection(connection), m_name(QStringLiteral("guard_%1").arg(nextSavepoint()))
{
    m_connection.execute(QStringLiteral("SAVEPOINT ") + m_name);
}

Transaction::~Transaction()
{
    if (m_done || !m_connection.isOpen())
        return;
    try {
        m_connection.execute(QStringLiteral("ROLLBACK TO ") + m_name);
        m_connection.execute(QStringLiteral("RELEASE ") + m_name);
    } catch (...) {
        // A rollback that fails has nothing left to undo; the error that
        // brought us here is the one the caller reports.
    }
}

void Transaction::commit()
{
    m_connection.execute(QStringLiteral("RELEASE ") + m_name);
    m_done = true;
}

}  // namespace db
