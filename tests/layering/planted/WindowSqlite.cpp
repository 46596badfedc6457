#include "platform/db/Connection.h"
#include "platform/db/RawHandle.h"

#include <sqlite3.h>

// SQL run past the connection: SQLite called on its raw handle.
void plantedSqlite(const db::Connection& connection);
void plantedSqlite(const db::Connection& connection)
{
    sqlite3_exec(db::rawHandle(connection), "DELETE FROM T", nullptr, nullptr, nullptr);
}
