#pragma once

#include "appraisal/standards/StandardRows.h"
#include "common/SliceSave.h"

#include <QDate>
#include <QString>

#include <array>
#include <vector>

namespace db {
class Connection;
}

namespace workplan {

// The four texts of a heading block, in column order: targets, time frame,
// performance indicators, contextual factors.
inline constexpr int PlanTextCount = 4;
using PlanTexts = std::array<QString, PlanTextCount>;

// One item row of the plan as the sheet holds it. The texts belong to the
// row's heading block: its first row carries them, the others empty texts.
struct WorkplanEntry {
    bool keyActivity = false;
    PlanTexts texts;

    bool operator==(const WorkplanEntry&) const = default;
};

// One stored row of the plan.
struct SavedWorkplanRow {
    qint64 criteriaId = 0;
    QString keyActivity;
    PlanTexts texts;
};

// The stored rows that one save of a standard replaces.
SliceKey WorkplanSlice(qint64 dataYear, qint64 educatorId, int storedStandard);

// The slice's stored rows, in ascending key. Throws db::DbError.
std::vector<SavedWorkplanRow> ReadSavedWorkplan(const db::Connection& connection, const SliceKey& slice);

// The stored rows placed on the sheet's items by key, one entry per item in
// row order. An item without a stored row stays clear and empty; a stored
// row whose item is not shown is left out. Each text of a block is that of
// the block's stored row with the lowest key whose text is not blank.
std::vector<WorkplanEntry> PlaceSavedWorkplan(const standards::StandardSheet& sheet,
                                              const std::vector<SavedWorkplanRow>& saved);

// The message that refuses a save whose text (as it would be stored) is
// longer than its column holds; empty when every text fits. Rows are counted
// from the first item row.
QString OverlongTextMessage(const std::vector<WorkplanEntry>& entries);

// What a save writes into the slice: one row per item with a key other than
// 0, its texts trimmed of blanks and line breaks (an empty one stored as one
// blank), the key activity as "1" or "0", and the day of the save.
SliceRows WorkplanWrite(const SliceKey& slice, const std::vector<qint64>& keys,
                        const std::vector<WorkplanEntry>& entries, const QDate& today);

}  // namespace workplan
