/*
 * Checks the print-option helpers one by one: margin text validation, conversion of millimetres to
 * twips, the wording of the print confirmation, and the header or footer code for each page-number
 * position. Each test compares the helpers' results against fixed expected values.
 */
#include "common/PrintOptions.h"
#include "support/TestEnvironment.h"

using namespace Qt::StringLiterals;

namespace {

using PrintOptionsTest = HollinTest;

TEST_F(PrintOptionsTest, MarginsMustAllBeNumbersBeforeAnyRangeCounts)
{
    // Each case pairs four margin texts with the margin expected to be reported first, or with no
    // margin if all four pass.
    struct Case {
        std::array<QString, MarginCount> texts;  // top, bottom, left, right
        std::optional<Margin> fault;
    };
    // From these cases, 0 to 50 is accepted, and so are fractions and surrounding spaces. Letters,
    // empty or blank text, negatives and values such as 50.5 fail. A box that is not a number is
    // reported before any box that is out of range.
    const Case cases[] = {
        {{u"8"_s, u"0"_s, u"8"_s, u"0"_s}, std::nullopt},
        {{u"50"_s, u"50"_s, u"0"_s, u" 12.5 "_s}, std::nullopt},
        {{u"50.5"_s, u"0"_s, u"8"_s, u"0"_s}, Margin::Top},
        {{u"8"_s, u"-1"_s, u"8"_s, u"0"_s}, Margin::Bottom},
        {{u"8"_s, u"0"_s, u"abc"_s, u"0"_s}, Margin::Left},
        {{u"8"_s, u"0"_s, u"8"_s, u""_s}, Margin::Right},
        {{u"8"_s, u"0"_s, u"8"_s, u"  "_s}, Margin::Right},
        // A letter in the right box is found before the top box's range.
        {{u"51"_s, u"0"_s, u"8"_s, u"x"_s}, Margin::Right},
        // Of two faults of one kind the first box in the order counts.
        {{u"8"_s, u"60"_s, u"-3"_s, u"0"_s}, Margin::Bottom},
        {{u"8"_s, u"y"_s, u"z"_s, u"0"_s}, Margin::Bottom},
    };
    for (const Case& c : cases) {
        // The four texts are streamed with the failure, separated by bars, so a failing case can
        // be told apart from the others.
        EXPECT_EQ(FirstMarginAtFault(c.texts), c.fault)
            << c.texts[0].toStdString() << "|" << c.texts[1].toStdString() << "|" << c.texts[2].toStdString()
            << "|" << c.texts[3].toStdString();
    }
}

TEST_F(PrintOptionsTest, MillimetresRoundToWholeTwips)
{
    // The results are rounded to the nearest twip, not cut off: 8 mm is 8 / 25.4 × 1440 ≈ 453.54
    // twips, giving 454. Likewise, 50 mm ≈ 2834.65 gives 2835.
    EXPECT_EQ(MillimetresToTwips(8), 454);
    EXPECT_EQ(MillimetresToTwips(0), 0);
    EXPECT_EQ(MillimetresToTwips(50), 2835);
    // An inch, 25.4 mm, comes out as exactly 1440 twips.
    EXPECT_EQ(MillimetresToTwips(25.4), 1440);
}

TEST_F(PrintOptionsTest, ConfirmationNamesCopiesAndTotalOnlyForMoreThanOneCopy)
{
    // The first argument is the number of copies and the second the number of pages. With one copy
    // the copies line and the total are left out.
    EXPECT_EQ(PrintConfirmation(1, 3), u"Your printout is 3 pages long.\r\n\r\nDo you want to continue?"_s);
    EXPECT_EQ(PrintConfirmation(2, 1), u"Number of Copies selected 2.\r\n\r\nYour printout is 1 page long "
                                       "(2 in Total).\r\n\r\nDo you want to continue?"_s);
    EXPECT_EQ(PrintConfirmation(1, 1), u"Your printout is 1 page long.\r\n\r\nDo you want to continue?"_s);
    // The total is copies × pages, here 3 × 4 = 12. "page" is singular only when there is one
    // page.
    EXPECT_EQ(PrintConfirmation(3, 4), u"Number of Copies selected 3.\r\n\r\nYour printout is 4 pages long "
                                       "(12 in Total).\r\n\r\nDo you want to continue?"_s);
}

TEST_F(PrintOptionsTest, PageNumberPositionsWriteHeaderOrFooterCodes)
{
    // The DoNotPrint position yields no text at all.
    EXPECT_FALSE(PageNumberTextFor(PageNumberPosition::DoNotPrint));
    // Top positions go in the header and bottom positions in the footer. The leading code changes
    // with the left, centre or right alignment, while the rest of the text stays the same.
    const struct {
        PageNumberPosition position;
        bool inHeader;
        QString text;
    } cases[] = {
        {PageNumberPosition::TopLeft, true, u"/lPage /p of /pc"_s},
        {PageNumberPosition::TopCentre, true, u"/cPage /p of /pc"_s},
        {PageNumberPosition::TopRight, true, u"/rPage /p of /pc"_s},
        {PageNumberPosition::BottomLeft, false, u"/lPage /p of /pc"_s},
        {PageNumberPosition::BottomCentre, false, u"/cPage /p of /pc"_s},
        {PageNumberPosition::BottomRight, false, u"/rPage /p of /pc"_s},
    };
    for (const auto& c : cases) {
        const auto text = PageNumberTextFor(c.position);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->inHeader, c.inHeader);
        EXPECT_EQ(text->text, c.text);
    }
}

}  // namespace
