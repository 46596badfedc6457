#pragma once

struct sqlite3;

namespace db {

class Connection;

// The SQLite handle of an open connection, for what must speak to SQLite
// itself: tests that watch or hold the engine, benchmarks that time the
// raw SQL beside the programs' own. The programs' libraries never use it:
// everything they run goes through Connection, and the layering check fails
// a window library that calls SQLite or asks for this handle.
sqlite3* rawHandle(const Connection& connection);

}  // namespace db
