#pragma once

class QString;

namespace db {

class Connection;

// Runs several statements given as one text, none of them with parameters:
// for tests and benchmarks that lay out a database's tables and rows at
// once. The programs' libraries never use it: everything they run is one
// statement at a time through Connection, its values bound, and the layering
// check fails a window library that calls it. Throws DbError.
void executeScript(Connection& connection, const QString& sql);

}  // namespace db
