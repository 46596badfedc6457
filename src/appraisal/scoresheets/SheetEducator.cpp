/*
 * Reads an educator's record for a sheet heading and turns its stored post level into a number. It
 * returns either the educator or the refusal message for the user.
 */
#include "appraisal/scoresheets/SheetEducator.h"

#include "appraisal/educator/EducatorRecord.h"
#include "appraisal/educator/PostLevel.h"

using namespace Qt::StringLiterals;

namespace scoresheets {

SheetEducatorResult ReadSheetEducator(const db::Connection& connection, qint64 educatorId)
{
    const std::optional<educator::EducatorRecord> row = educator::ReadEducatorRecord(connection, educatorId);
    if (!row)
        return {std::nullopt, u"Error Loading Selected Educator"_s};
    // A record that reads but whose post level does not convert still refuses.
    const std::optional<int> level = educator::PostLevelOf(row->postLevel);
    if (!level)
        return {std::nullopt, u"Invalid PostLevel for Educator."_s};
    // The post level goes out twice: as stored for display, and as the number that picks the
    // sheet.
    return {SheetEducator{row->name(), row->idNumber, row->persalNumber, row->postLevelText(), *level}, QString()};
}

}  // namespace scoresheets
