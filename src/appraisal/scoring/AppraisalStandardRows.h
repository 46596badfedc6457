#pragma once

#include "appraisal/scoring/AppraisalVariant.h"
#include "appraisal/standards/StandardRows.h"

namespace db {
class Connection;
}

namespace scoring {

// The rows of the educator's standard for an appraisal window, the family
// taken from the educator's post level. Database failures throw db::DbError.
standards::StandardRowsResult ReadStandardRows(const db::Connection& connection, const AppraisalVariant& variant,
                                               qint64 educatorId, int standard);

}  // namespace scoring
