#pragma once

#include "appraisal/scoring/AppraisalVariant.h"

#include <QString>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace scoring {

// One rated item of a standard: one row of the sheet.
struct RatedItem {
    qint64 criteriaId = 0;  // the row's key
    QString descriptor;     // "(a)Activity"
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

    std::vector<qint64> itemKeys() const;  // every item's key, in row order
};

// The rows of a standard, or the message that tells why there are none.
struct StandardRowsResult {
    std::optional<StandardSheet> sheet;
    QString refusal;
};

// Reads the rows of the educator's standard: for post levels 1 and 2 every
// rated item of the reference tables, for post levels 3 to 5 the items the
// educator chose "Yes" in any year. Database failures throw db::DbError.
StandardRowsResult ReadStandardRows(const db::Connection& connection, const AppraisalVariant& variant,
                                    qint64 educatorId, int standard);

// The text of the levels of performance on one line: each CR LF pair, then
// each remaining LF, becomes ", ".
QString LevelsOnOneLine(const QString& text);

}  // namespace scoring
