#include "assessment/registration/SchoolInfoRow.h"

#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace assessment {
namespace {

QString orZero(const QString& text) { return text.isEmpty() ? u"0"_s : text; }

}  // namespace

std::optional<SchoolInfoRow> ReadSchoolInfo(const db::Connection& connection)
{
    const db::Recordset school = connection.query(
        u"SELECT SchoolName, District, Circuit, EmisCode, TelCode1, Telephone1 FROM General_Info LIMIT 1"_s);
    if (school.eof())
        return std::nullopt;
    SchoolInfoRow row;
    row.schoolName = school.text(u"SchoolName"_s);
    row.district = orZero(school.text(u"District"_s));
    row.circuit = orZero(school.text(u"Circuit"_s));
    row.emisCode = school.text(u"EmisCode"_s);
    row.telNo = school.text(u"TelCode1"_s) + u' ' + school.text(u"Telephone1"_s);

    const db::Recordset principal = connection.query(
        u"SELECT SName, Initials, Tel2, EmailAddress FROM Educators WHERE Actual = 'Principal' AND Status = 'C' "
        "LIMIT 1"_s);
    if (!principal.eof())
        row.principalName = principal.text(u"SName"_s) + u' ' + principal.text(u"Initials"_s);

    const db::Recordset assessors = connection.query(
        u"SELECT FName, SName FROM StaffMembers WHERE PersonnelCategory = 'Assessor' AND Status = 'C'"_s);
    row.assessor = u" "_s;
    for (const auto& assessor : assessors.rows())
        row.assessor += u" |  "_s + assessor[1].toString() + u' ' + assessor[0].toString();
    return row;
}

void WriteSchoolInfo(db::Connection& connection, const SchoolInfoRow& row)
{
    connection.execute(u"DELETE FROM SchoolInfo"_s);
    connection.execute(u"INSERT INTO SchoolInfo (SchoolName, District, Circuit, EmisCode, TelNo, PrincipalName, "
                       "Assessor) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                       {row.schoolName, row.district, row.circuit, row.emisCode, row.telNo, row.principalName,
                        row.assessor});
}

}  // namespace assessment
