/*
 * Returns the fixed list of six host school tables that a database file must already hold.
 */
#include "assessment/startup/OrvanSchoolTables.h"

using namespace Qt::StringLiterals;

namespace assessment {

QStringList OrvanSchoolTables()
{
    return {u"Learner_Info"_s, u"Classes"_s,      u"ReportLanguages"_s,
            u"General_Info"_s, u"StaffMembers"_s, u"Educators"_s};
}

}  // namespace assessment
