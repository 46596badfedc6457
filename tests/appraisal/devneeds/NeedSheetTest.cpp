/*
 * Checks the two-column need sheet. Setup leaves only a hidden, locked template block;
 * ShowNeedBlocks appends one block per NeedBlock, each made of a heading row and label/text rows;
 * SheetNeedBlocks reads the blocks back from cell texts and tags. lookAt moves the grid cursor,
 * because GridSheetReader reads the cell under it.
 */
#include "appraisal/devneeds/NeedSheet.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/GridSheetReader.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace devneeds;

namespace {

struct CellLook {
    bool locked;
    bool bold;
    QColor fore;
};

CellLook lookAt(grid::GridSheet& grid, int col, int row)
{
    grid.setCursorCol(col);
    grid.setCursorRow(row);
    const QColor fore = grid::GridSheetReader(grid).CellForeColour();
    // An invalid fore colour is read as black, so cells with no colour set compare equal to black.
    return {grid::GridSheetReader(grid).CellLocked(), grid::GridSheetReader(grid).CellBold(), fore.isValid() ? fore : QColor(Qt::black)};
}

}  // namespace

class NeedSheetTest : public HollinTest {
protected:
    grid::GridSheet grid;
};

TEST_F(NeedSheetTest, TemplateBlockIsHiddenAndOnlyTheTextsAreEditable)
{
    for (const NeedSheetKind* kind : {&PerItemSheet(), &PerSubjectSheet()}) {
        const int rows = kind->layout.rowsPerBlock;
        SetupNeedSheet(grid, *kind);
        EXPECT_EQ(grid.RowCount(), rows);
        EXPECT_EQ(grid.ColCount(), 2);
        for (int row = 1; row <= rows; ++row) {
            EXPECT_TRUE(grid::GridSheetReader(grid).RowHidden(row)) << row;
            EXPECT_TRUE(lookAt(grid, 1, row).locked) << row;
            // Below the heading row, the text column of the template is left editable.
            EXPECT_EQ(lookAt(grid, 2, row).locked, row == 1) << row;
            EXPECT_EQ(grid.GetCellText(2, row), QString()) << row;
        }
        EXPECT_EQ(grid.GetCellText(1, 2), kind->labels[0]);
        EXPECT_EQ(grid.GetCellText(1, rows), u"Remarks/Progress:"_s);
    }
}

