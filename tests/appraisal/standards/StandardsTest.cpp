/*
 * Checks how a stored post level value is read. Leading zeros, one leading space, a trailing
 * non-digit suffix and a whole decimal such as "3.0" are accepted. Zero, six and above, blanks,
 * null, fractions, signs and digit runs too long for an int are refused. Accepted levels give 5, 6
 * or 7 standards, and levels 1 to 2 and 3 to 5 fall into their own families.
 */
#include "appraisal/educator/PostLevel.h"
#include "appraisal/standards/PostLevelStandards.h"
#include "appraisal/standards/StandardRows.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace standards;

TEST(PostLevelStandardsTest, OnlyWholeLevelsOneToFiveCountTheirStandards)
{
    struct Case {
        db::Value stored;
        int level;      // 0: refused
        int standards;  // 0: refused
    };
    const Case cases[] = {
        {u"01"_s, 1, 5}, {u"02"_s, 2, 6}, {u"03"_s, 3, 7}, {u"04"_s, 4, 7}, {u"05"_s, 5, 7},  {u"5"_s, 5, 7},
        {u"5x"_s, 5, 7}, {u" 2"_s, 2, 6}, {u" 3"_s, 3, 7}, {u"3.0"_s, 3, 7}, {4, 4, 7},
        {u"00"_s, 0, 0}, {u"06"_s, 0, 0}, {u""_s, 0, 0},   {db::Null(), 0, 0}, {u"2.5"_s, 0, 0}, {u"x1"_s, 0, 0},
        {u"-3"_s, 0, 0}, {u"+3"_s, 0, 0}, {u" +3"_s, 0, 0}, {u"99999999999999999999"_s, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        EXPECT_EQ(educator::PostLevelOf(c.stored).value_or(0), c.level);
        const auto level = ReadPostLevelStandards(c.stored);
        EXPECT_EQ(level ? level->standardCount : 0, c.standards);
    }
    EXPECT_EQ(ReadPostLevelStandards(u"02"_s)->family, StandardFamily::PostLevels1to2);
    EXPECT_EQ(ReadPostLevelStandards(u"03"_s)->family, StandardFamily::PostLevels3to5);
}

TEST(LevelsOnOneLineTest, LineBreaksBecomeCommas)
{
    // "\r\n" and "\n" each become ", ", while a lone "\r" is left in place.
    EXPECT_EQ(LevelsOnOneLine(u"a\r\nb\nc\rd"_s), u"a, b, c\rd"_s);
    EXPECT_EQ(LevelsOnOneLine(u""_s), u""_s);
}
