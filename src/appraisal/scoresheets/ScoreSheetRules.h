#pragma once

#include "appraisal/scoring/SavedScores.h"
#include "common/SliceSave.h"

#include <QString>

#include <optional>
#include <vector>

namespace scoresheets {

// The composite score sheet of a post level: sheets 1 to 3 for post levels 1
// to 3 with totals and a percentage, sheet 4 for post levels 4 and 5 with
// the principal's weighting.
struct ScoreSheetShape {
    int sheet = 0;
    int standardCount = 0;
    QString standardsTable;
    QString maxColumn;
    QString totalLabel;
    int percentageDivisor = 0;  // sheets 1 to 3; the sum of the reference maximum scores

    // Standard k stands in row k + 3.
    static constexpr int FirstStandardRow = 4;
    int standardRow(int standard) const { return standard + 3; }
    int lastStandardRow() const { return standardRow(standardCount); }
    // Sheets 1 to 3: the totals, then the percentage. Sheet 4: the subtotal
    // of standards 2 to 7, the totals of all, then the principal's answer
    // with the weighted result.
    int totalRow() const { return lastStandardRow() + 1; }
    int percentageRow() const { return lastStandardRow() + 2; }
    int subtotalRow() const { return lastStandardRow() + 1; }
    int allTotalRow() const { return lastStandardRow() + 2; }
    int answerRow() const { return lastStandardRow() + 3; }
};

inline constexpr int MaxCol = 3;
inline constexpr int ScoreCol = 4;
inline constexpr int WeightedCol = 5;  // sheet 4

// The sheet of a post level (1 to 5); none for any other.
std::optional<ScoreSheetShape> ScoreSheetFor(int postLevel);

// Whether the principal's answer gives standard 1 the weight 40 and the other
// standards 60; any answer but "Yes" gives 20 and 80.
bool PrincipalTeachesEnough(const QString& answer);

struct FormulaCell {
    int col = 0;
    int row = 0;
    QString formula;

    bool operator==(const FormulaCell&) const = default;
};

// The formula cells of the sheet; on sheet 4 the weights follow the answer.
std::vector<FormulaCell> ScoreSheetFormulas(const ScoreSheetShape& shape, const QString& answer);

// The final scores that have a standard row on the sheet: a score of a
// standard beyond the sheet (stored for another post level) would fall on a
// total or answer row and is left out.
std::vector<scoring::StandardFinalScore> ScoresOnSheet(const ScoreSheetShape& shape,
                                                       const std::vector<scoring::StandardFinalScore>& scores);

// A standard row as the sheet shows it when saved: no standard means a row
// without one (skipped), no score counts 0.
struct SheetScoreRow {
    std::optional<qint64> standardId;
    std::optional<double> score;
};

// The stored form of a score: a whole number, halves rounded away from zero.
qint64 WholeScore(double score);

SliceKey CalcScoreSlice(qint64 dataYear, qint64 educatorId);
SliceRows CalcScoreWrite(qint64 dataYear, qint64 educatorId, const std::vector<SheetScoreRow>& rows);

}  // namespace scoresheets
