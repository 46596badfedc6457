/*
 * Tests the score-sheet rules without a window: which sheet shape each post level gets, the total,
 * percentage and weighted formulas in a bare grid, how stored scores are rounded, and which stored
 * scores fall on a sheet. Against the register test school's database, it also checks the
 * standards read for each sheet and what two saves leave behind. SheetOfFigures writes maxima and
 * scores at the shape's standard rows first and places the formulas after them, so each formula
 * test reads the computed cells back through at(). The hand-computed expected figures sit beside
 * each case.
 */
#include "appraisal/register/RegisterTestSchool.h"
#include "appraisal/scoresheets/ScoreSheetGrid.h"
#include "appraisal/scoresheets/ScoreSheetQueries.h"
#include "appraisal/scoresheets/ScoreSheetRules.h"
#include "platform/grid/GridSheet.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace Qt::StringLiterals;
using namespace scoresheets;
namespace fx = schooldb::fixture;

namespace {

// A sheet of the shape with the maximum and final scores of its standards
// (an empty optional leaves the score cell empty) and its formulas.
class SheetOfFigures {
public:
    // maxima and scores are indexed together, so scores must hold at least as many entries as
    // maxima. The grid runs only to WeightedCol and the shape's answer row, the last row any
    // formula reaches.
    SheetOfFigures(const ScoreSheetShape& shape, const std::vector<int>& maxima,
                   const std::vector<std::optional<int>>& scores, const QString& answer = u"Yes"_s)
    {
        m_grid.setColCount(WeightedCol);
        m_grid.setRowCount(shape.answerRow());
        for (std::size_t i = 0; i < maxima.size(); ++i) {
            const int row = shape.standardRow(static_cast<int>(i) + 1);
            m_grid.SetCellText(MaxCol, row, QString::number(maxima[i]));
            if (scores[i])
                m_grid.SetCellText(ScoreCol, row, QString::number(*scores[i]));
        }
        // The answer is passed on to the formulas, where it picks sheet 4's weights, as tested
        // below.
        PlaceFormulas(m_grid, ScoreSheetFormulas(shape, answer));
    }
    // Returns empty when GetCellNumber reports no number, such as a weight left empty by a zero
    // maximum. This lets tests tell an empty cell from 0.
    std::optional<double> at(int col, int row) const
    {
        double value = 0;
        return m_grid.GetCellNumber(col, row, value) ? std::optional(value) : std::nullopt;
    }
    grid::GridSheet& grid() { return m_grid; }

private:
    grid::GridSheet m_grid;
};

}  // namespace

TEST(ScoreSheetRulesTest, TheSheetOfEachPostLevel)
{
    // Each case holds the post level, sheet number, standard count and total label. Post levels 4
    // and 5 share sheet 4, whose label has two spaces before "4".
    const std::vector<std::tuple<int, int, int, QString>> cases{
        {1, 1, 5, u"Total for Post Level 1 only"_s},
        {2, 2, 6, u"Total for Post Level 2 only"_s},
        {3, 3, 7, u"Total for Post Level 3 only"_s},
        {4, 4, 7, u"Total for Post Level  4 and 5 only"_s},
        {5, 4, 7, u"Total for Post Level  4 and 5 only"_s}};
    for (const auto& [level, sheet, count, label] : cases) {
        const std::optional<ScoreSheetShape> shape = ScoreSheetFor(level);
        ASSERT_TRUE(shape) << level;
        EXPECT_EQ(shape->sheet, sheet);
        EXPECT_EQ(shape->standardCount, count);
        EXPECT_EQ(shape->totalLabel, label);
    }
    // Sheet 4 takes its maxima from MaxScore2; the lower sheets take theirs from MaxScore.
    EXPECT_EQ(ScoreSheetFor(4)->maxColumn, u"MaxScore2"_s);
    EXPECT_EQ(ScoreSheetFor(3)->maxColumn, u"MaxScore"_s);
    // Post levels outside 1 to 5, including negative ones, give no shape.
    for (int level : {0, 6, -1})
        EXPECT_FALSE(ScoreSheetFor(level)) << level;
}

