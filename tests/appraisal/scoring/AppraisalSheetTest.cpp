/*
 * Tests the sheet functions on a bare grid::GridSheet, with no window. Setup lays down the
 * template for a variant, with its headers, a hidden row 8 and the total in row 9. BuildRows
 * inserts a StandardSheet's item rows between the template and the total, and Reset goes back to
 * the template. Fill, UpdateTotal, Entries and AcceptedScore then write, sum and read the item
 * rows. The tests call Setup first and BuildRows before any item-row function.
 */
#include "appraisal/scoring/AppraisalSheet.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/GridSheetReader.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace scoring;

namespace {
class AppraisalSheetTest : public HollinTest {
protected:
    // There are two blocks of 3 and 4 items whose keys are not consecutive, 4 to 6 and 9 to 12. So
    // the keys read back must come from the items themselves, not from row numbers.
    static standards::StandardSheet twoHeadings()
    {
        standards::StandardSheet standard;
        standard.title = u"Performance Standard 2: THE STANDARD"_s;
        standard.headingList = u"(1) First, (2) Second"_s;
        standard.levelsOfPerformance = u"1 poor, 4 outstanding"_s;
        standard.blocks = {{u"(1) First"_s, {{4, u"(a)One"_s, {}}, {5, u"(b)Two"_s, {}}, {6, u"(c)Three"_s, {}}}},
                           {u"(2) Second"_s, {{9, u"(a)A"_s, {}}, {10, u"(b)B"_s, {}}, {11, u"(c)C"_s, {}}, {12, u"(d)D"_s, {}}}}};
        return standard;
    }
    void cursor(int col, int row)
    {
        grid.setCursorCol(col);
        grid.setCursorRow(row);
    }
    grid::GridSheet grid;
};
}  // namespace

TEST_F(AppraisalSheetTest, ItemRowsStandBetweenTheTemplateAndTheTotalWithTheirBlocksJoined)
{
    sheet::Setup(grid, AppraisalVariant::development());
    // Without items there are nine template rows, with the total in the last one.
    ASSERT_EQ(grid.RowCount(), 9);
    EXPECT_TRUE(grid::GridSheetReader(grid).RowHidden(8));
    EXPECT_EQ(grid.GetCellText(5, 7), u"Mid-Year Appraiser"_s);
    for (int col : {5, 6}) {
        cursor(col, 7);
        EXPECT_EQ(grid::GridSheetReader(grid).CellOrientation(), grid::TextOrientation::Upward);
    }
    cursor(4, 7);
    EXPECT_EQ(grid::GridSheetReader(grid).CellOrientation(), grid::TextOrientation::Horizontal);
    EXPECT_EQ(grid.GetCellText(1, 9), u"TOTAL SCORES"_s);

    sheet::BuildRows(grid, twoHeadings(), false);
    // Seven items push the total from row 9 to row 16: 9 + 7 = 16, with the items in rows 9 to 15.
    ASSERT_EQ(grid.RowCount(), 16);
    EXPECT_EQ(grid.GetCellText(1, 16), u"TOTAL SCORES"_s);
    EXPECT_EQ(grid.GetCellText(1, 2), u"Performance Standard 2: THE STANDARD"_s);
    EXPECT_EQ(grid.GetCellText(5, 4), u"(1) First, (2) Second"_s);
    EXPECT_EQ(sheet::ItemKeys(grid), (std::vector<qint64>{4, 5, 6, 9, 10, 11, 12}));
    // "(c)C" is the third item of the second block: row 9 + 3 + 2 = 14.
    EXPECT_EQ(grid.GetCellText(4, 14), u"(c)C"_s);
    int col = 0, row = 0, cols = 0, rows = 0;
    // The first block's heading cell in column 1 joins rows 9 to 11, one row per item.
    ASSERT_TRUE(grid.GetCellSpan(1, 11, col, row, cols, rows));
    EXPECT_EQ(row, 9);
    EXPECT_EQ(rows, 3);
    // The second block's cell at column 12 joins three columns over rows 12 to 15, so its four
    // items share it.
    ASSERT_TRUE(grid.GetCellSpan(12, 15, col, row, cols, rows));
    EXPECT_EQ(col, 12);
    EXPECT_EQ(row, 12);
    EXPECT_EQ(cols, 3);
    EXPECT_EQ(rows, 4);
    // Each item row shows, is at least 500 tall, and offers an unlocked drop-down list for the
    // mid-year score.
    for (int r = 9; r <= 15; ++r) {
        EXPECT_FALSE(grid::GridSheetReader(grid).RowHidden(r)) << r;
        EXPECT_GE(grid.RowHeight(r), 500) << r;
        cursor(5, r);
        EXPECT_FALSE(grid::GridSheetReader(grid).CellLocked()) << r;
        EXPECT_EQ(grid::GridSheetReader(grid).CellType(), grid::CellKind::ComboList);
    }

    // Reset drops the item rows and also clears the title cell, leaving the nine template rows.
    sheet::Reset(grid);
    EXPECT_EQ(grid.RowCount(), 9);
    EXPECT_EQ(grid.GetCellText(1, 9), u"TOTAL SCORES"_s);
    EXPECT_EQ(grid.GetCellText(1, 2), u""_s);
}

