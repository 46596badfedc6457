/*
 * Reads the rows a standard's sheet shows, from one of two families of reference tables. tablesOf
 * picks the family's standards and headings tables. ReadStandardTitle builds the title and the
 * one-line levels of performance. ReadFamilyStandardRows walks the headings in key order and reads
 * each heading's items through readItems: every reference item for post levels 1 and 2, or the
 * educator's "Yes" choices otherwise. A missing standard, no headings, or a chosen heading with no
 * items returns a refusal message instead of a sheet.
 */
#include "appraisal/standards/StandardRows.h"

#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace standards {
namespace {

struct FamilyTables {
    QString standards;
    QString headings;
};

FamilyTables tablesOf(StandardFamily family)
{
    if (family == StandardFamily::PostLevels1to2)
        return {u"Telvo_PerformanceStandards"_s, u"Telvo_CriteriaPL1to2"_s};
    return {u"Telvo_PerformanceStandardsPL3to4"_s, u"Telvo_Criterias"_s};
}

// educatorId is bound only in the chosen-descriptor query; the first family reads items by
// standard and heading alone.
db::Recordset readItems(const db::Connection& connection, StandardFamily family, qint64 educatorId, int standard,
                        qint64 heading)
{
    if (family == StandardFamily::PostLevels1to2) {
        return connection.query(u"SELECT CriteriaID, CriteriaLetter, Activity FROM Telvo_PerformanceCriterias "
                                u"WHERE StandardID = ? AND CriteriaNo = ? ORDER BY CriteriaLetter"_s,
                                {standard, heading});
    }
    // A choice of any year counts, once; ordered by key so that the rows keep
    // one order from load to load.
    return connection.query(
        u"SELECT DISTINCT c.CriteriaID, c.CriteriaLetter, c.Activity "
        u"FROM (Telvo_Educator_Desc AS d INNER JOIN Educators AS e ON d.EdID = e.EdID) "
        u"INNER JOIN Telvo_PerformanceCriteriasPL3to4 AS c ON d.CriteriaID = c.CriteriaID AND d.StandardID = c.StandardID "
        u"WHERE d.EdID = ? AND d.StandardID = ? AND c.CriteriaNo = ? AND d.Status = 'Yes' ORDER BY c.CriteriaID"_s,
        {educatorId, standard, heading});
}

StandardRowsResult refuse(const QString& message) { return {std::nullopt, message}; }

}  // namespace

QString LevelsOnOneLine(const QString& text)
{
    QString line = text;
    // CR LF pairs are replaced first, so "A\r\nB\nC" becomes "A, B, C" rather than keeping a stray
    // CR.
    line.replace(u"\r\n"_s, u", "_s);
    line.replace(u"\n"_s, u", "_s);
    return line;
}

std::optional<StandardTitle> ReadStandardTitle(const db::Connection& connection, StandardFamily family, int standard)
{
    const db::Recordset standardRow = connection.query(
        u"SELECT StandardID, Standard, LevelsOfPerformance FROM %1 WHERE StandardID = ? ORDER BY StandardID"_s.arg(
            tablesOf(family).standards),
        {standard});
    if (standardRow.eof())
        return std::nullopt;
    // The ID stays as stored and the name is upper-cased, so standard 2 named "Planning" gives
    // "Performance Standard 2: PLANNING".
    return StandardTitle{u"Performance Standard "_s + standardRow.text(u"StandardID"_s) + u": "_s +
                             standardRow.text(u"Standard"_s).toUpper(),
                         LevelsOnOneLine(standardRow.text(u"LevelsOfPerformance"_s))};
}

StandardRowsResult ReadFamilyStandardRows(const db::Connection& connection, const StandardRowsRequest& request)
{
    const FamilyTables tables = tablesOf(request.family);
    const std::optional<StandardTitle> title = ReadStandardTitle(connection, request.family, request.standard);
    if (!title)
        return refuse(u"Error Loading Performance Standards"_s);
    StandardSheet sheet;
    sheet.title = title->title;
    sheet.levelsOfPerformance = title->levelsOfPerformance;

    db::Recordset headings = connection.query(
        u"SELECT CriteriaID, Criteria FROM %1 WHERE StandardID = ? ORDER BY CriteriaID"_s.arg(tables.headings),
        {request.standard});
    if (headings.eof())
        return refuse(u"Error Loading Performance Criterias"_s);
    const bool chosen = request.family == StandardFamily::PostLevels3to5;
    QStringList headingList;
    for (; !headings.eof(); headings.moveNext()) {
        const qint64 headingId = headings.field(u"CriteriaID"_s).toLongLong();
        HeadingBlock block;
        block.heading = u"("_s + headings.text(u"CriteriaID"_s) + u") "_s + headings.text(u"Criteria"_s);
        // The heading joins the list before the skip, so a skipped "Classroom teaching" is still
        // listed but gets no block.
        headingList << block.heading;
        if (chosen && request.skipsClassroomTeaching && headings.text(u"Criteria"_s) == u"Classroom teaching"_s)
            continue;
        db::Recordset items = readItems(connection, request.family, request.educatorId, request.standard, headingId);
        // An empty heading refuses the whole standard only for chosen descriptors. For post levels
        // 1 and 2 it gives a block with no items.
        if (items.eof() && chosen)
            return refuse(request.missingDescriptorsMessage);
        for (; !items.eof(); items.moveNext()) {
            const QString letter = items.text(u"CriteriaLetter"_s);
            block.items.push_back({items.field(u"CriteriaID"_s).toLongLong(),
                                   u"("_s + letter + u")"_s + items.text(u"Activity"_s), letter});
        }
        sheet.blocks.push_back(std::move(block));
    }
    sheet.headingList = headingList.join(u", "_s);
    // An empty refusal string marks success.
    return {std::move(sheet), QString()};
}

}  // namespace standards
