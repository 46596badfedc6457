#include "common/ConnectionScope.h"
#include "platform/db/Connection.h"
#include "platform/db/ExecuteScript.h"

using namespace Qt::StringLiterals;

// Each call that runs SQL text, which no window may make.
void plantedQueries(db::Connection& connection);
void plantedQueries(db::Connection& connection)
{
    connection.query(u"SELECT 1"_s);
    connection.queryRows(u"SELECT 1"_s, {}, [](const db::RowReader&) {});
    connection.execute(u"DELETE FROM T"_s);
    db::executeScript(connection, u"DELETE FROM T"_s);
    QenLookup(u"F"_s, u"T"_s, u"K = ?"_s, {1});
}
