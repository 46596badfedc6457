#include "platform/grid/GridSheet.h"
#include "support/CutCaptions.h"
#include "support/InsideTheScreen.h"
#include "support/SheetReach.h"
#include "support/TestEnvironment.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QTableView>

#include <gtest/gtest-spi.h>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

using ColumnsInReachTest = HollinTest;
using RowsInReachTest = HollinTest;

// A window as the programs build them, opened at a designed size: a sheet
// of four columns 1500 twips wide in a frame, its columns headed and
// filled with short texts that fit them.
struct PlantedWindow {
    QWidget window;
    QGroupBox* frame = new QGroupBox(u"Frame"_s);
    grid::GridSheet* sheet = new grid::GridSheet(frame);

    explicit PlantedWindow(int designWidth)
    {
        window.setObjectName(u"frmPlanted"_s);
        sheet->setObjectName(u"gridPlanted"_s);
        sheet->setColCount(4);
        sheet->setRowCount(2);
        for (int col = 1; col <= 4; ++col) {
            sheet->setColWidth(col, 1500);
            sheet->SetCellText(col, 0, u"Col %1"_s.arg(col));
            sheet->SetCellText(col, 1, u"%1"_s.arg(col));
        }
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(frame);
        window.resize(designWidth, 200);
    }
    void layOutSheetInFrame()
    {
        auto* inFrame = new QHBoxLayout(frame);
        inFrame->addWidget(sheet);
    }
    // The sheet 460 px wide, in a frame fixed at 260 px that cuts it.
    void cutSheetByItsFrame()
    {
        frame->setFixedWidth(260);
        window.layout()->setAlignment(frame, Qt::AlignLeft);
        sheet->setGeometry(10, 20, 460, 150);
    }
};

// A designed column that the window's opening size leaves outside the
// sheet's shown part, with no scroll bar across to reach it (none allowed,
// or none shown where a frame cuts the sheet), or that opens at width 0, is
// caught by the cell check and by the check every window's opening runs; a
// column the sheet scrolls to, or one not designed to show, is not.
TEST_F(ColumnsInReachTest, AColumnOutsideTheOpeningSizeThatCannotBeScrolledToIsCaught)
{
    const struct {
        const char* name;
        int designWidth;
        std::function<void(PlantedWindow&)> plant;
        std::vector<QString> outOfReach;
    } cases[] = {
        {"only a vertical scroll bar, two columns beyond the design", 300,
         [](PlantedWindow& w) {
             w.layOutSheetInFrame();
             w.sheet->setScrollBars(grid::VerticalScrollBar);
         },
         {u"gridPlanted column 3"_s, u"gridPlanted column 4"_s}},
        {"a sheet wider than the frame that shows it", 520,
         [](PlantedWindow& w) {
             w.sheet->setScrollBars(grid::VerticalScrollBar);
             w.cutSheetByItsFrame();
         },
         {u"gridPlanted column 3"_s, u"gridPlanted column 4"_s}},
        {"a sheet wider than the frame that shows it, with both scroll bars allowed", 520,
         [](PlantedWindow& w) {
             w.sheet->setScrollBars(grid::BothScrollBars);
             w.cutSheetByItsFrame();
         },
         {u"gridPlanted column 3"_s, u"gridPlanted column 4"_s}},
        {"a designed column that opens at width 0", 600,
         [](PlantedWindow& w) {
             w.layOutSheetInFrame();
             w.sheet->setScrollBars(grid::BothScrollBars);
             w.sheet->setColWidth(4, 0);
         },
         {u"gridPlanted column 4 has no width"_s}},
        {"both scroll bars", 300,
         [](PlantedWindow& w) {
             w.layOutSheetInFrame();
             w.sheet->setScrollBars(grid::BothScrollBars);
         },
         {}},
        {"the column beyond the design hidden", 420,
         [](PlantedWindow& w) {
             w.layOutSheetInFrame();
             w.sheet->setScrollBars(grid::VerticalScrollBar);
             w.sheet->setColHidden(4, true);
         },
         {}},
        {"room for every column", 600,
         [](PlantedWindow& w) {
             w.layOutSheetInFrame();
             w.sheet->setScrollBars(grid::VerticalScrollBar);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlantedWindow w(c.designWidth);
        c.plant(w);
        w.window.show();
        const std::vector<QString> outOfReach = ColumnsOutOfReach(w.window);
        EXPECT_EQ(outOfReach, c.outOfReach);
        for (int col = 1; col <= 4; ++col) {
            const QString column = u"gridPlanted column %1"_s.arg(col);
            const bool out = std::ranges::any_of(c.outOfReach, [&](const QString& found) {
                return found == column || found.startsWith(column + u' ');
            });
            if (!w.sheet->ColHidden(col)) {
                EXPECT_EQ(CellTextShowsWhole(*w.sheet, col, 1), !out) << "column " << col;
            }
        }
        if (c.outOfReach.empty())
            ExpectOpenedInsideTheScreen(w.window, w.window.size());
        else
            EXPECT_NONFATAL_FAILURE(ExpectOpenedInsideTheScreen(w.window, w.window.size()), "gridPlanted column 4");
    }
}

// Rows that a frame cuts off below a sheet tall enough to need no scroll
// bar of its own are caught by the opening check; rows the sheet scrolls
// down to are not.
TEST_F(RowsInReachTest, RowsBelowTheFrameThatCannotBeScrolledToAreCaught)
{
    for (const bool cutByFrame : {true, false}) {
        SCOPED_TRACE(cutByFrame ? "a frame cuts the sheet" : "the sheet scrolls down");
        PlantedWindow w(600);
        w.sheet->setRowCount(30);
        w.sheet->setScrollBars(grid::BothScrollBars);
        if (cutByFrame) {
            // The window holds the whole sheet; only the frame cuts it.
            const int sheetHeight = 30 * w.sheet->view()->rowHeight(0) + 40;
            w.window.resize(600, sheetHeight + 100);
            w.frame->setFixedHeight(150);
            w.window.layout()->setAlignment(w.frame, Qt::AlignTop);
            w.sheet->setGeometry(10, 20, 460, sheetHeight);
        } else {
            w.layOutSheetInFrame();
        }
        w.window.show();
        EXPECT_EQ(RowsInReach(*w.sheet), !cutByFrame);
        if (cutByFrame)
            EXPECT_NONFATAL_FAILURE(ExpectOpenedInsideTheScreen(w.window, w.window.size()),
                                    "gridPlanted cannot be scrolled down");
        else
            ExpectOpenedInsideTheScreen(w.window, w.window.size());
    }
}

}  // namespace
