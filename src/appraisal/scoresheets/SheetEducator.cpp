#include "appraisal/scoresheets/SheetEducator.h"

#include "appraisal/standards/PostLevelStandards.h"
#include "appraisal/educator/EducatorRecord.h"

using namespace Qt::StringLiterals;

namespace scoresheets {

SheetEducatorResult ReadSheetEducator(const db::Connection& connection, qint64 educatorId)
{
    const std::optional<educator::EducatorRecord> row = educator::ReadEducatorRecord(connection, educatorId);
    if (!row)
        return {std::nullopt, u"Error Loading Selected Educator"_s};
    SheetEducator educator;
    educator.name = row->name();
    educator.idNumber = row->idNumber;
    educator.persalNumber = row->persalNumber;
    educator.postLevel = row->postLevelText();
    const std::optional<standards::PostLevelStandards> level = standards::ReadPostLevelStandards(row->postLevel);
    educator.level = level ? level->level : 0;
    return {std::move(educator), QString()};
}

}  // namespace scoresheets
