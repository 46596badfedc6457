/*
 * Maps the work plan's stored rows to and from the sheet's entries. ReadSavedWorkplan reads one
 * slice (year, educator, standard), ordered by key. PlaceSavedWorkplan matches those rows to the
 * sheet's items by key and gives each heading block's texts to its first entry. Before a save,
 * OverlongTextMessage checks each text, as it would be stored, against the column sizes the schema
 * declares. WorkplanWrite then turns the keys and entries into the slice's replacement rows.
 */
#include "appraisal/workplan/SavedWorkplan.h"

#include "appraisal/shell/AppraisalSchema.h"
#include "common/LeadingNumber.h"
#include "common/TextPreparation.h"
#include "platform/db/Connection.h"

#include <QRegularExpression>

#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace workplan {
namespace {

const QString Table = u"Telvo_Educator_Workplan"_s;
// Indexes match PlanTexts: texts[i] is read from and written to TextColumns[i].
const std::array<QString, PlanTextCount> TextColumns = {u"Targets"_s, u"Timeframe"_s, u"PerformanceIndicators"_s,
                                                       u"ContextualFactors"_s};

bool isBlank(const QString& text) { return TrimBlanks(text).isEmpty(); }

// How many characters a text column holds as the schema declares it; none
// for a memo.
std::optional<int> declaredLength(const QString& column)
{
    // Matches a host type such as TEXT(255) and captures 255. Any other type gives no match, and
    // so does a column absent from the schema; names compare case-insensitively.
    static const QRegularExpression sized(u"^TEXT\\((\\d+)\\)$"_s);
    for (const appraisal::ColumnDef& def : appraisal::TelvoTable(Table).columns) {
        if (def.name.compare(column, Qt::CaseInsensitive) != 0)
            continue;
        const QRegularExpressionMatch match = sized.match(def.hostType);
        if (match.hasMatch())
            return match.captured(1).toInt();
    }
    return std::nullopt;
}

// The form a text takes in the database; the length check measures this form, not the typed text.
QString storedText(const QString& typed) { return SqlQuote(CleanString(typed)); }

}  // namespace

SliceKey WorkplanSlice(qint64 dataYear, qint64 educatorId, int storedStandard)
{
    return {Table, {{u"DataYear"_s, dataYear}, {u"EdID"_s, educatorId}, {u"StandardID"_s, storedStandard}}};
}

std::vector<SavedWorkplanRow> ReadSavedWorkplan(const db::Connection& connection, const SliceKey& slice)
{
    // Binds slice.match by position, so it expects the order WorkplanSlice builds: year, educator,
    // standard.
    db::Recordset rs = connection.query(
        u"SELECT CriteriaID, KeyActivity, Targets, Timeframe, PerformanceIndicators, ContextualFactors "
        u"FROM Telvo_Educator_Workplan WHERE DataYear = ? AND EdID = ? AND StandardID = ? ORDER BY CriteriaID"_s,
        {slice.match[0].second, slice.match[1].second, slice.match[2].second});
    std::vector<SavedWorkplanRow> rows;
    for (; !rs.eof(); rs.moveNext()) {
        SavedWorkplanRow row;
        row.criteriaId = rs.field(u"CriteriaID"_s).toLongLong();
        row.keyActivity = rs.text(u"KeyActivity"_s);
        for (int i = 0; i < PlanTextCount; ++i)
            row.texts[i] = rs.text(TextColumns[i]);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<WorkplanEntry> PlaceSavedWorkplan(const standards::StandardSheet& sheet,
                                              const std::vector<SavedWorkplanRow>& saved)
{
    // emplace keeps the first stored row for a key, so a later row with the same key is ignored.
    std::map<qint64, const SavedWorkplanRow*> byKey;
    for (const SavedWorkplanRow& row : saved)
        byKey.emplace(row.criteriaId, &row);
    std::vector<WorkplanEntry> entries;
    for (const standards::HeadingBlock& block : sheet.blocks) {
        const std::size_t first = entries.size();
        // The block's stored rows, lowest key first.
        std::map<qint64, const SavedWorkplanRow*> blockRows;
        for (const standards::RatedItem& item : block.items) {
            WorkplanEntry entry;
            if (const auto found = byKey.find(item.criteriaId); found != byKey.end()) {
                // The key activity counts as set when the stored text's leading number is not 0.
                entry.keyActivity = LeadingNumber(found->second->keyActivity) != 0;
                blockRows.emplace(item.criteriaId, found->second);
            }
            entries.push_back(entry);
        }
        // A block with no items adds no entries, so there is no entries[first] to give texts to.
        if (entries.size() == first)
            continue;
        // For each text column, the first non-blank text in key order wins; e.g. with keys 12 and
        // 15, where 12's target is blank, the block takes 15's target. Only the block's first
        // entry gets it.
        for (int i = 0; i < PlanTextCount; ++i) {
            for (const auto& [key, row] : blockRows) {
                if (!isBlank(row->texts[i])) {
                    entries[first].texts[i] = row->texts[i];
                    break;
                }
            }
        }
    }
    return entries;
}

QString OverlongTextMessage(const std::vector<WorkplanEntry>& entries)
{
    // Limits are looked up once per column; a column without a declared size is never checked.
    std::array<std::optional<int>, PlanTextCount> limits;
    for (int i = 0; i < PlanTextCount; ++i)
        limits[i] = declaredLength(TextColumns[i]);
    for (std::size_t row = 0; row < entries.size(); ++row) {
        for (int i = 0; i < PlanTextCount; ++i) {
            // The first overlong text ends the search with one message; e.g. a target too long in
            // entries[2] reports row 3.
            if (limits[i] && storedText(entries[row].texts[i]).size() > *limits[i]) {
                return u"The text in row %1 is longer than %2 characters. Please shorten it and save again."_s.arg(
                    QString::number(row + 1), QString::number(*limits[i]));
            }
        }
    }
    return {};
}

SliceRows WorkplanWrite(const SliceKey& slice, const std::vector<qint64>& keys,
                        const std::vector<WorkplanEntry>& entries, const QDate& today)
{
    SliceRows write{slice,
                    {u"CriteriaID"_s, u"KeyActivity"_s, TextColumns[0], TextColumns[1], TextColumns[2], TextColumns[3],
                     u"Datecompleted"_s},
                    {}};
    // The date is written as text in day/month/year form.
    const QString date = today.toString(u"dd/MM/yyyy"_s);
    // Stops at the shorter of keys and entries.
    for (std::size_t row = 0; row < keys.size() && row < entries.size(); ++row) {
        // A row without a key (0) is left out of the write; the rows after it still pair keys and
        // entries by index.
        if (keys[row] == 0)
            continue;
        const WorkplanEntry& entry = entries[row];
        write.rows.push_back({keys[row], entry.keyActivity ? u"1"_s : u"0"_s, storedText(entry.texts[0]),
                              storedText(entry.texts[1]), storedText(entry.texts[2]), storedText(entry.texts[3]),
                              date});
    }
    return write;
}

}  // namespace workplan
