/*
 * Reads one standard's rows for an educator. The educator's post level picks the standards family,
 * and the family reader then loads the rows, passing on the variant's message for missing
 * descriptors. A missing educator or an unknown post level returns no sheet, with a refusal text
 * for the user.
 */
#include "appraisal/scoring/AppraisalStandardRows.h"

#include "appraisal/standards/PostLevelStandards.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace scoring {

standards::StandardRowsResult ReadStandardRows(const db::Connection& connection, const AppraisalVariant& variant,
                                               qint64 educatorId, int standard)
{
    const db::Recordset educator = connection.query(u"SELECT PostLevel FROM Educators WHERE EdID = ?"_s, {educatorId});
    if (educator.eof())
        return {std::nullopt, u"Error Loading Selected Educator"_s};
    const std::optional<standards::PostLevelStandards> postLevel = standards::ReadPostLevelStandards(educator.field(0));
    if (!postLevel)
        return {std::nullopt, u"Invalid PostLevel for Educator."_s};
    return standards::ReadFamilyStandardRows(
        connection, {postLevel->family, educatorId, standard, variant.missingDescriptorsMessage});
}

}  // namespace scoring
