/*
 * Reads an educator's name, ID number and post level for row 1 of the sheets, and picks the
 * standard family and number that the work plan reads its rows from. Post level decides the
 * choice. Below 2 there are no standards. Level 2 maps any shown standard to stored standard 6 of
 * the post level 1 to 2 family, and higher levels use the shown number in the 3 to 5 family. A
 * missing educator or bad post level comes back as a refusal message, while database errors throw.
 */
#include "appraisal/workplan/WorkplanEducator.h"

#include "appraisal/educator/PostLevel.h"
#include "appraisal/standards/PostLevelStandards.h"
#include "appraisal/educator/EducatorRecord.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace workplan {
namespace {
const QString NoEducator = u"Error Loading Selected Educator"_s;
const QString InvalidPostLevel = u"Invalid PostLevel for Educator."_s;
const QString MissingDescriptors =
    u"Error Loading Performance Activities, Kindly advise the Educator to select descriptors  she/he is to be "
    u"evaluated on for this Performnce Standard"_s;
}  // namespace

int StandardCountOf(int postLevel)
{
    // Level 1 or below gives 0, level 2 gives 1, and any level above 2 gives 7.
    if (postLevel <= 1)
        return 0;
    return postLevel == 2 ? 1 : 7;
}

// Post level 2 always reads stored standard 6, whatever standard is shown.
int StoredStandardOf(int postLevel, int shownStandard) { return postLevel == 2 ? 6 : shownStandard; }

PlanHeaderResult ReadPlanHeader(const db::Connection& connection, qint64 educatorId)
{
    const std::optional<educator::EducatorRecord> educator = educator::ReadEducatorRecord(connection, educatorId);
    if (!educator)
        return {std::nullopt, NoEducator};
    const std::optional<int> postLevel = educator::PostLevelOf(educator->postLevel);
    if (!postLevel)
        return {std::nullopt, InvalidPostLevel};
    PlanHeader header;
    // The name and ID number carry a leading space, as written to the sheet.
    header.name = u" "_s + educator->name();
    header.idNumber = u" "_s + educator->idNumber;
    header.postLevel = *postLevel;
    header.standardCount = StandardCountOf(*postLevel);
    return {header, QString()};
}

WorkplanPostLevel ReadWorkplanPostLevel(const db::Connection& connection, qint64 educatorId)
{
    const db::Recordset educator = connection.query(u"SELECT PostLevel FROM Educators WHERE EdID = ?"_s, {educatorId});
    if (educator.eof())
        return {std::nullopt, NoEducator};
    const std::optional<int> postLevel = educator::PostLevelOf(educator.field(0));
    // Levels below 2 are refused here, while ReadPlanHeader accepts level 1 with a count of 0.
    if (!postLevel || *postLevel < 2)
        return {std::nullopt, InvalidPostLevel};
    return {postLevel, QString()};
}

standards::StandardRowsResult ReadWorkplanRows(const db::Connection& connection, qint64 educatorId, int postLevel,
                                             int shownStandard)
{
    standards::StandardRowsRequest request;
    request.family =
        postLevel == 2 ? standards::StandardFamily::PostLevels1to2 : standards::StandardFamily::PostLevels3to5;
    request.educatorId = educatorId;
    request.standard = StoredStandardOf(postLevel, shownStandard);
    request.missingDescriptorsMessage = MissingDescriptors;
    // Rows under the heading "Classroom teaching" are left out of the work plan.
    request.skipsClassroomTeaching = true;
    return standards::ReadFamilyStandardRows(connection, request);
}

}  // namespace workplan
