/*
 * Reads the performance checklist: the item texts within an ID range, and one educator's answers
 * for a data year. Both readers walk their recordset to the end in ItemID order, passing every
 * text through CleanString.
 */
#include "appraisal/scoresheets/ChecklistQueries.h"

#include "common/TextPreparation.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace scoresheets {

// Both bounds are inclusive: the range {3, 7} returns whichever of items 3 to 7 exist, and a range
// whose first exceeds its second returns none.
std::vector<ChecklistItem> ReadChecklistItems(const db::Connection& connection, std::pair<qint64, qint64> range)
{
    db::Recordset rs = connection.query(u"SELECT ItemID, ItemDesc FROM Telvo_PM_CheckListItems "
                                        u"WHERE ItemID >= ? AND ItemID <= ? ORDER BY ItemID"_s,
                                        {range.first, range.second});
    std::vector<ChecklistItem> items;
    for (; !rs.eof(); rs.moveNext())
        items.push_back({rs.field(0).toLongLong(), CleanString(rs.text(u"ItemDesc"_s))});
    return items;
}

std::vector<ChecklistAnswer> ReadChecklistAnswers(const db::Connection& connection, qint64 dataYear,
                                                  qint64 educatorId)
{
    db::Recordset rs = connection.query(u"SELECT ItemID, AvailabilityStatus, Comments FROM Telvo_PM_CheckList "
                                        u"WHERE DataYear = ? AND EdID = ? ORDER BY ItemID"_s,
                                        {dataYear, educatorId});
    std::vector<ChecklistAnswer> answers;
    for (; !rs.eof(); rs.moveNext()) {
        // A null AvailabilityStatus becomes 0, so an item stored without a status reads the same
        // as one with status 0.
        const db::Value status = rs.field(1);
        answers.push_back({rs.field(0).toLongLong(), status.isNull() ? 0 : status.toLongLong(),
                           CleanString(rs.text(u"Comments"_s))});
    }
    return answers;
}

}  // namespace scoresheets
