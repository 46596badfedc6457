/*
 * Lists the nine school tables that the start-up requires in a chosen file before writing anything
 * into it.
 */
#include "appraisal/shell/TelvoSchoolTables.h"

using namespace Qt::StringLiterals;

namespace appraisal {

QStringList TelvoSchoolTables()
{
    return {u"GlobalSec"_s,    u"Educators"_s,        u"StaffMembers"_s,
            u"General_Info"_s, u"Subjects"_s,         u"SubjectsOfficial"_s,
            u"SchoolGrades"_s, u"EducatorSubjectsTaught"_s, u"SubjectSpecialisation"_s};
}

}  // namespace appraisal
