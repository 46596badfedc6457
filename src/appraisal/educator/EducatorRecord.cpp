/*
 * Reads one educator's Educators row by EdID into an EducatorRecord and builds the record's name
 * and post-level texts from its fields.
 */
#include "appraisal/educator/EducatorRecord.h"

#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace educator {

QString EducatorRecord::name() const { return surname + u" "_s + initials; }

QString EducatorRecord::postLevelText() const { return postLevel.isNull() ? QString() : postLevel.toString(); }

std::optional<EducatorRecord> ReadEducatorRecord(const db::Connection& connection, qint64 educatorId)
{
    const db::Recordset rs = connection.query(
        u"SELECT SName, Initials, IDNumber, PersalNumber, PostLevel, Actual, Acting FROM Educators WHERE EdID = ?"_s,
        {educatorId});
    // When no row has that EdID, the result is empty rather than a record of blanks.
    if (rs.eof())
        return std::nullopt;
    // Values must follow the struct's member order, since the record is aggregate-initialised;
    // PostLevel stays a db::Value so that Null is kept.
    return EducatorRecord{rs.text(u"SName"_s),        rs.text(u"Initials"_s),   rs.text(u"IDNumber"_s),
                       rs.text(u"PersalNumber"_s), rs.field(u"PostLevel"_s), rs.text(u"Actual"_s),
                       rs.text(u"Acting"_s)};
}

}  // namespace educator
