/*
 * Builds the single SchoolInfo row from the host tables and rewrites SchoolInfo with it.
 * ReadSchoolInfo starts from the general info, then adds the current principal and the current
 * assessors. WriteSchoolInfo deletes every existing row before inserting the new one, so the two
 * statements need the caller's transaction to act as one replacement.
 */
#include "assessment/registration/SchoolInfoRow.h"

#include "common/GeneralInfo.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace assessment {
namespace {

// District and Circuit are stored as "0" when empty.
QString orZero(const QString& text) { return text.isEmpty() ? u"0"_s : text; }

}  // namespace

std::optional<SchoolInfoRow> ReadSchoolInfo(const db::Connection& connection)
{
    const std::optional<GeneralInfo> school = ReadGeneralInfo(connection);
    // Without general info nothing more is queried.
    if (!school)
        return std::nullopt;
    SchoolInfoRow row;
    row.schoolName = school->schoolName;
    row.district = orZero(school->district);
    row.circuit = orZero(school->circuit);
    row.emisCode = school->emisCode;
    row.telNo = school->telephone;

    const db::Recordset principal = connection.query(
        u"SELECT SName, Initials, Tel2, EmailAddress FROM Educators WHERE Actual = 'Principal' AND Status = 'C' "
        "LIMIT 1"_s);
    // With no current principal, principalName stays empty.
    if (!principal.eof())
        row.principalName = principal.text(u"SName"_s) + u' ' + principal.text(u"Initials"_s);

    const db::Recordset assessors = connection.query(
        u"SELECT FName, SName FROM StaffMembers WHERE PersonnelCategory = 'Assessor' AND Status = 'C'"_s);
    // For assessors (F1, S1) and (F2, S2) the text becomes "  |  S1 F1 |  S2 F2"; with none it
    // stays a single space.
    row.assessor = u" "_s;
    for (const auto& assessor : assessors.rows())
        row.assessor += u" |  "_s + assessor[1].toString() + u' ' + assessor[0].toString();
    return row;
}

void WriteSchoolInfo(db::Connection& connection, const SchoolInfoRow& row)
{
    // The delete comes first so the table ends with exactly this one row.
    connection.execute(u"DELETE FROM SchoolInfo"_s);
    connection.execute(u"INSERT INTO SchoolInfo (SchoolName, District, Circuit, EmisCode, TelNo, PrincipalName, "
                       "Assessor) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                       {row.schoolName, row.district, row.circuit, row.emisCode, row.telNo, row.principalName,
                        row.assessor});
}

}  // namespace assessment
