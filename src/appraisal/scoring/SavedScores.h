#pragma once

#include "appraisal/scoring/AppraisalVariant.h"
#include "appraisal/standards/StandardRows.h"
#include "common/SliceSave.h"
#include "platform/db/Value.h"

#include <QDate>
#include <QString>

#include <vector>

namespace db {
class Connection;
}

namespace scoring {

// Which stored rows one standard's save replaces.
struct StandardSlice {
    qint64 dataYear = 0;
    qint64 educatorId = 0;
    int standard = 0;
};

// One item row's entries as the sheet shows them.
struct ItemEntries {
    QString midYear;  // "" or the score
    QString annual;
    QString midYearComment;
    QString annualComment;
};

// One stored score row of a standard.
struct SavedScore {
    qint64 criteriaId = 0;
    db::Value midYear;
    db::Value annual;
    QString midYearComment;
    QString annualComment;
};

// The standard's stored score rows, in ascending key.
std::vector<SavedScore> ReadSavedScores(const db::Connection& connection, const AppraisalVariant& variant,
                                        const StandardSlice& slice);

// The stored rows placed on the sheet's items by key, one entry per item in
// row order: an item without a stored row stays empty, a stored row whose
// item is not shown is left out. Comments belong to a heading's block: each
// row of a block shows the comment of the block's stored row with the lowest
// key whose comment is not blank.
std::vector<ItemEntries> PlaceSavedScores(const standards::StandardSheet& sheet, const std::vector<SavedScore>& saved);

// The columns of a stored score row after its slice's key columns.
QStringList ScoreRowColumns(const AppraisalVariant& variant);
// The stored score rows of a save, one per item (keys and entries in row
// order), in the order of ScoreRowColumns. Comments are stored as typed (the
// self appraisal trims them), an empty one as one blank; the date is the
// day of the save.
std::vector<db::Params> ScoreRowsToStore(const AppraisalVariant& variant, const std::vector<qint64>& keys,
                                         const std::vector<ItemEntries>& entries, const QDate& today);

// The columns of the stored final score after its slice's key columns.
QStringList FinalScoreColumns();
// The final score row of a save: the sum of the annual scores, and the
// comments of the last item row.
db::Params FinalScoreToStore(const std::vector<ItemEntries>& entries);

// The stored slices that one save of the standard replaces: its score rows
// and, for the development appraisal, its final score.
std::vector<SliceKey> StandardSlices(const AppraisalVariant& variant, const StandardSlice& slice);
// What the save of the standard writes into those slices.
std::vector<SliceRows> StandardWrites(const AppraisalVariant& variant, const StandardSlice& slice,
                                      const std::vector<qint64>& keys, const std::vector<ItemEntries>& entries,
                                      const QDate& today);

// A standard's final score as the score sheets read it.
struct StandardFinalScore {
    int standard = 0;
    qint64 finalScore = 0;

    bool operator==(const StandardFinalScore&) const = default;
};
// The educator's final scores of the year, in ascending standard.
std::vector<StandardFinalScore> ReadFinalScores(const db::Connection& connection, qint64 dataYear,
                                                qint64 educatorId);

}  // namespace scoring
