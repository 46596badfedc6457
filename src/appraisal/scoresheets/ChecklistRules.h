#pragma once

#include "common/SliceSave.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace scoresheets {

// One item row of the sheet as the user left it.
struct ChecklistEntry {
    qint64 itemId = 0;
    bool yes = false;
    bool no = false;
    QString comment;
};

inline constexpr qint64 AnsweredYes = 1;
inline constexpr qint64 AnsweredNo = 2;

// The questions of a post level, as the inclusive range of item numbers:
// post level 1 has items 1 and 2, post levels 2 to 5 items 3 to 8, any other
// none.
std::optional<std::pair<qint64, qint64>> ChecklistItemRange(int postLevel);

// The two boxes of a row after a click: a row never has both boxes ticked,
// and once answered never neither, so the box clicked away from passes the
// answer to the other box.
std::pair<bool, bool> ResolveTicks(bool yes, bool no, bool clickedYes);

// The stored status of a row: Yes alone 1, No alone 2, else 0.
qint64 AvailabilityStatus(bool yes, bool no);

// The first row with both boxes ticked, when there is one.
std::optional<std::size_t> FirstDoubleAnswer(const std::vector<ChecklistEntry>& entries);
// What the user is told of a row with both boxes ticked; itemId names it as
// the sheet's first column does.
QString DoubleAnswerMessage(qint64 itemId);

// The stored rows that a save replaces, and what it writes there: one row
// per listed item, so answers to items no longer listed go.
SliceKey ChecklistSlice(qint64 dataYear, qint64 educatorId);
SliceRows ChecklistWrite(qint64 dataYear, qint64 educatorId, const std::vector<ChecklistEntry>& entries);

}  // namespace scoresheets
