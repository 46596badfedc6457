/*
 * Builds the SQL condition that limits the list of possible appraisers. AppraiserPostLevelRule
 * turns the educator's two designations into the post levels allowed. AppraiserCandidates reads
 * those designations, leaves out the educator and adds an IN or NOT IN test with one placeholder
 * and parameter per level.
 */
#include "appraisal/register/AppraiserCandidates.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

using namespace Qt::StringLiterals;

namespace appraisal {

PostLevelRule AppraiserPostLevelRule(const QString& actual, const QString& acting)
{
    using Kind = PostLevelRule::Kind;
    // A match on either designation is enough, and the checks run from HOD down, so an actual HOD
    // who is acting Principal gets the HOD rule.
    const auto either = [&](const QString& designation) { return actual == designation || acting == designation; };
    if (either(u"HOD"_s))
        return {Kind::OneOf, {u"03"_s, u"04"_s, u"05"_s}};
    if (either(u"Deputy Principal"_s))
        return {Kind::OneOf, {u"04"_s, u"05"_s}};
    // Post levels are stored as "01" to "05": nobody holds "0", so a
    // principal is offered nobody.
    if (either(u"Principal"_s))
        return {Kind::OneOf, {u"0"_s}};
    // Only the actual designation counts here: an educator who is only acting as Educator, and
    // matches nothing above, gets the empty Any rule.
    if (actual == u"Educator"_s)
        return {Kind::AllBut, {u"01"_s}};
    return {};
}

chooser::SqlCondition AppraiserCandidates(const db::Connection& connection, qint64 edId)
{
    db::Recordset rs = connection.query(u"SELECT Actual, Acting FROM Educators WHERE EdID = ?"_s, {edId});
    // With no row for the edId, nothing is returned; the function throws instead.
    if (rs.eof())
        throw db::DbError(db::ErrorNumber::NoCurrentRecord,
                          u"Either BOF or EOF is True, or the current record has been deleted."_s);

    // Nobody appraises themself.
    chooser::SqlCondition condition{u"p.EdID <> ?"_s, {edId}};
    const PostLevelRule rule = AppraiserPostLevelRule(rs.text(u"Actual"_s), rs.text(u"Acting"_s));
    if (rule.kind == PostLevelRule::Kind::Any)
        return condition;
    QStringList marks;
    for (const QString& level : rule.levels) {
        marks << u"?"_s;
        condition.params.push_back(level);
    }
    // For an HOD the text becomes " AND p.PostLevel IN (?, ?, ?)", with the parameters edId, "03",
    // "04" and "05"; for an Educator it becomes " NOT IN (?)", with "01".
    const QString test = rule.kind == PostLevelRule::Kind::OneOf ? u" IN ("_s : u" NOT IN ("_s;
    condition.sql += u" AND p.PostLevel"_s + test + marks.join(u", "_s) + u")"_s;
    return condition;
}

}  // namespace appraisal
