/*
 * Checks the row arithmetic of NeedBlockLayout for both sheet kinds, along with the state marker,
 * colour and legend helpers. Rows 1 to rowsPerBlock form the template block, and each shown block
 * follows it at the same height.
 */
#include "appraisal/devneeds/NeedBlockLayout.h"
#include "appraisal/devneeds/NeedSheet.h"

#include <gtest/gtest.h>

using namespace devneeds;

TEST(NeedBlockLayoutTest, BlocksFollowTheirTemplateRows)
{
    struct Case {
        NeedBlockLayout layout;
        int firstRows[3];
    };
    // A block starts at rowsPerBlock*(k+1)+1: 5-row blocks start at 6, 11 and 16, and 6-row blocks
    // at 7, 13 and 19.
    const Case cases[] = {{PerItemBlocks, {6, 11, 16}}, {PerSubjectBlocks, {7, 13, 19}}};
    for (const Case& c : cases) {
        const int n = c.layout.rowsPerBlock;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(c.layout.blockRow(k), c.firstRows[k]) << n;
            EXPECT_TRUE(c.layout.isBlockFirstRow(c.firstRows[k])) << n;
            EXPECT_FALSE(c.layout.isBlockFirstRow(c.firstRows[k] + 1)) << n;
        }
        EXPECT_EQ(c.layout.lastRowOfBlockAt(c.firstRows[0]), c.firstRows[1] - 1) << n;
        // Row n is the template's last row, so it is not part of any block.
        EXPECT_FALSE(c.layout.isBlockRow(n)) << n;
        EXPECT_FALSE(c.layout.isBlockFirstRow(1)) << n;
        EXPECT_TRUE(c.layout.isBlockRow(n + 1)) << n;
        EXPECT_EQ(c.layout.blockCount(n), 0) << n;
        EXPECT_EQ(c.layout.blockCount(0), 0) << n;
        // rowCountFor(4) is n+4n, for example 25 rows for n = 5, and blockCount turns that back
        // into 4. Any count up to n gives 0 blocks.
        EXPECT_EQ(c.layout.blockCount(c.layout.rowCountFor(4)), 4) << n;
        EXPECT_EQ(c.layout.rowCountFor(0), n) << n;
    }
}

TEST(NeedBlockLayoutTest, MarkersAndStatesRoundTripAndOthersStayOther)
{
    for (NeedState state : LegendStates)
        EXPECT_EQ(StateOfMarker(StateMarker(state)), state);
    EXPECT_EQ(StateMarker(NeedState::Existing), QString());
    EXPECT_EQ(StateMarker(NeedState::New), QStringLiteral(" New"));
    EXPECT_EQ(StateMarker(NeedState::ToBeDeleted), QStringLiteral(" (To be Deleted)"));
    // Only the exact marker strings match: the leading space, letter case and a trailing space all
    // matter.
    for (const char* other : {"New", " new", " New ", "(To be Deleted)", " ", "x"})
        EXPECT_EQ(StateOfMarker(QString::fromLatin1(other)), NeedState::Other) << other;
}

TEST(NeedBlockLayoutTest, LegendColoursAndIndices)
{
    EXPECT_EQ(StateColour(NeedState::Existing), QColor(Qt::black));
    EXPECT_EQ(StateColour(NeedState::New), QColor(0, 128, 0));
    EXPECT_EQ(StateColour(NeedState::ToBeDeleted), QColor(255, 0, 0));
    EXPECT_EQ(LegendIndex(NeedState::Existing), 0);
    EXPECT_EQ(LegendIndex(NeedState::New), 1);
    EXPECT_EQ(LegendIndex(NeedState::ToBeDeleted), 2);
}
