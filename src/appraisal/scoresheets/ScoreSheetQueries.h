#pragma once

#include "appraisal/scoresheets/ScoreSheetRules.h"

#include <QString>

#include <vector>

namespace db {
class Connection;
}

namespace scoresheets {

struct SheetStandard {
    qint64 standardId = 0;
    QString text;
    qint64 maxScore = 0;
};

// The sheet's standards 1 to n in order, with the maximum score of the
// sheet's column. Database failures throw db::DbError.
std::vector<SheetStandard> ReadSheetStandards(const db::Connection& connection, const ScoreSheetShape& shape);

}  // namespace scoresheets