TEST(ScoreSheetRulesTest, TotalsAndPercentageOfSheetsOneToThree)
{
    struct Case {
        int postLevel;
        std::vector<int> maxima;
        std::vector<std::optional<int>> scores;
        double maxTotal, scoreTotal;
        double percentage;  // computed by hand, to two decimals
    };
    const Case cases[] = {
        // 105 / 152 * 100 = 69.078...
        {1, {28, 48, 28, 36, 12}, {20, 30, 20, 25, 10}, 152, 105, 69.08},
        // 170 / 228 * 100 = 74.561...
        {2, {28, 48, 28, 36, 12, 76}, {20, 40, 20, 30, 10, 50}, 228, 170, 74.56},
        // 192 / 236 * 100 = 81.355...; standard 7 not scored counts 0
        {3, {60, 40, 44, 36, 40, 8, 8}, {50, 30, 40, 30, 36, 6, std::nullopt}, 236, 192, 81.36},
    };
    for (const Case& c : cases) {
        const ScoreSheetShape shape = *ScoreSheetFor(c.postLevel);
        SheetOfFigures sheet(shape, c.maxima, c.scores);
        SCOPED_TRACE(c.postLevel);
        // The percentage row repeats the maximum total in MaxCol, beside the percentage in
        // ScoreCol.
        EXPECT_EQ(sheet.at(MaxCol, shape.totalRow()), c.maxTotal);
        EXPECT_EQ(sheet.at(ScoreCol, shape.totalRow()), c.scoreTotal);
        EXPECT_EQ(sheet.at(MaxCol, shape.percentageRow()), c.maxTotal);
        // A tolerance of 0.005 matches expected values that were rounded to two decimals by hand.
        EXPECT_NEAR(sheet.at(ScoreCol, shape.percentageRow()).value_or(-1), c.percentage, 0.005);
    }
    // Sheet 1's rows: totals in row 9, percentage in row 10.
    EXPECT_EQ(ScoreSheetFor(1)->totalRow(), 9);
    EXPECT_EQ(ScoreSheetFor(1)->percentageRow(), 10);
    // Entry 3 of sheet 1's formulas is the percentage: the sum of D4:D8 (the five standard rows)
    // over the maximum total 152, times 100.
    EXPECT_EQ(ScoreSheetFormulas(*ScoreSheetFor(1), u"Yes"_s)[3],
              (FormulaCell{ScoreCol, 10, u"((sum(D4:D8)/152)*100)"_s}));
}

TEST(ScoreSheetRulesTest, SheetFourWeighsByThePrincipalsAnswer)
{
    // Sheet 4's seven standards fill rows 4 to 10, so the subtotal, total and answer rows follow
    // as 11, 12 and 13.
    const ScoreSheetShape shape = *ScoreSheetFor(5);
    ASSERT_EQ(shape.subtotalRow(), 11);
    ASSERT_EQ(shape.allTotalRow(), 12);
    ASSERT_EQ(shape.answerRow(), 13);
    const std::vector<int> maxima{60, 52, 44, 36, 56, 20, 16};  // 2 to 7: 224
    const std::vector<std::optional<int>> scores{30, 39, 33, 27, 42, 15, 12};  // 2 to 7: 168

    // "Yes": 30/60*40 = 20, 168/224*60 = 45; "No": 10 and 60.
    struct Case {
        QString answer;
        double e4, e11, e13;
    };
    // Lower-case "yes" gets the "No" weights, so only the exact text "Yes" chooses 40/60. In each
    // case the result is e4 + e11: 20 + 45 = 65, and 10 + 60 = 70.
    for (const Case& c : {Case{u"Yes"_s, 20, 45, 65}, Case{u"No"_s, 10, 60, 70}, Case{u"yes"_s, 10, 60, 70}}) {
        SheetOfFigures sheet(shape, maxima, scores, c.answer);
        SCOPED_TRACE(c.answer.toStdString());
        EXPECT_EQ(sheet.at(WeightedCol, 4), c.e4);
        EXPECT_EQ(sheet.at(WeightedCol, 11), c.e11);
        EXPECT_EQ(sheet.at(WeightedCol, 13), c.e13);
        EXPECT_EQ(sheet.at(MaxCol, 11), 224);
        EXPECT_EQ(sheet.at(ScoreCol, 11), 168);
        // Row 12 adds standard 1 to the subtotal, whatever the answer: 60 + 224 = 284 and 30 + 168
        // = 198.
        EXPECT_EQ(sheet.at(MaxCol, 12), 284);
        EXPECT_EQ(sheet.at(ScoreCol, 12), 198);
    }

    // The answer changes on the sheet: the weights are written again and
    // the grid follows; a later change of a score follows too.
    SheetOfFigures sheet(shape, maxima, scores, u"Yes"_s);
    // Placing the "No" formulas over the same grid replaces the weights in place: 10 + 60 = 70.
    PlaceFormulas(sheet.grid(), ScoreSheetFormulas(shape, u"No"_s));
    EXPECT_EQ(sheet.at(WeightedCol, 13), 70);
    sheet.grid().SetCellText(ScoreCol, 4, u"45"_s);  // 45/60*20 = 15
    EXPECT_EQ(sheet.at(WeightedCol, 4), 15);
    // The result follows the new weight of standard 1: 15 + 60 = 75.
    EXPECT_EQ(sheet.at(WeightedCol, 13), 75);
}

