#pragma once

#include "schooldb/SchoolBuilder.h"

#include <vector>

namespace db {
class Connection;
}

namespace schooldb {

// Gives a demo school all its appraisal tables and one appraisal under way, so
// that both appraisals open for the demo educator: the educator of the
// requested account of profile 6 gets, for the year, the educator of the
// requested account of profile 5 as its appraiser, a resource person, and
// (as far as its post level has them) chosen descriptors and a work plan,
// and the year's end: the appraiser's scores, a third of them 1 or 2, the
// final scores and a subject taught with a confidence of 2, so that its
// development needs are proposed. Every other current educator of post
// levels 01 to 05, apart from the requested accounts' own, has its
// development appraisal done, with the final score of each standard.
// Does nothing more when either account was not requested.
void seedDemoAppraisal(db::Connection& school, const std::vector<Account>& accounts,
                       const std::vector<AccountRequest>& requested, int year);

}  // namespace schooldb
