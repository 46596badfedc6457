#include "appraisal/scoresheets/SummativeSheetRows.h"

#include "appraisal/educator/PostLevel.h"
#include "appraisal/register/RegisterQueries.h"
#include "appraisal/scoresheets/ScoreSheetRules.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace scoresheets {
namespace {

// Compared without regard to letter case even where a school's table was
// declared otherwise.
std::optional<SummativePrincipal> readPrincipal(const db::Connection& connection, const QString& postColumn)
{
    const db::Recordset rs = connection.query(u"SELECT SName, Initials, Tel2, EmailAddress FROM Educators "
                                              "WHERE Status = 'C' COLLATE NOCASE AND "_s +
                                              postColumn + u" = 'Principal' COLLATE NOCASE ORDER BY EdID LIMIT 1"_s);
    if (rs.eof())
        return std::nullopt;
    return SummativePrincipal{false, rs.text(u"SName"_s) + u" "_s + rs.text(u"Initials"_s), rs.text(u"Tel2"_s),
                              rs.text(u"EmailAddress"_s)};
}

}  // namespace

std::optional<SummativeSchool> ReadSummativeSchool(const db::Connection& connection)
{
    const std::optional<GeneralInfo> info = ReadGeneralInfo(connection);
    if (!info)
        return std::nullopt;
    SummativeSchool school;
    static_cast<GeneralInfo&>(school) = *info;

    school.principal = readPrincipal(connection, u"Actual"_s);
    if (!school.principal) {
        school.principal = readPrincipal(connection, u"Acting"_s);
        if (school.principal)
            school.principal->acting = true;
    }
    const db::Recordset paid = connection.query(
        u"SELECT COUNT(*) FROM Educators WHERE Status = 'C' COLLATE NOCASE "
        "AND Remuneration = 'Paid by State' COLLATE NOCASE"_s);
    school.paidByDepartment = paid.field(0).toLongLong();
    return school;
}

Appointment AppointmentOf(const QString& natureOfAppointment)
{
    for (const auto& [text, appointment] : {std::pair{u"Permanent"_s, Appointment::Permanent},
                                            {u"Temporary"_s, Appointment::Temporary},
                                            {u"Substitute"_s, Appointment::Substitute}})
        if (natureOfAppointment.compare(text, Qt::CaseInsensitive) == 0)
            return appointment;
    return Appointment::None;
}

std::vector<SummativeEducator> ReadSummativeEducators(const db::Connection& connection, qint64 dataYear,
                                                      ListScope scope, qint64 ownEducatorId)
{
    const std::optional<ListedEducatorsCondition> listed = ListedEducators(scope, ownEducatorId, dataYear);
    if (!listed)
        return {};
    db::Params params{dataYear};
    params.insert(params.end(), listed->params.begin(), listed->params.end());
    const db::Recordset rs = connection.query(
        u"SELECT e.EdID, e.SName, e.Initials, e.PersalNumber, e.Actual, e.NatureofApointment, e.PostLevel, "
        "f.StandardID, f.FinalScore "
        "FROM Telvo_Educator_FinalScore f INNER JOIN Educators e ON e.EdID = f.EdID "
        "WHERE e.Status = 'C' COLLATE NOCASE AND f.DataYear = ? "
        "AND e.EdID IN (SELECT EdID FROM Educators WHERE "_s +
            listed->sql +
            u") ORDER BY e.PostLevel COLLATE NOCASE DESC, e.SName COLLATE NOCASE, e.Initials COLLATE NOCASE, "
            "e.EdID, f.StandardID, f.FinalScore"_s,
        params);

    std::vector<SummativeEducator> educators;
    for (const std::vector<db::Value>& row : rs.rows()) {
        const std::optional<ScoreSheetShape> shape = ScoreSheetFor(educator::PostLevelOf(row[6]).value_or(0));
        const qint64 standard = row[7].toLongLong();
        // A score of a standard the post level does not have would fall into
        // another column; it is left out, and alone it makes no row.
        if (!shape || row[7].isNull() || standard < 1 || standard > shape->standardCount)
            continue;
        const qint64 edId = row[0].toLongLong();
        if (educators.empty() || educators.back().edId != edId) {
            SummativeEducator& educator = educators.emplace_back();
            educator.edId = edId;
            educator.name = row[1].toString() + u", "_s + row[2].toString();
            educator.persalNumber = row[3].toString();
            educator.post = row[4].toString();
            educator.appointment = AppointmentOf(row[5].toString());
            educator.postLevel = row[6].toString();
        }
        // Rows come lowest score first: the highest of a standard stays.
        educators.back().scores[static_cast<std::size_t>(standard - 1)] = row[8].toString();
    }
    return educators;
}

AppointmentCounts CountAppointments(const std::vector<SummativeEducator>& educators)
{
    AppointmentCounts counts;
    for (const SummativeEducator& educator : educators) {
        switch (educator.appointment) {
        case Appointment::Permanent:
            ++counts.permanent;
            break;
        case Appointment::Temporary:
            ++counts.temporary;
            break;
        case Appointment::Substitute:
            ++counts.substitute;
            break;
        case Appointment::None:
            break;
        }
    }
    return counts;
}

}  // namespace scoresheets