TEST_F(NeedSheetTest, BlocksShowTheirStateAndGiveBackTheirKeysAndTexts)
{
    const NeedSheetKind& kind = PerItemSheet();
    SetupNeedSheet(grid, kind);
    // 41 characters repeated 30 times gives 1230 characters, long enough to force wrapping.
    const QString longText = QString(40, u'w').append(u' ').repeated(30);
    const std::vector<NeedBlock> blocks{
        {1, 1, NeedState::New, u"PS01.a: New one"_s, {QString(), QString(), QString(), QString()}},
        {1, 2, NeedState::Existing, u"PS01.b: Kept"_s, {longText, u"HOD"_s, u"June"_s, u" "_s}},
        {9, 99, NeedState::ToBeDeleted, u"PS09.99: "_s, {u"Gone"_s, QString(), QString(), QString()}},
    };
    ShowNeedBlocks(grid, kind, blocks);
    // The 5-row template plus three blocks of 5 rows gives 20 rows.
    ASSERT_EQ(grid.RowCount(), 5 + 15);

    const QColor green = StateColour(NeedState::New);
    const QColor red = StateColour(NeedState::ToBeDeleted);
    EXPECT_EQ(grid.GetCellText(1, 6), u" New"_s);
    EXPECT_EQ(lookAt(grid, 1, 6).fore, green);
    EXPECT_TRUE(lookAt(grid, 1, 6).bold);
    // An Existing block shows no marker and keeps a plain black, non-bold look.
    EXPECT_EQ(grid.GetCellText(1, 11), QString());
    EXPECT_EQ(lookAt(grid, 1, 11).fore, QColor(Qt::black));
    EXPECT_FALSE(lookAt(grid, 1, 11).bold);
    EXPECT_TRUE(lookAt(grid, 2, 11).bold) << "the heading stays bold";
    EXPECT_EQ(grid.GetCellText(1, 16), u" (To be Deleted)"_s);
    for (int row = 6; row <= 20; ++row) {
        SCOPED_TRACE(row);
        EXPECT_FALSE(grid::GridSheetReader(grid).RowHidden(row));
        const bool deleted = row >= 16;
        // Headings sit at rows 6, 11 and 16. Label rows use labels[(row-7)%5], so row 7 shows
        // labels[0].
        const bool heading = (row - 6) % 5 == 0;
        for (int col = 1; col <= 2; ++col) {
            const CellLook look = lookAt(grid, col, row);
            // Column 1, heading rows and every row of a deleted block are locked; only the text
            // cells of the other blocks stay editable.
            EXPECT_EQ(look.locked, deleted || col == 1 || heading) << col;
            if (deleted) {
                EXPECT_EQ(look.fore, red) << col;
            }
        }
        if (heading)
            EXPECT_GE(grid.RowHeight(row), 300);
        else
            EXPECT_EQ(grid.GetCellText(1, row), kind.labels[(row - 7) % 5]);
    }
    EXPECT_GT(grid.RowHeight(12), 600) << "a long text shows on several lines";
    EXPECT_EQ(grid.GetCellText(2, 12), longText);
    // Keys such as 9/99 and a text of a single space survive the round trip unchanged.
    EXPECT_EQ(SheetNeedBlocks(grid, kind), blocks);

    // What the user typed, and a key tag that is not a number.
    grid.SetCellText(2, 7, u"Typed"_s);
    // The cursor is at block 1's heading row in column 2, where key2 is kept as a tag; a tag that
    // is not a number reads back as 0.
    grid.setCursorCol(2);
    grid.setCursorRow(6);
    grid.setCellTag(u"x"_s);
    const std::vector<NeedBlock> read = SheetNeedBlocks(grid, kind);
    EXPECT_EQ(read[0].texts[0], u"Typed"_s);
    EXPECT_EQ(read[0].key2, 0);

    // Showing an empty list cuts the sheet back to the template alone.
    ShowNeedBlocks(grid, kind, {});
    EXPECT_EQ(grid.RowCount(), 5) << "a new load starts from the template";
    EXPECT_TRUE(SheetNeedBlocks(grid, kind).empty());
}

TEST_F(NeedSheetTest, SubjectBlocksHaveSixRows)
{
    const NeedSheetKind& kind = PerSubjectSheet();
    SetupNeedSheet(grid, kind);
    const std::vector<NeedBlock> blocks{
        {0, 0, NeedState::New, u" <Invalid Subject>"_s, {QString(), QString(), QString(), QString(), QString()}},
        {301, 601, NeedState::Existing, u"Mathematics   -   Grade 4"_s,
         {u"Fractions"_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s}}};
    ShowNeedBlocks(grid, kind, blocks);
    // The 6-row template plus two 6-row blocks gives 18 rows. The second heading is at row 13 and
    // its first label, Topic:, at row 14.
    EXPECT_EQ(grid.RowCount(), 6 + 12);
    EXPECT_EQ(grid.GetCellText(1, 14), u"Topic:"_s);
    EXPECT_EQ(grid.GetCellText(2, 14), u"Fractions"_s);
    // The heading row keeps key1 as the tag of column 1 and key2 as the tag of column 2.
    EXPECT_EQ(grid.GetCellTag(1, 13), u"301"_s);
    EXPECT_EQ(grid.GetCellTag(2, 13), u"601"_s);
    EXPECT_EQ(SheetNeedBlocks(grid, kind), blocks);
}
