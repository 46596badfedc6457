/*
 * Tests ScramblePassword, which rewrites a string in place and advances a seed passed by
 * reference. Scrambling the scrambled text again with the same starting seed must give back the
 * clear text at the same length. Digits stay digits, letters keep their case, and every other
 * character stays where it was.
 */
#include "appraisal/shell/PasswordScrambler.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The seed is a copy here, so ScramblePassword may advance it without the caller noticing; only
// the rewritten text comes back.
QString scrambled(QString text, qint32 seed)
{
    ScramblePassword(text, seed);
    return text;
}

TEST(PasswordScramblerTest, RoundTripOverEveryClassAndOtherCharacters)
{
    const QString clear = QStringLiteral("Az09 my-Pass_word!é~");
    for (const qint32 seed : {0, 1, 1234567, -5, std::numeric_limits<qint32>::max() - 3,
                              std::numeric_limits<qint32>::min()}) {
        const QString stored = scrambled(clear, seed);
        EXPECT_EQ(stored.size(), clear.size());
        // The round trip must hold for every seed, including values near both ends of qint32.
        EXPECT_EQ(scrambled(stored, seed), clear) << seed;
        // Only digits and letters move; everything else passes as it is.
        for (qsizetype i = 0; i < clear.size(); ++i) {
            const QChar c = clear[i];
            const bool moves = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
            if (!moves) {
                EXPECT_EQ(stored[i], c);
            } else if (c.isDigit()) {
                EXPECT_TRUE(stored[i].isDigit());
            } else {
                EXPECT_EQ(stored[i].isUpper(), c.isUpper());
            }
        }
    }
}

TEST(PasswordScramblerTest, SeedMattersAndAdvances)
{
    const QString clear = QStringLiteral("Password123");
    EXPECT_NE(scrambled(clear, 17), scrambled(clear, 18));
    qint32 seed = 17;
    QString text = clear;
    ScramblePassword(text, seed);
    // The seed advances as digits and letters are scrambled, while a string of only symbols leaves
    // it at 17.
    EXPECT_NE(seed, 17);
    qint32 untouched = 17;
    QString symbols = QStringLiteral("!@# ");
    ScramblePassword(symbols, untouched);
    EXPECT_EQ(untouched, 17);
}

}  // namespace
