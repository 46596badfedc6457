#pragma once

namespace db {
class Connection;
}

namespace appraisal {

// Gives each per-educator table of the database that has the lookup columns
// its lookup index, so that a window's read of one educator's year does not
// scan every educator's rows. Writes no row, and makes all the missing
// indexes in one transaction or none. The indexes only make reads quicker:
// on a database that can only be read, or when an index cannot be made, the
// step says nothing and the program goes on without them.
void AddLookupIndexes(db::Connection& connection);

}  // namespace appraisal
