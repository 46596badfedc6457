/*
 * Checks the rules for score cells. JudgeScoreChange takes a column, a row, the typed text and the
 * row's mid-year text, and returns a verdict, the text to put in the cell and a message.
 * ShownScore, StoredScore and TotalOfScores convert between stored values, cell text and a sum.
 */
#include "appraisal/scoring/ScoreRules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace scoring;

TEST(ScoreRulesTest, EntryRuleTable)
{
    const QString annualFirst =
        u"The Mid Year Appraiser Score must be captured before the Annual Appraiser score can be captured."_s;
    const QString notAScore = u"A score must be 1, 2, 3 or 4."_s;
    // Each case gives the cell position and inputs, then the expected verdict, cell text and
    // message.
    struct Case {
        int col, row;
        QString text, midYear;
        ScoreVerdict verdict;
        QString cellText, message;
    };
    // Column 5 holds mid-year scores and column 6 annual scores; rows 9 and 12 are score rows.
    // Column 10, row 8 and row 1 are not score cells.
    const Case cases[] = {
        // Mid-year scores: 1 to 4, or emptied.
        {5, 9, u"3"_s, u""_s, ScoreVerdict::Accepted, u"3"_s, u""_s},
        {5, 12, u"1"_s, u"1"_s, ScoreVerdict::Accepted, u"1"_s, u""_s},
        {5, 9, u""_s, u"2"_s, ScoreVerdict::Accepted, u""_s, u""_s},
        // Annual only after the mid-year score of its row.
        {6, 9, u"4"_s, u"2"_s, ScoreVerdict::Accepted, u"4"_s, u""_s},
        {6, 9, u"4"_s, u""_s, ScoreVerdict::Refused, u""_s, annualFirst},
        {6, 9, u"4"_s, u"  "_s, ScoreVerdict::Refused, u""_s, annualFirst},
        // Emptying an annual score is always taken.
        {6, 9, u""_s, u""_s, ScoreVerdict::Accepted, u""_s, u""_s},
        // Typed or pasted text that is no score.
        {5, 9, u"5"_s, u""_s, ScoreVerdict::Refused, u""_s, notAScore},
        {5, 9, u"0"_s, u""_s, ScoreVerdict::Refused, u""_s, notAScore},
        {6, 9, u"12"_s, u"1"_s, ScoreVerdict::Refused, u""_s, notAScore},
        {6, 9, u"three"_s, u"1"_s, ScoreVerdict::Refused, u""_s, notAScore},
        {5, 9, u"2\n"_s, u""_s, ScoreVerdict::Accepted, u"2"_s, u""_s},
        // Not a score cell: comments, header rows, the template row.
        {10, 9, u"5"_s, u""_s, ScoreVerdict::NotAScoreCell, u""_s, u""_s},
        {6, 8, u"4"_s, u""_s, ScoreVerdict::NotAScoreCell, u""_s, u""_s},
        {5, 1, u"x"_s, u""_s, ScoreVerdict::NotAScoreCell, u""_s, u""_s},
    };
    for (const Case& c : cases) {
        const ScoreRuling ruling = JudgeScoreChange(c.col, c.row, c.text, c.midYear);
        // The trace names the failing case as (column,row) text.
        SCOPED_TRACE(u"(%1,%2) %3"_s.arg(c.col).arg(c.row).arg(c.text).toStdString());
        EXPECT_EQ(ruling.verdict, c.verdict);
        EXPECT_EQ(ruling.cellText, c.cellText);
        EXPECT_EQ(ruling.message, c.message);
    }
}

TEST(ScoreRulesTest, StoredScoresShowAndTotal)
{
    EXPECT_EQ(ShownScore(qlonglong(3)), u"3"_s);
    EXPECT_EQ(ShownScore(qlonglong(5)), u"5"_s);  // outside the list, still shown
    EXPECT_EQ(ShownScore(qlonglong(0)), u""_s);
    // Zero and negative values show as empty cells.
    EXPECT_EQ(ShownScore(qlonglong(-2)), u""_s);
    EXPECT_EQ(ShownScore(db::Null()), u""_s);
    EXPECT_EQ(ShownScore(u"abc"_s), u""_s);
    EXPECT_EQ(StoredScore(u""_s), 0);
    EXPECT_EQ(StoredScore(u"4"_s), 4);
    // Empty and non-numeric texts add nothing: 3 + 4 + 2 = 9.
    EXPECT_EQ(TotalOfScores({u"3"_s, u"4"_s, u""_s, u"2"_s}), 9);
    EXPECT_EQ(TotalOfScores({}), 0);
    EXPECT_EQ(TotalOfScores({u""_s, u"x"_s}), 0);
}
