#include "platform/grid/GridSheet.h"
#include "platform/grid/StretchColumn.h"
#include "platform/grid/Twips.h"
#include "support/SheetReach.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QHBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using StretchColumnTest = HollinTest;

// Four columns, the second hidden: the last takes what the shown others
// leave of the room, down to its least width, below which the sheet also
// scrolls across.
TEST_F(StretchColumnTest, TheColumnTakesWhatTheOthersLeaveAndNeverLessThanItsLeast)
{
    const struct {
        const char* name;
        int room;
        int width;
        bool scrollsAcross;
    } cases[] = {
        {"room to spare", 9000, 9000 - 1000 - 2000, false},
        {"room for its least width", 4500, 1500, false},
        {"less room than its least width", 4000, 1500, true},
        {"no room", -500, 1500, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid::GridSheet sheet;
        sheet.setColCount(4);
        sheet.setColWidth(1, 1000);
        sheet.setColWidth(2, 5000);
        sheet.setColHidden(2, true);
        sheet.setColWidth(3, 2000);
        sheet.setScrollBars(grid::VerticalScrollBar);
        grid::StretchColumn(sheet, 4, c.room, 1500);
        EXPECT_EQ(sheet.ColWidth(4), c.width);
        EXPECT_EQ(sheet.ScrollBars(), c.scrollsAcross ? grid::BothScrollBars : grid::VerticalScrollBar);
    }
}

// A window made too narrow for the sheet's columns: the user scrolls
// across to the stretched column and every other.
TEST_F(StretchColumnTest, InAWindowTooNarrowTheUserScrollsAcrossToEveryColumn)
{
    QWidget window;
    window.setObjectName(u"frmNarrow"_s);
    auto* sheet = new grid::GridSheet;
    sheet->setObjectName(u"gridNarrow"_s);
    (new QHBoxLayout(&window))->addWidget(sheet);
    sheet->setColCount(3);
    sheet->setRowCount(3);
    for (int col = 1; col <= 3; ++col)
        sheet->setColWidth(col, 1500);
    sheet->setScrollBars(grid::VerticalScrollBar);
    window.resize(150, 200);
    window.show();
    grid::StretchColumn(*sheet, 3, grid::twipsFromPixels(sheet->width()) - 420, 1500);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(ColumnsOutOfReach(window), std::vector<QString>{});
}

}  // namespace
