#include "platform/db/Connection.h"

// What a window may do with the connection: ask whether it is open and hand
// it to a core's read.
qint64 plantedCoreRead(const db::Connection& connection);
qint64 plantedLoad(const db::Connection& connection);
qint64 plantedLoad(const db::Connection& connection) { return connection.isOpen() ? plantedCoreRead(connection) : 0; }
