#include "appraisal/scoresheets/SheetEducator.h"

#include "appraisal/scoring/AppraisalPostLevel.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace scoresheets {

SheetEducatorResult ReadSheetEducator(const db::Connection& connection, qint64 educatorId)
{
    const db::Recordset rs = connection.query(
        u"SELECT SName, Initials, IDNumber, PersalNumber, PostLevel FROM Educators WHERE EdID = ?"_s, {educatorId});
    if (rs.eof())
        return {std::nullopt, u"Error Loading Selected Educator"_s};
    SheetEducator educator;
    educator.name = rs.text(u"SName"_s) + u" "_s + rs.text(u"Initials"_s);
    educator.idNumber = rs.text(u"IDNumber"_s);
    educator.persalNumber = rs.text(u"PersalNumber"_s);
    educator.postLevel = rs.text(u"PostLevel"_s);
    const std::optional<scoring::AppraisalPostLevel> level = scoring::ReadAppraisalPostLevel(rs.field(u"PostLevel"_s));
    educator.level = level ? level->level : 0;
    return {std::move(educator), QString()};
}

}  // namespace scoresheets
