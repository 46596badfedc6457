/*
 * Reads and writes one standard's scores for one educator and data year, and moves them between
 * stored rows and the sheet's item rows. Reading runs ReadSavedScores, then PlaceSavedScores,
 * which lines the rows up with the sheet and spreads each heading block's comments over the block.
 * Saving runs StandardWrites, which is built on StandardSlices so that the slices and the rows
 * written into them share one order. The variant picks the score table and its two score columns,
 * whether comments are cleaned and whether a final score row is kept too.
 */
#include "appraisal/scoring/SavedScores.h"

#include "appraisal/scoring/ScoreRules.h"
#include "common/TextPreparation.h"
#include "platform/db/Connection.h"

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace scoring {
namespace {

// The comment of a block: the first one not blank, in ascending key.
QString blockComment(const std::vector<const SavedScore*>& rows, QString SavedScore::*comment)
{
    // Blank is judged on the trimmed text, but the comment is returned as stored; when no row has
    // a non-blank comment the result is the empty string.
    for (const SavedScore* row : rows)
        if (!TrimBlanks(row->*comment).isEmpty())
            return row->*comment;
    return QString();
}

}  // namespace

std::vector<SavedScore> ReadSavedScores(const db::Connection& connection, const AppraisalVariant& variant,
                                        const StandardSlice& slice)
{
    // The variant's score columns are aliased MidYear and Annual, so the field names read below
    // hold for every variant.
    db::Recordset rs = connection.query(
        u"SELECT CriteriaID, %1 AS MidYear, %2 AS Annual, MidYearComments, AnnualComments FROM %3 "
        u"WHERE DataYear = ? AND EdID = ? AND StandardID = ? ORDER BY CriteriaID"_s.arg(
            variant.midYearColumn, variant.annualColumn, variant.scoreTable),
        {slice.dataYear, slice.educatorId, slice.standard});
    std::vector<SavedScore> saved;
    for (; !rs.eof(); rs.moveNext()) {
        // Scores stay db::Value so that a Null reaches ShownScore as such; comments are read as
        // text.
        saved.push_back({rs.field(u"CriteriaID"_s).toLongLong(), rs.field(u"MidYear"_s), rs.field(u"Annual"_s),
                         rs.text(u"MidYearComments"_s), rs.text(u"AnnualComments"_s)});
    }
    return saved;
}

std::vector<ItemEntries> PlaceSavedScores(const standards::StandardSheet& sheet, const std::vector<SavedScore>& saved)
{
    std::map<qint64, const SavedScore*> byKey;
    // emplace leaves an existing key alone, so of rows with equal keys only the one read first is
    // placed.
    for (const SavedScore& row : saved)
        byKey.emplace(row.criteriaId, &row);  // the first of equal keys

    std::vector<ItemEntries> entries;
    for (const standards::HeadingBlock& block : sheet.blocks) {
        std::vector<const SavedScore*> blockRows;
        for (const standards::RatedItem& item : block.items) {
            const auto found = byKey.find(item.criteriaId);
            ItemEntries entry;
            if (found != byKey.end()) {
                entry.midYear = ShownScore(found->second->midYear);
                entry.annual = ShownScore(found->second->annual);
                // Only rows that match a shown item take part in the block's comment, so a stored
                // row of a hidden item cannot supply it.
                blockRows.push_back(found->second);
            }
            entries.push_back(entry);
        }
        // The sheet's items need not stand in ascending key, so the matched rows are sorted to let
        // blockComment take the lowest key first.
        std::sort(blockRows.begin(), blockRows.end(),
                  [](const SavedScore* a, const SavedScore* b) { return a->criteriaId < b->criteriaId; });
        const QString midYearComment = blockComment(blockRows, &SavedScore::midYearComment);
        const QString annualComment = blockComment(blockRows, &SavedScore::annualComment);
        // One entry is pushed per item, so the block's entries are the last block.items.size()
        // ones: after a 3-item block that brings the count to 7, the loop covers indexes 4 to 6.
        // An empty block changes nothing.
        for (std::size_t i = entries.size() - block.items.size(); i < entries.size(); ++i) {
            entries[i].midYearComment = midYearComment;
            entries[i].annualComment = annualComment;
        }
    }
    return entries;
}

QStringList ScoreRowColumns(const AppraisalVariant& variant)
{
    return {u"CriteriaID"_s,    variant.midYearColumn,   variant.annualColumn,
            u"DateCompleted"_s, u"MidYearComments"_s, u"AnnualComments"_s};
}

std::vector<db::Params> ScoreRowsToStore(const AppraisalVariant& variant, const std::vector<qint64>& keys,
                                         const std::vector<ItemEntries>& entries, const QDate& today)
{
    // Day and month with two digits each, then the four-digit year, all separated by slashes.
    const QString date = today.toString(u"dd/MM/yyyy"_s);
    // cleansComments decides only whether CleanString runs first; every comment goes through
    // SqlQuote either way.
    auto comment = [&variant](const QString& text) {
        return SqlQuote(variant.cleansComments ? CleanString(text) : text);
    };
    std::vector<db::Params> rows;
    // Rows stop at the shorter of keys and entries, so a surplus on either side is not stored.
    for (std::size_t i = 0; i < keys.size() && i < entries.size(); ++i) {
        const ItemEntries& entry = entries[i];
        rows.push_back({keys[i], StoredScore(entry.midYear), StoredScore(entry.annual), date,
                        comment(entry.midYearComment), comment(entry.annualComment)});
    }
    return rows;
}

QStringList FinalScoreColumns() { return {u"FinalScore"_s, u"MidYearComments"_s, u"AnnualComments"_s}; }

db::Params FinalScoreToStore(const std::vector<ItemEntries>& entries)
{
    std::vector<QString> annual;
    for (const ItemEntries& entry : entries)
        annual.push_back(entry.annual);
    // With no entries the total is 0 and both comments come from a default, empty ItemEntries.
    const ItemEntries last = entries.empty() ? ItemEntries{} : entries.back();
    return {TotalOfScores(annual), SqlQuote(last.midYearComment), SqlQuote(last.annualComment)};
}

std::vector<SliceKey> StandardSlices(const AppraisalVariant& variant, const StandardSlice& slice)
{
    // The same three key columns and values pick the rows in the score table and in the final
    // score table.
    const std::vector<std::pair<QString, db::Value>> match{
        {u"DataYear"_s, slice.dataYear}, {u"EdID"_s, slice.educatorId}, {u"StandardID"_s, slice.standard}};
    std::vector<SliceKey> slices{{variant.scoreTable, match}};
    // slices[0] is always the score table and slices[1] exists only with writesFinalScore;
    // StandardWrites indexes them in this order.
    if (variant.writesFinalScore)
        slices.push_back({u"Telvo_Educator_FinalScore"_s, match});
    return slices;
}

std::vector<SliceRows> StandardWrites(const AppraisalVariant& variant, const StandardSlice& slice,
                                      const std::vector<qint64>& keys, const std::vector<ItemEntries>& entries,
                                      const QDate& today)
{
    const std::vector<SliceKey> slices = StandardSlices(variant, slice);
    // Each write pairs a slice with its columns and rows; the score slice gets one row per item,
    // the final score slice a single row.
    std::vector<SliceRows> writes{{slices[0], ScoreRowColumns(variant), ScoreRowsToStore(variant, keys, entries, today)}};
    if (variant.writesFinalScore)
        writes.push_back({slices[1], FinalScoreColumns(), {FinalScoreToStore(entries)}});
    return writes;
}

std::vector<StandardFinalScore> ReadFinalScores(const db::Connection& connection, qint64 dataYear,
                                                qint64 educatorId)
{
    db::Recordset rs = connection.query(u"SELECT StandardID, FinalScore FROM Telvo_Educator_FinalScore "
                                        u"WHERE DataYear = ? AND EdID = ? ORDER BY StandardID"_s,
                                        {dataYear, educatorId});
    std::vector<StandardFinalScore> scores;
    // Fields are read by position, 0 being StandardID and 1 FinalScore as in the SELECT.
    for (; !rs.eof(); rs.moveNext())
        scores.push_back({rs.field(0).toInt(), rs.field(1).toLongLong()});
    return scores;
}

}  // namespace scoring
