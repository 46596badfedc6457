#pragma once

#include "appraisal/standards/StandardRows.h"
#include "platform/db/Value.h"

#include <QString>

#include <optional>

namespace db {
class Connection;
}

namespace workplan {

// The standards these windows page through: none for post level 1, one for
// post level 2, seven for post levels 3 to 5.
int StandardCountOf(int postLevel);

// The stored standard that the shown one stands for: post level 2 has one
// standard, standard 6 of the post level 1 to 2 tables.
int StoredStandardOf(int postLevel, int shownStandard);

// Row 1 of the sheets and the count of standards.
struct PlanHeader {
    QString name;      // " SName Initials"
    QString idNumber;  // " IDNumber"
    int postLevel = 0;
    int standardCount = 0;
};

struct PlanHeaderResult {
    std::optional<PlanHeader> header;
    QString refusal;  // the message when there is none
};

// Database failures throw db::DbError.
PlanHeaderResult ReadPlanHeader(const db::Connection& connection, qint64 educatorId);

// The educator's post level as the work plan's rows and save take it: 2 to 5
// only; otherwise the message that refuses.
struct WorkplanPostLevel {
    std::optional<int> level;
    QString refusal;
};
WorkplanPostLevel ReadWorkplanPostLevel(const db::Connection& connection, qint64 educatorId);

// The rows of the work plan's shown standard: post level 2 every rated item
// of standard 6 of the post level 1 to 2 tables, post levels 3 to 5 the
// descriptors the educator chose; the heading "Classroom teaching" gets no
// rows.
standards::StandardRowsResult ReadWorkplanRows(const db::Connection& connection, qint64 educatorId, int postLevel,
                                             int shownStandard);

}  // namespace workplan
