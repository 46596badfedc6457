/*
 * Reads both kinds of need records and builds their block headings. Each reader combines, with
 * UNION, the year's proposals (low appraisal scores, or low confidence in a subject taught) with
 * the year's stored needs. It sorts them by key and then by the Stored flag, so a proposal comes
 * directly before a stored need of the same key, which is the order MergeNeeds relies on.
 * NeedsOwner supplies the year as a number for the needs and appraisal tables and as trimmed text
 * for the subjects-taught table.
 */
#include "appraisal/devneeds/NeedRecords.h"

#include "common/LeadingNumber.h"
#include "common/TextPreparation.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace devneeds {
namespace {

// Pads to at least two digits: 3 gives "03" and 12 stays "12"; longer numbers are not cut.
QString twoDigits(qint64 number) { return u"%1"_s.arg(number, 2, 10, QLatin1Char('0')); }

// The fields of a read row from the first text field on, as texts (Null
// reads empty).
QStringList textsFrom(const std::vector<db::Value>& row, std::size_t first)
{
    QStringList texts;
    for (std::size_t i = first; i < row.size(); ++i)
        texts << (row[i].isNull() ? QString() : row[i].toString());
    return texts;
}

}  // namespace

// The year as a number is the leading number of the stored text, run through LeadingNumber.
qint64 NeedsOwner::yearNumber() const { return LeadingNumber(dataYear); }

QString NeedsOwner::yearText() const { return TrimBlanks(dataYear); }

QString CriteriaTableFor(int postLevel)
{
    // Only 1 and 2 choose the first table; 0 and every other value choose the table for 3 to 5.
    return postLevel == 1 || postLevel == 2 ? u"Telvo_PerformanceCriterias"_s : u"Telvo_PerformanceCriteriasPL3to4"_s;
}

QString ItemCaption(qint64 standardId, qint64 criteriaId, const QString& letter, const QString& criteria)
{
    const QString trimmedLetter = TrimBlanks(letter);
    // For example, standard 3, item 2 and letter " b " give "PS03.b: " plus the item text; a blank
    // letter gives "PS03.02: ".
    return u"PS"_s + twoDigits(standardId) + u"."_s + (trimmedLetter.isEmpty() ? twoDigits(criteriaId) : trimmedLetter) +
           u": "_s + criteria;
}

QString SubjectCaption(bool valid, const QString& subject, const QString& grade)
{
    if (!valid)
        return u" <Invalid Subject>"_s;
    // A blank grade leaves the subject name alone, with no dash.
    return TrimBlanks(grade).isEmpty() ? subject : subject + u"   -   "_s + grade;
}

std::vector<NeedRecord> ReadItemNeedRecords(const db::Connection& connection, const NeedsOwner& owner, int postLevel)
{
    // The reference table's name comes from code, never from the data.
    const QString criteria = CriteriaTableFor(postLevel);
    // ?1 and ?2 are reused in both branches. UNION drops repeated proposal rows. COALESCE turns a
    // missing key into 0, and ORDER BY 1, 2, 3 puts Stored 0 before 1 within a key. The LEFT JOIN
    // keeps stored needs whose item is no longer in the reference table.
    const db::Recordset rs = connection.query(
        uR"(SELECT a.StandardID, a.CriteriaID, 0 AS Stored, c.CriteriaLetter, c.Criteria,
                   '' AS Action, '' AS Responsibility, '' AS Timeframe, '' AS Remarks
              FROM Telvo_Educator_Appraisal AS a
              JOIN %1 AS c ON c.StandardID = a.StandardID AND c.CriteriaID = a.CriteriaID
             WHERE a.DataYear = ?1 AND a.EdID = ?2 AND a.AnnualAppraiser IN (1, 2)
            UNION
            SELECT COALESCE(d.StandardID, 0), COALESCE(d.CriteriaID, 0), 1, c.CriteriaLetter, c.Criteria,
                   d.Action, d.Responsibility, d.Timeframe, d.Remarks
              FROM Telvo_Educator_DevNeeds AS d
              LEFT JOIN %1 AS c ON c.StandardID = d.StandardID AND c.CriteriaID = d.CriteriaID
             WHERE d.DataYear = ?1 AND d.EdID = ?2
            ORDER BY 1, 2, 3)"_s.arg(criteria),
        {owner.yearNumber(), owner.educatorId});
    std::vector<NeedRecord> records;
    records.reserve(rs.rows().size());
    for (const std::vector<db::Value>& row : rs.rows()) {
        const qint64 standardId = row[0].toLongLong();
        const qint64 criteriaId = row[1].toLongLong();
        // Column 2 is the Stored flag, column 3 onward the letter and item text, and column 5
        // onward the four typed texts.
        records.push_back({standardId, criteriaId, row[2].toLongLong() != 0,
                           ItemCaption(standardId, criteriaId, row[3].toString(), row[4].toString()),
                           textsFrom(row, 5)});
    }
    return records;
}

