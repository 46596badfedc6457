/*
 * Gathers the data of the summative score sheet. ReadSummativeSchool copies the General_Info row
 * and adds the principal and the count of current state-paid educators. ReadSummativeEducators
 * runs two queries over the same register-list condition. The first lists the eligible educators
 * in sheet order and records, for each, how many standards its post level has. The second drops
 * each final score into its educator's row through an EdID index. Only educators that received at
 * least one usable score are returned. CountAppointments then tallies the appointment kinds over
 * those returned rows.
 */
#include "appraisal/scoresheets/SummativeSheetRows.h"

#include "appraisal/educator/PostLevel.h"
#include "appraisal/register/RegisterQueries.h"
#include "appraisal/scoresheets/ScoreSheetRules.h"
#include "platform/db/Connection.h"
#include "platform/db/RowReader.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scoresheets {
namespace {

// Compared without regard to letter case even where a school's table was
// declared otherwise.
std::optional<SummativePrincipal> readPrincipal(const db::Connection& connection, const QString& postColumn)
{
    // postColumn is spliced into the SQL text. The callers here pass only "Actual" or "Acting".
    // ORDER BY EdID with LIMIT 1 keeps the lowest EdID when several educators match.
    const db::Recordset rs = connection.query(u"SELECT SName, Initials, Tel2, EmailAddress FROM Educators "
                                              "WHERE Status = 'C' COLLATE NOCASE AND "_s +
                                              postColumn + u" = 'Principal' COLLATE NOCASE ORDER BY EdID LIMIT 1"_s);
    if (rs.eof())
        return std::nullopt;
    // The name is joined as surname, a space, then initials. This differs from the educator rows,
    // which use a comma.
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
    // Assigning through the base reference copies every General_Info field into the school in one
    // step.
    static_cast<GeneralInfo&>(school) = *info;

    // The acting principal is looked for only when no educator holds the post itself, and is then
    // marked as acting.
    school.principal = readPrincipal(connection, u"Actual"_s);
    if (!school.principal) {
        school.principal = readPrincipal(connection, u"Acting"_s);
        if (school.principal)
            school.principal->acting = true;
    }
    const db::Recordset paid = connection.query(
        u"SELECT COUNT(*) FROM Educators WHERE Status = 'C' COLLATE NOCASE "
        "AND Remuneration = 'Paid by State' COLLATE NOCASE"_s);
    // COUNT(*) always yields one row, so field 0 is read without checking for an empty result.
    school.paidByDepartment = paid.field(0).toLongLong();
    return school;
}

Appointment AppointmentOf(const QString& natureOfAppointment)
{
    // The match is exact apart from letter case. Surrounding spaces are not trimmed, so "
    // Permanent" gives None.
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
    // With no listing condition for the scope, neither query runs.
    const std::optional<ListedEducatorsCondition> listed = ListedEducators(scope, ownEducatorId, dataYear);
    if (!listed)
        return {};
    // The educators in the sheet's order, then their scores: a school's sheet
    // sorts its educators by name, not each of their scores.
    struct Candidate {
        SummativeEducator educator;
        int standardCount = 0;
        bool scored = false;
    };
    std::vector<Candidate> candidates;
    QHash<qint64, std::size_t> rowOf;
    connection.queryRows(
        u"SELECT EdID, SName, Initials, PersalNumber, Actual, NatureofApointment, PostLevel FROM Educators "
        "WHERE Status = 'C' COLLATE NOCASE AND "_s +
            listed->sql +
            u" ORDER BY PostLevel COLLATE NOCASE DESC, SName COLLATE NAMES, Initials COLLATE NAMES, EdID"_s,
        listed->params, [&candidates, &rowOf](const db::RowReader& row) {
            // A post level that does not convert is passed on as 0. An educator whose level has no
            // sheet shape is left out before any score is read.
            const std::optional<ScoreSheetShape> shape = ScoreSheetFor(educator::PostLevelOf(row.value(6)).value_or(0));
            if (!shape)
                return;
            Candidate& candidate = candidates.emplace_back();
            // The count is capped at SummativeStandards, so a standard that passes the check below
            // always indexes inside the scores array.
            candidate.standardCount = std::min(shape->standardCount, SummativeStandards);
            SummativeEducator& educator = candidate.educator;
            educator.edId = row.integer(0);
            educator.name = row.text(1) + u", "_s + row.text(2);
            educator.persalNumber = row.text(3);
            educator.post = row.text(4);
            educator.appointment = AppointmentOf(row.text(5));
            educator.postLevel = row.text(6);
            // Indices are stored rather than pointers, because later emplace_back calls may move
            // the vector's elements.
            rowOf.insert(educator.edId, candidates.size() - 1);
        });
    // The DataYear placeholder comes first in the score query's text, so dataYear leads the
    // parameters. The listing's own parameters follow in their order.
    db::Params params{dataYear};
    params.insert(params.end(), listed->params.begin(), listed->params.end());
    connection.queryRows(
        u"SELECT f.EdID, f.StandardID, f.FinalScore FROM Telvo_Educator_FinalScore f "
        "WHERE f.DataYear = ? AND f.EdID IN (SELECT EdID FROM Educators WHERE "_s +
            listed->sql + u") ORDER BY f.EdID, f.StandardID, f.FinalScore"_s,
        params, [&candidates, &rowOf](const db::RowReader& row) {
            const auto found = rowOf.constFind(row.integer(0));
            // Scores of educators dropped by the first query, and rows without a standard, are
            // skipped.
            if (found == rowOf.constEnd() || row.isNull(1))
                return;
            Candidate& candidate = candidates[*found];
            const qint64 standard = row.value(1).toLongLong();
            // A score of a standard the post level does not have would fall
            // into another column; it is left out, and alone it makes no row.
            if (standard < 1 || standard > candidate.standardCount)
                return;
            candidate.scored = true;
            // Scores come lowest first: the highest of a standard stays.
            candidate.educator.scores[static_cast<std::size_t>(standard - 1)] = row.text(2);
        });
    std::vector<SummativeEducator> educators;
    // Walking the candidates keeps the first query's order. Educators with no usable score are
    // dropped here.
    for (Candidate& candidate : candidates)
        if (candidate.scored)
            educators.push_back(std::move(candidate.educator));
    return educators;
}

AppointmentCounts CountAppointments(const std::vector<SummativeEducator>& educators)
{
    AppointmentCounts counts;
    for (const SummativeEducator& educator : educators) {
        // Educators with no recognised appointment are counted nowhere. The three counts can
        // therefore sum to less than the number of educators.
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
