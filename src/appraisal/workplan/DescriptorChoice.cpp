/*
 * Supports the choice of descriptors for post levels 3 to 5. ReadDescriptorStandard lists every
 * descriptor of a standard. DescriptorSlice names one educator's Telvo_Educator_Desc rows for a
 * year and standard, and ReadSavedChoice reads that slice's statuses keyed by CriteriaID.
 * PlaceSavedChoice lines those statuses up with the listed items. DescriptorWrite turns keys and
 * statuses back into rows that carry the given date.
 */
#include "appraisal/workplan/DescriptorChoice.h"

#include "appraisal/standards/StandardRows.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace workplan {

std::optional<DescriptorStandard> ReadDescriptorStandard(const db::Connection& connection, int standard)
{
    const std::optional<standards::StandardTitle> title =
        standards::ReadStandardTitle(connection, standards::StandardFamily::PostLevels3to5, standard);
    if (!title)
        return std::nullopt;
    DescriptorStandard result;
    result.title = title->title;
    result.levelsOfPerformance = title->levelsOfPerformance;
    db::Recordset items = connection.query(
        u"SELECT StandardID, CriteriaID, CriteriaLetter, Criteria, Activity, CriteriaNo "
        u"FROM Telvo_PerformanceCriteriasPL3to4 WHERE StandardID = ? ORDER BY CriteriaID, CriteriaNo"_s,
        {standard});
    for (; !items.eof(); items.moveNext()) {
        // Each text is the heading, a line of two spaces, then the lettered activity, for example
        // "Criteria\r\n  \r\n(a)Activity".
        result.items.push_back({items.field(u"StandardID"_s).toLongLong(), items.field(u"CriteriaID"_s).toLongLong(),
                                items.text(u"Criteria"_s) + u"\r\n  \r\n("_s + items.text(u"CriteriaLetter"_s) +
                                    u")"_s + items.text(u"Activity"_s)});
    }
    return result;
}

SliceKey DescriptorSlice(qint64 dataYear, qint64 educatorId, int standard)
{
    return {u"Telvo_Educator_Desc"_s, {{u"DataYear"_s, dataYear}, {u"EdID"_s, educatorId}, {u"StandardID"_s, standard}}};
}

std::map<qint64, QString> ReadSavedChoice(const db::Connection& connection, const SliceKey& slice)
{
    db::Recordset rs = connection.query(u"SELECT CriteriaID, Status FROM Telvo_Educator_Desc "
                                        u"WHERE DataYear = ? AND EdID = ? AND StandardID = ? ORDER BY CriteriaID"_s,
                                        {slice.match[0].second, slice.match[1].second, slice.match[2].second});
    std::map<qint64, QString> saved;
    for (; !rs.eof(); rs.moveNext())
        saved.emplace(rs.field(u"CriteriaID"_s).toLongLong(), rs.text(u"Status"_s));
    return saved;
}

std::vector<QString> PlaceSavedChoice(const std::vector<DescriptorItem>& items, const std::map<qint64, QString>& saved)
{
    std::vector<QString> statuses;
    for (const DescriptorItem& item : items) {
        const auto found = saved.find(item.criteriaId);
        // An item with no saved row defaults to "Yes", so a new slice starts with every descriptor
        // chosen.
        statuses.push_back(found != saved.end() ? found->second : u"Yes"_s);
    }
    return statuses;
}

SliceRows DescriptorWrite(const SliceKey& slice, const std::vector<qint64>& keys, const std::vector<QString>& statuses,
                          const QDate& today)
{
    SliceRows write{slice, {u"CriteriaID"_s, u"Status"_s, u"DateCompleted"_s}, {}};
    const QString date = today.toString(Qt::ISODate);
    // Rows stop at the shorter of the two lists, so any extra keys or statuses are dropped.
    for (std::size_t row = 0; row < keys.size() && row < statuses.size(); ++row)
        write.rows.push_back({keys[row], statuses[row], date});
    return write;
}

}  // namespace workplan
