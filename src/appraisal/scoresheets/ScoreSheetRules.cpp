/*
 * Holds the arithmetic of the composite score sheets without touching a grid. ScoreSheetFor picks
 * a post level's sheet, and ScoreSheetFormulas gives the grid formulas for that shape's rows.
 * ScoresOnSheet filters the loaded scores down to the standard rows. CalcScoreWrite turns the rows
 * read back into whole-number rows that replace the educator's stored final scores for the year.
 */
#include "appraisal/scoresheets/ScoreSheetRules.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace scoresheets {

std::optional<ScoreSheetShape> ScoreSheetFor(int postLevel)
{
    const QString pl1to2 = u"Telvo_PerformanceStandards"_s;
    const QString pl3to5 = u"Telvo_PerformanceStandardsPL3to4"_s;
    switch (postLevel) {
    case 1:
        return ScoreSheetShape{1, 5, pl1to2, u"MaxScore"_s, u"Total for Post Level 1 only"_s, 152};
    case 2:
        return ScoreSheetShape{2, 6, pl1to2, u"MaxScore"_s, u"Total for Post Level 2 only"_s, 228};
    case 3:
        return ScoreSheetShape{3, 7, pl3to5, u"MaxScore"_s, u"Total for Post Level 3 only"_s, 236};
    case 4:
    case 5:
        // Post levels 4 and 5 share sheet 4, whose formulas never use the divisor, so it is 0.
        return ScoreSheetShape{4, 7, pl3to5, u"MaxScore2"_s, u"Total for Post Level  4 and 5 only"_s, 0};
    default:
        return std::nullopt;
    }
}

bool PrincipalTeachesEnough(const QString& answer) { return answer == u"Yes"_s; }

std::vector<FormulaCell> ScoreSheetFormulas(const ScoreSheetShape& shape, const QString& answer)
{
    const QString last = QString::number(shape.lastStandardRow());
    // QString::arg fills every %1 with the column: on a sheet ending at row 8, sumOf('C', 4) gives
    // sum(C4:C8).
    auto sumOf = [&](QChar col, int from) { return u"sum(%1%2:%1%3)"_s.arg(col).arg(from).arg(last); };
    if (shape.sheet != 4) {
        const QString scores = sumOf(u'D', ScoreSheetShape::FirstStandardRow);
        // Sheet 1 (rows 4 to 8): C9 and C10 sum C4:C8, D9 sums D4:D8, and D10 is
        // ((sum(D4:D8)/152)*100).
        return {{MaxCol, shape.totalRow(), sumOf(u'C', ScoreSheetShape::FirstStandardRow)},
                {ScoreCol, shape.totalRow(), scores},
                {MaxCol, shape.percentageRow(), sumOf(u'C', ScoreSheetShape::FirstStandardRow)},
                {ScoreCol, shape.percentageRow(), u"((%1/%2)*100)"_s.arg(scores).arg(shape.percentageDivisor)}};
    }
    const bool teaches = PrincipalTeachesEnough(answer);
    const QString first = QString::number(ScoreSheetShape::FirstStandardRow);
    const QString sub = QString::number(shape.subtotalRow());
    // Sheet 4 (rows 4 to 10): row 11 subtotals standards 2 to 7, and E11 and E4 weight them 60 and
    // 40 (80 and 20 without Yes). Row 12 adds standard 1 to the subtotal, and E13 adds the two
    // weighted parts, so full marks give 100.
    return {{MaxCol, shape.subtotalRow(), sumOf(u'C', ScoreSheetShape::FirstStandardRow + 1)},
            {ScoreCol, shape.subtotalRow(), sumOf(u'D', ScoreSheetShape::FirstStandardRow + 1)},
            {WeightedCol, shape.subtotalRow(), u"(D%1/C%1)* %2"_s.arg(sub).arg(teaches ? 60 : 80)},
            {MaxCol, shape.allTotalRow(), u"C%1 + C%2"_s.arg(first, sub)},
            {ScoreCol, shape.allTotalRow(), u"D%1 + D%2"_s.arg(first, sub)},
            {WeightedCol, ScoreSheetShape::FirstStandardRow, u"(D%1/C%1)* %2"_s.arg(first).arg(teaches ? 40 : 20)},
            {WeightedCol, shape.answerRow(), u"E%1 + E%2"_s.arg(first, sub)}};
}

std::vector<scoring::StandardFinalScore> ScoresOnSheet(const ScoreSheetShape& shape,
                                                       const std::vector<scoring::StandardFinalScore>& scores)
{
    std::vector<scoring::StandardFinalScore> onSheet;
    for (const scoring::StandardFinalScore& score : scores)
        if (score.standard >= 1 && score.standard <= shape.standardCount)
            onSheet.push_back(score);
    return onSheet;
}

// std::round rounds halves away from zero: 2.5 gives 3, and -2.5 gives -3.
qint64 WholeScore(double score) { return static_cast<qint64>(std::round(score)); }

SliceKey CalcScoreSlice(qint64 dataYear, qint64 educatorId)
{
    return {u"Telvo_Educator_CalcFinalScore"_s, {{u"DataYear"_s, dataYear}, {u"EdID"_s, educatorId}}};
}

SliceRows CalcScoreWrite(qint64 dataYear, qint64 educatorId, const std::vector<SheetScoreRow>& rows)
{
    SliceRows write{CalcScoreSlice(dataYear, educatorId), {u"StandardID"_s, u"FinalScore"_s}, {}};
    for (const SheetScoreRow& row : rows)
        if (row.standardId)
            write.rows.push_back({*row.standardId, WholeScore(row.score.value_or(0))});
    return write;
}

}  // namespace scoresheets