TEST_F(AppraisalSheetTest, ProfileLockGreysTheScoreCellsOfItemRowsOnly)
{
    sheet::Setup(grid, AppraisalVariant::development());
    // With the lock flag set, both score columns are locked and greyed in every item row, while
    // the comment column 10 stays editable.
    sheet::BuildRows(grid, twoHeadings(), true);
    for (int r = 9; r <= 15; ++r) {
        for (int c : {5, 6}) {
            cursor(c, r);
            EXPECT_TRUE(grid::GridSheetReader(grid).CellLocked());
            EXPECT_EQ(grid.CellBackColour(), QColor(0xDF, 0xDF, 0xDF));
        }
        cursor(10, r);
        EXPECT_FALSE(grid::GridSheetReader(grid).CellLocked());
    }
    cursor(6, 16);
    EXPECT_NE(grid.CellBackColour(), QColor(0xDF, 0xDF, 0xDF));  // the total row is untouched
}

TEST_F(AppraisalSheetTest, FilledEntriesReadBackWithTheirBlocksCommentsAndTotal)
{
    sheet::Setup(grid, AppraisalVariant::self());
    // The self variant's annual header holds two spaces between "Annual" and "Self".
    EXPECT_EQ(grid.GetCellText(6, 7), u"Annual  Self Appraiser"_s);
    sheet::BuildRows(grid, twoHeadings(), false);
    sheet::UpdateTotal(grid);
    EXPECT_EQ(grid.GetCellText(6, 16), u"0"_s);
    // Entries take their fields in this order: mid-year score, annual score, mid-year comment,
    // annual comment. Entries left default stay empty.
    std::vector<ItemEntries> entries(7);
    entries[0] = {u"1"_s, u"3"_s, u"first mid"_s, u"first annual"_s};
    entries[1] = {u"2"_s, u"4"_s, u"first mid"_s, u"first annual"_s};
    entries[2] = {u"2"_s, u""_s, u"first mid"_s, u"first annual"_s};
    entries[6] = {u"1"_s, u"2"_s, u""_s, u"second annual"_s};
    for (int i = 3; i < 7; ++i)
        entries[i].annualComment = u"second annual"_s;
    sheet::Fill(grid, entries);
    sheet::UpdateTotal(grid);
    // The total sums the annual scores: 3 + 4 + 2 = 9. The third entry's empty annual score adds
    // nothing.
    EXPECT_EQ(grid.GetCellText(6, 16), u"9"_s);
    const std::vector<ItemEntries> read = sheet::Entries(grid);
    ASSERT_EQ(read.size(), 7u);
    EXPECT_EQ(read[1].annual, u"4"_s);
    EXPECT_EQ(read[2].midYearComment, u"first mid"_s);
    EXPECT_EQ(read[6].annualComment, u"second annual"_s);
    // Row 10 is the second item, whose annual score is 4.
    EXPECT_EQ(sheet::AcceptedScore(grid, 6, 10), u"4"_s);

    // A comment typed into a block's joined cell belongs to every row of it.
    grid.SetCellText(10, 12, u"typed"_s);
    // Row 12 lies in the second block's joined comment cell, which covers rows 12 to 15. So
    // entries 3 to 6 all read "typed", including entry 6, which was filled with an empty mid-year
    // comment.
    const std::vector<ItemEntries> typed = sheet::Entries(grid);
    for (std::size_t i = 3; i < typed.size(); ++i)
        EXPECT_EQ(typed[i].midYearComment, u"typed"_s) << i;
}
