/*
 * Reads what the score summary shows of one educator: the stored row reduced to name, persal, post
 * level and principal flag; the subjects the educator is qualified in; and the year's annual
 * appraiser scores. ReadSummaryEducator comes first because its result feeds StandardsLimit and
 * chooses the reference table that ReadSummaryScores ranks against. The two text helpers turn the
 * subjects text between one comma-joined line and CR LF separated lines.
 */
#include "appraisal/devneeds/EducatorScoreSummary.h"

#include "appraisal/devneeds/NeedRecords.h"
#include "appraisal/standards/PostLevelStandards.h"
#include "appraisal/educator/EducatorRecord.h"
#include "common/TextPreparation.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace devneeds {
namespace {

// Post titles come from the host's own data entry, so letter case and
// surrounding blanks may vary.
bool isPrincipal(const QString& title)
{
    // Trimming first and comparing without case lets " PRINCIPAL " match as well.
    return TrimBlanks(title).compare(u"Principal"_s, Qt::CaseInsensitive) == 0;
}

// The separator SubjectsOnePerLine puts between subjects when it writes them one per line.
const QString LineBreak = u"\r\n"_s;

}  // namespace

std::optional<SummaryEducator> ReadSummaryEducator(const db::Connection& connection, qint64 educatorId)
{
    const std::optional<educator::EducatorRecord> row = educator::ReadEducatorRecord(connection, educatorId);
    if (!row)
        return std::nullopt;
    SummaryEducator educator;
    educator.name = row->name();
    educator.persal = row->persalNumber;
    educator.postLevel = row->postLevelText();
    const std::optional<standards::PostLevelStandards> level = standards::ReadPostLevelStandards(row->postLevel);
    // A post level with no standards entry reads 0, which falls to the default limit of 7 and to
    // the reference table of post levels 3 to 5.
    educator.level = level ? level->level : 0;
    // Either the actual or the acting post is enough to count as principal.
    educator.principal = isPrincipal(row->actualPost) || isPrincipal(row->actingPost);
    return educator;
}

int StandardsLimit(const SummaryEducator& educator)
{
    // A principal gets 7 whatever the post level.
    if (educator.principal)
        return 7;
    switch (educator.level) {
    case 1:
        return 5;
    case 2:
        return 6;
    default:
        return 7;
    }
}

QStringList ReadQualifiedSubjects(const db::Connection& connection, qint64 educatorId)
{
    db::Recordset rs = connection.query(u"SELECT s.Name FROM SubjectSpecialisation AS q "
                                        u"INNER JOIN Subjects AS s ON q.Subjectid = s.Id "
                                        u"WHERE q.Educatorid = ? AND q.TrainingYears > 0 "
                                        u"ORDER BY s.Name COLLATE NAMES"_s,
                                        {educatorId});
    QStringList names;
    for (; !rs.eof(); rs.moveNext())
        names << rs.text(u"Name"_s);
    return names;
}

std::vector<SummaryScore> ReadSummaryScores(const db::Connection& connection, const SummaryEducator& educator,
                                            qint64 educatorId, qint64 dataYear)
{
    // The table name comes from CriteriaTableFor rather than from the data, so it can be formatted
    // into the SQL text with arg.
    const QString items = CriteriaTableFor(educator.level);
    // The rank counts the standard's reference items up to the scored one,
    // so that items numbered with gaps still take consecutive columns.
    db::Recordset rs = connection.query(
        u"SELECT DISTINCT a.StandardID, a.CriteriaID, a.AnnualAppraiser, "
        u"(SELECT COUNT(*) FROM %1 AS r WHERE r.StandardID = a.StandardID AND r.CriteriaID <= a.CriteriaID) "
        u"AS ItemRank "
        u"FROM Telvo_Educator_Appraisal AS a "
        u"WHERE a.DataYear = ? AND a.EdID = ? AND a.StandardID <= ? AND a.AnnualAppraiser > 0 "
        u"AND EXISTS (SELECT 1 FROM %1 AS i WHERE i.StandardID = a.StandardID AND i.CriteriaID = a.CriteriaID) "
        u"ORDER BY a.StandardID, a.CriteriaID"_s.arg(items),
        {dataYear, educatorId, StandardsLimit(educator)});
    std::vector<SummaryScore> scores;
    for (; !rs.eof(); rs.moveNext())
        scores.push_back({static_cast<int>(rs.field(0).toLongLong()), rs.field(1).toLongLong(),
                          static_cast<int>(rs.field(3).toLongLong()), rs.field(2).toLongLong()});
    return scores;
}

QString JoinSubjects(const QStringList& names, const QString& spacer) { return names.join(u", "_s + spacer); }

QString SubjectsOnePerLine(const QString& text, const QString& spacer, bool perLine)
{
    QString result = text;
    const QString separator = u", "_s + spacer;
    // With an empty spacer the separator is ", ": "Maths, English" becomes "Maths\r\nEnglish", and
    // the false branch turns it back.
    return perLine ? result.replace(separator, LineBreak) : result.replace(LineBreak, separator);
}

}  // namespace devneeds