std::vector<NeedRecord> ReadSubjectNeedRecords(const db::Connection& connection, const NeedsOwner& owner)
{
    // Any number below 3 is low confidence, 0 and below too; a confidence
    // left blank was never given and proposes nothing.
    //
    // A stored need names its subject by the keys it was saved under: the
    // official subject, and of the school subjects linked to it the one its
    // local key names, or else the first.
    const db::Recordset rs = connection.query(
        uR"(SELECT COALESCE(o.SubjLocalID, 0), COALESCE(o.SubjID, 0), 0 AS Stored,
                   o.SubjID IS NOT NULL AND s.Id IS NOT NULL, s.Name, g.Name,
                   '' AS Topic, '' AS Action, '' AS Responsibility, '' AS Timeframe, '' AS Remarks
              FROM EducatorSubjectsTaught AS t
              LEFT JOIN Subjects AS s ON s.Id = t.SubjectId
              LEFT JOIN SubjectsOfficial AS o ON o.SubjID = s.OfficialSubjectID
              LEFT JOIN SchoolGrades AS g ON g.ID = s.SubjectGrade
             WHERE t.EducatorId = ?1 AND TRIM(t.DataYear) = ?2 COLLATE NOCASE
               AND typeof(t.ConfidenceLevel) IN ('integer', 'real') AND t.ConfidenceLevel < 3
            UNION
            SELECT COALESCE(d.SubjLocalID, 0), COALESCE(d.SubjOfficialID, 0), 1,
                   o.SubjID IS NOT NULL AND s.Id IS NOT NULL, s.Name, g.Name,
                   d.Topic, d.Action, d.Responsibility, d.Timeframe, d.Remarks
              FROM Telvo_Educator_DevNeeds_Subjects AS d
              LEFT JOIN SubjectsOfficial AS o ON o.SubjID = d.SubjOfficialID
              LEFT JOIN Subjects AS s ON s.Id = COALESCE(
                   (SELECT Id FROM Subjects WHERE Id = d.SubjLocalID AND OfficialSubjectID = d.SubjOfficialID),
                   (SELECT MIN(Id) FROM Subjects WHERE OfficialSubjectID = d.SubjOfficialID))
              LEFT JOIN SchoolGrades AS g ON g.ID = s.SubjectGrade
             WHERE d.EdID = ?1 AND d.DataYear = ?3
            ORDER BY 1, 2, 3)"_s,
        {owner.educatorId, owner.yearText(), owner.yearNumber()});
    std::vector<NeedRecord> records;
    records.reserve(rs.rows().size());
    for (const std::vector<db::Value>& row : rs.rows()) {
        records.push_back({row[0].toLongLong(), row[1].toLongLong(), row[2].toLongLong() != 0,
                           SubjectCaption(row[3].toLongLong() != 0, row[4].toString(), row[5].toString()),
                           textsFrom(row, 6)});
    }
    return records;
}

}  // namespace devneeds