TEST(ScoreSheetRulesTest, DamagedMaximumScoresLeaveTheWeightEmpty)
{
    const ScoreSheetShape shape = *ScoreSheetFor(4);
    // With every maximum at 0, the weights are left empty rather than divided by zero. The score
    // total still adds up: 10 + 6 × 1 = 16.
    SheetOfFigures sheet(shape, {0, 0, 0, 0, 0, 0, 0}, {10, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(sheet.at(WeightedCol, 4), std::nullopt);
    EXPECT_EQ(sheet.at(WeightedCol, 11), std::nullopt);
    EXPECT_EQ(sheet.at(ScoreCol, 12), 16);
    const ScoreSheetShape first = *ScoreSheetFor(1);
    // With no score at all, the total and the percentage are 0, not empty.
    SheetOfFigures none(first, {28, 48, 28, 36, 12}, {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt});
    EXPECT_EQ(none.at(ScoreCol, first.totalRow()), 0);
    EXPECT_EQ(none.at(ScoreCol, first.percentageRow()), 0);
}

TEST(ScoreSheetRulesTest, StoredScoresAreWholeNumbersRoundedHalfAwayFromZero)
{
    const std::vector<std::pair<double, qint64>> cases{
        {26.5, 27}, {26.49, 26}, {26.67, 27}, {0.5, 1}, {-26.5, -27}, {20, 20}, {0, 0}};
    for (const auto& [score, whole] : cases)
        EXPECT_EQ(WholeScore(score), whole) << score;

    // The pair without a standard is dropped, the standard without a score is written as 0, and
    // 26.5 becomes 27.
    const SliceRows write = CalcScoreWrite(2026, 1001, {{1, 26.5}, {2, std::nullopt}, {std::nullopt, 12}, {3, 30}});
    // The write targets the same slice that CalcScoreSlice gives for that year and educator.
    EXPECT_EQ(write.slice, CalcScoreSlice(2026, 1001));
    EXPECT_EQ(write.columns, (QStringList{u"StandardID"_s, u"FinalScore"_s}));
    EXPECT_EQ(write.rows, (std::vector<db::Params>{{qint64(1), qint64(27)}, {qint64(2), qint64(0)},
                                                   {qint64(3), qint64(30)}}));
}

TEST(ScoreSheetRulesTest, ScoresBeyondTheSheetsStandardsAreLeftOut)
{
    using scoring::StandardFinalScore;
    // Standard 0 and standards past the sheet's count are dropped: sheet 1 keeps 1 to 5, sheet 2
    // keeps 1 to 6 and sheet 4 keeps 1 to 7. The stored order is kept.
    const std::vector<StandardFinalScore> stored{{0, 9}, {1, 20}, {5, 10}, {6, 40}, {7, 8}};
    EXPECT_EQ(ScoresOnSheet(*ScoreSheetFor(1), stored), (std::vector<StandardFinalScore>{{1, 20}, {5, 10}}));
    EXPECT_EQ(ScoresOnSheet(*ScoreSheetFor(2), stored),
              (std::vector<StandardFinalScore>{{1, 20}, {5, 10}, {6, 40}}));
    EXPECT_EQ(ScoresOnSheet(*ScoreSheetFor(4), stored),
              (std::vector<StandardFinalScore>{{1, 20}, {5, 10}, {6, 40}, {7, 8}}));
}

class ScoreSheetDataTest : public RegisterTestSchool {};

TEST_F(ScoreSheetDataTest, StandardsOfEachSheetWithTheirMaximumScores)
{
    // Each post level is paired with the sum of its sheet's maxima. Sheet 4's 284 is standard 1's
    // 60 plus the 224 of standards 2 to 7.
    const std::vector<std::pair<int, int>> cases{{1, 152}, {2, 228}, {3, 236}, {4, 284}};
    for (const auto& [level, total] : cases) {
        const ScoreSheetShape shape = *ScoreSheetFor(level);
        const std::vector<SheetStandard> standards = ReadSheetStandards(school(), shape);
        // The database must hold exactly the shape's standard count, numbered from 1, each with
        // some text.
        ASSERT_EQ(static_cast<int>(standards.size()), shape.standardCount) << level;
        EXPECT_EQ(standards.front().standardId, 1);
        EXPECT_FALSE(standards.front().text.isEmpty());
        EXPECT_EQ(std::accumulate(standards.begin(), standards.end(), qint64(0),
                                  [](qint64 sum, const SheetStandard& s) { return sum + s.maxScore; }),
                  total)
            << level;
    }
}

TEST_F(ScoreSheetDataTest, SavingTwiceLeavesOneRowPerStandard)
{
    SliceSave saved;
    // The slice is remembered before the first save. The second save must still succeed, even
    // though the first one changed those rows.
    saved.remember(school(), {CalcScoreSlice(Year, fx::Principal)});
    ASSERT_EQ(saved.save(school(), {CalcScoreWrite(Year, fx::Principal, {{1, 20.0}, {2, 39.0}})}), SaveOutcome::Saved);
    ASSERT_EQ(saved.save(school(), {CalcScoreWrite(Year, fx::Principal, {{1, 10.0}, {2, 39.0}})}), SaveOutcome::Saved);
    db::Recordset rs = school().query(u"SELECT StandardID, FinalScore FROM Telvo_Educator_CalcFinalScore "
                                      u"WHERE DataYear = ? AND EdID = ? ORDER BY StandardID"_s,
                                      {Year, fx::Principal});
    std::vector<std::pair<qint64, qint64>> rows;
    for (; !rs.eof(); rs.moveNext())
        rows.emplace_back(rs.field(0).toLongLong(), rs.field(1).toLongLong());
    // Standard 1's earlier 20 was replaced by 10 and no duplicate row remains.
    EXPECT_EQ(rows, (std::vector<std::pair<qint64, qint64>>{{1, 10}, {2, 39}}));
}
