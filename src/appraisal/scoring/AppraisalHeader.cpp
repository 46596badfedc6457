/*
 * Builds what row 1 of an appraisal sheet needs. It reads the educator's record and checks that
 * its post level maps to a standards set, then assembles the name, ID number, post level text,
 * standard count and the appraisers to notify. A missing educator or an unknown post level gives
 * no header and a refusal text for the user; database errors are not caught here.
 */
#include "appraisal/scoring/AppraisalHeader.h"

#include "appraisal/standards/PostLevelStandards.h"
#include "appraisal/educator/EducatorRecord.h"
#include "common/TextPreparation.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace scoring {

AppraisalHeaderResult ReadAppraisalHeader(const db::Connection& connection, const AppraisalVariant& variant,
                                        qint64 educatorId, qint64 dataYear)
{
    const std::optional<educator::EducatorRecord> educator = educator::ReadEducatorRecord(connection, educatorId);
    if (!educator)
        return {std::nullopt, u"Error Loading Selected Educator"_s};
    const std::optional<standards::PostLevelStandards> postLevel =
        standards::ReadPostLevelStandards(educator->postLevel);
    if (!postLevel)
        return {std::nullopt, u"Invalid PostLevel for Educator."_s};

    AppraisalHeader header;
    // headerValuePrefix is empty for the development variant and one blank for the self variant.
    header.name = variant.headerValuePrefix + educator->name();
    header.idNumber = variant.headerValuePrefix + educator->idNumber;
    header.postLevel = educator->postLevelText();
    header.standardCount = postLevel->standardCount;

    // Appraisers without an educator row, archived ones and those without an
    // address are not notified.
    db::Recordset appraisers = connection.query(
        u"SELECT e.SName, e.FName, e.EmailAddress FROM Telvo_Educator_Appraiser AS a "
        u"INNER JOIN Educators AS e ON a.Appraiser_Member = e.EdID "
        u"WHERE a.DataYear = ? AND a.EdID = ? AND e.Status = 'C' AND e.EmailAddress <> '' "
        u"ORDER BY e.SName COLLATE NAMES, e.FName COLLATE NAMES"_s,
        {dataYear, educatorId});
    // The query already sorts by surname and first name, so the list keeps that order. For
    // example, SName "Dube" and FName "Ann" become "DUBE, Ann". An address of blanks only passes
    // the query's <> '' test but ends up empty after trimming.
    for (; !appraisers.eof(); appraisers.moveNext()) {
        header.appraisers.push_back({appraisers.text(u"SName"_s).toUpper() + u", "_s + appraisers.text(u"FName"_s),
                                     TrimBlanks(appraisers.text(u"EmailAddress"_s))});
    }
    return {std::move(header), QString()};
}

}  // namespace scoring
