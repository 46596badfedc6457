#pragma once

#include "appraisal/devneeds/NeedMerge.h"
#include "appraisal/devneeds/NeedRecords.h"

namespace db {
class Connection;
}
namespace grid {
class GridSheet;
}

namespace devneeds {

// One needs sheet rebuilt from the database: the needs read and merged, the
// sheet's blocks replaced by them. The counts tell the window which legend
// boxes to show, and a need to be deleted marks it unsaved. Throws
// db::DbError; the sheet is then left as it was.
StateCounts LoadItemNeeds(const db::Connection& connection, const NeedsOwner& owner, int postLevel,
                          grid::GridSheet& gridPS);
StateCounts LoadSubjectNeeds(const db::Connection& connection, const NeedsOwner& owner, grid::GridSheet& gridSubjects);

}  // namespace devneeds
