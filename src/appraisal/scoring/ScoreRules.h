#pragma once

#include "appraisal/paging/StandardSheetRows.h"
#include "platform/db/Value.h"

#include <QString>

#include <vector>

namespace scoring {

// The sheet's coordinates that the rules know: item rows start where every
// paged-standard sheet's do, the mid-year score stands in column 5 and the
// annual score in column 6.
using appraisal::standardsheet::FirstItemRow;
inline constexpr int MidYearCol = 5;
inline constexpr int AnnualCol = 6;

enum class ScoreVerdict {
    NotAScoreCell,  // another cell: only the unsaved marker is the caller's
    Accepted,       // keep the cell, update the total, mark unsaved
    Refused,        // show the message, then empty the cell
};

struct ScoreRuling {
    ScoreVerdict verdict = ScoreVerdict::NotAScoreCell;
    QString cellText;  // what an accepted cell holds ("", "1" to "4")
    QString message;   // why a refused entry was refused
};

// Judges a user's change of cell (col, row) to text, with the mid-year score
// of the row as it stands. A score is "1" to "4" or empty; an annual score
// only after the mid-year score of its item; emptying a score is always
// accepted.
ScoreRuling JudgeScoreChange(int col, int row, const QString& text, const QString& midYearText);

// A score cell's value as stored: its leading whole number, 0 when empty.
qint64 StoredScore(const QString& cellText);

// A stored score as its cell shows it: a whole number above 0 as such (also
// one outside 1 to 4), anything else (0, Null, text) as the empty cell.
QString ShownScore(const db::Value& stored);

// The total of annual scores: every cell's value above 0, empty cells none.
qint64 TotalOfScores(const std::vector<QString>& annualTexts);

}  // namespace scoring
