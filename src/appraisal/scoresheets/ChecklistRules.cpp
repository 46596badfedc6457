/*
 * Turns the checklist sheet's tick boxes into stored answers. A post level picks the range of item
 * numbers. ResolveTicks keeps each row's two boxes exclusive after a click. FirstDoubleAnswer and
 * DoubleAnswerMessage catch a row left with both boxes ticked before a save. ChecklistWrite builds
 * the replacement rows for the educator's year, taking each row's status from AvailabilityStatus.
 */
#include "appraisal/scoresheets/ChecklistRules.h"

#include "common/TextPreparation.h"

using namespace Qt::StringLiterals;

namespace scoresheets {

std::optional<std::pair<qint64, qint64>> ChecklistItemRange(int postLevel)
{
    if (postLevel == 1)
        return std::pair<qint64, qint64>{1, 2};
    if (postLevel >= 2 && postLevel <= 5)
        return std::pair<qint64, qint64>{3, 8};
    return std::nullopt;
}

std::pair<bool, bool> ResolveTicks(bool yes, bool no, bool clickedYes)
{
    // Example: with both boxes ticked and Yes clicked the result is {true, false}; with neither
    // ticked and Yes clicked (Yes was just cleared) the result is {false, true}.
    if (yes == no) {
        // Both ticked: the click stands and the other box clears. Neither: the
        // click took the answer away, so it moves to the other box.
        const bool other = !yes;
        return clickedYes ? std::pair{yes, other} : std::pair{other, no};
    }
    return {yes, no};
}

qint64 AvailabilityStatus(bool yes, bool no)
{
    if (yes && !no)
        return AnsweredYes;
    if (no && !yes)
        return AnsweredNo;
    // Both boxes ticked, or neither, stores no answer.
    return 0;
}

std::optional<std::size_t> FirstDoubleAnswer(const std::vector<ChecklistEntry>& entries)
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].yes && entries[i].no)
            return i;
    return std::nullopt;
}

QString DoubleAnswerMessage(qint64 itemId)
{
    return u"You have selected both 'Yes' and 'No' on checklist item ("_s + QString::number(itemId) +
           u").\r\nPlease select only one option to continue"_s;
}

SliceKey ChecklistSlice(qint64 dataYear, qint64 educatorId)
{
    return {u"Telvo_PM_CheckList"_s, {{u"DataYear"_s, dataYear}, {u"EdID"_s, educatorId}}};
}

SliceRows ChecklistWrite(qint64 dataYear, qint64 educatorId, const std::vector<ChecklistEntry>& entries)
{
    SliceRows write{ChecklistSlice(dataYear, educatorId), {u"ItemID"_s, u"AvailabilityStatus"_s, u"Comments"_s}, {}};
    // The comment goes through CleanString and then SqlQuote, so the quoting applies to the
    // cleaned text.
    for (const ChecklistEntry& entry : entries)
        write.rows.push_back({entry.itemId, AvailabilityStatus(entry.yes, entry.no), SqlQuote(CleanString(entry.comment))});
    return write;
}

}  // namespace scoresheets
