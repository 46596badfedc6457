#pragma once

#include "appraisal/standards/PostLevelStandards.h"

#include <QString>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace standards {

// One rated item of a standard: one row of the sheet.
struct RatedItem {
    qint64 criteriaId = 0;  // the row's key
    QString descriptor;     // "(a)Activity"
    QString letter;         // "a"
};

// The rated items of one criterion heading, in ascending key.
struct HeadingBlock {
    QString heading;  // "(1) Criteria"
    std::vector<RatedItem> items;
};

// What a standard shows before any score is filled in.
struct StandardSheet {
    QString title;                // "Performance Standard 2: NAME"
    QString headingList;          // "(1) A, (2) B"
    QString levelsOfPerformance;  // line breaks shown as ", "
    std::vector<HeadingBlock> blocks;
};

// The rows of a standard, or the message that tells why there are none.
struct StandardRowsResult {
    std::optional<StandardSheet> sheet;
    QString refusal;
};

// What to read of one standard of a family of reference tables.
struct StandardRowsRequest {
    StandardFamily family = StandardFamily::PostLevels1to2;
    qint64 educatorId = 0;  // whose chosen descriptors count (post levels 3 to 5)
    int standard = 0;
    QString missingDescriptorsMessage;
    // The work plan gives the heading "Classroom teaching" no rows; it is
    // still listed.
    bool skipsClassroomTeaching = false;
};

// Reads the rows of a standard of the family: for post levels 1 and 2 every
// rated item of the reference tables, for post levels 3 to 5 the items the
// educator chose "Yes" in any year. Database failures throw db::DbError.
StandardRowsResult ReadFamilyStandardRows(const db::Connection& connection, const StandardRowsRequest& request);

// What a window shows of a standard above its rows.
struct StandardTitle {
    QString title;                // "Performance Standard 2: NAME"
    QString levelsOfPerformance;  // line breaks shown as ", "
};

// The standard of the family's reference tables; none when there is no such
// standard. Database failures throw db::DbError.
std::optional<StandardTitle> ReadStandardTitle(const db::Connection& connection, StandardFamily family, int standard);

// The text of the levels of performance on one line: each CR LF pair, then
// each remaining LF, becomes ", ".
QString LevelsOnOneLine(const QString& text);

}  // namespace standards
