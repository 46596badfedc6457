#include "common/LikePattern.h"
#include "platform/text/NameOrder.h"
#include "support/TestEnvironment.h"

using namespace Qt::StringLiterals;

namespace {

// A pattern and a text, and whether the one matches the other.
struct PatternCase {
    const char16_t* pattern;
    const char16_t* text;
    bool matches;
};

}  // namespace

TEST(LikePatternTest, MatchesAsTheHostPatternOperator)
{
    const PatternCase cases[] = {
        {u"*NDL*", u"NDLOVU T", true},
        {u"*NDL*", u"MAHLABA", false},
        {u"*", u"", true},
        {u"**A**", u"A", true},
        {u"*D'OL*", u"D'OLIVEIRA S", true},   // a quote is an ordinary character
        {u"*\"*", u"SAYS \"HI\"", true},
        {u"*%*", u"100%", true},              // as is the SQL wildcard
        {u"*%*", u"100", false},
        {u"*_*", u"AB", false},
        {u"*N?LOVU*", u"NDLOVU", true},       // ? is any one character
        {u"*N?LOVU*", u"NLOVU", false},
        {u"*0#5*", u"7801015009087", true},   // # is any one digit
        {u"*8#0*", u"8A0", false},
        {u"*[A-C]Z*", u"XBZ", true},
        {u"*[A-C]Z*", u"XDZ", false},
        {u"*[!A-C]Z*", u"XDZ", true},
        {u"*[!A-C]Z*", u"BZ", false},
        {u"*[*?#]*", u"A?B", true},           // inside brackets the wildcards are plain
        {u"*[*?#]*", u"AB1", false},
        {u"*[-]*", u"A-B", true},
        {u"A[]B", u"AB", true},               // an empty list stands for nothing
        {u"*]*", u"A]", true},
        {u"ABC", u"abc", false},              // letter case counts; the search upper-cases both
        {u"*AB*", u"XAXAB", true},            // the run retries after a false start
    };
    for (const auto& c : cases) {
        const QString pattern = QString::fromUtf16(c.pattern);
        EXPECT_EQ(LikePattern(pattern).matches(QString::fromUtf16(c.text)), c.matches)
            << pattern.toStdString() << " ~ " << QString::fromUtf16(c.text).toStdString();
    }
}

// Read as the name order reads names, accents and letter case go, in the
// pattern and in the text alike, and the wildcards stay what they are.
TEST(LikePatternTest, ReadAsNamesAreOrdered)
{
    const PatternCase cases[] = {
        {u"*odendaal*", u"Ödendaal A", true},
        {u"*ÖDENDAAL*", u"odendaal H", true},
        {u"*odendaal h*", u"Ödendaal A", false},
        {u"*e\u0301lan*", u"Élan", true},    // an accent typed after its letter
        {u"*strasse*", u"Straße", true},       // a letter that reads as two
        {u"*STRAßE*", u"Strasse", true},
        {u"?dendaal*", u"Ödendaal", true},
        {u"*[o]dendaal*", u"Ödendaal", true},  // a list reads its letters too
        {u"*[!O]dendaal*", u"Ödendaal", false},
        {u"*[A-C]Z*", u"xbz", true},
        {u"*#*", u"Ödendaal", false},
        {u"*[*]*", u"a*b", true},
    };
    for (const auto& c : cases) {
        const QString pattern = QString::fromUtf16(c.pattern);
        EXPECT_EQ(LikePattern(pattern, &text::nameAsCompared).matches(QString::fromUtf16(c.text)), c.matches)
            << pattern.toStdString() << " ~ " << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(LikePatternTest, RefusesPatternsItCannotRead)
{
    for (const QString& pattern : {u"*[ABC*"_s, u"["_s, u"*[Z-A]*"_s})
        EXPECT_THROW(LikePattern{pattern}, LikePattern::InvalidPattern) << pattern.toStdString();
    EXPECT_EQ(LikePattern::InvalidPattern::Number, 93);
    EXPECT_EQ(LikePattern::InvalidPattern::description(), u"Invalid pattern string"_s);
}
