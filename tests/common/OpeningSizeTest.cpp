#include "common/OpeningSize.h"
#include "common/WindowControls.h"
#include "platform/grid/GridSheet.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using OpeningSizeTest = HollinTest;

// A window as the programs build them: a sheet inside a frame, stretched,
// beside a column of buttons, at a designed size narrower than the columns.
struct SheetWindow {
    QWidget window;
    grid::GridSheet* sheet = new grid::GridSheet;
    QPushButton* button = CommandButton(u"cmdDone"_s, u"Telvo Identified Developments Needs"_s);

    SheetWindow(int columns, int colTwips, int designWidth)
    {
        sheet->setColCount(columns);
        sheet->setRowCount(3);
        for (int col = 1; col <= columns; ++col) {
            sheet->SetCellText(col, 0, u"Heading %1"_s.arg(col));
            sheet->setColWidth(col, colTwips);
        }
        auto* frame = new QGroupBox(u"Frame"_s);
        auto* inFrame = new QVBoxLayout(frame);
        inFrame->addWidget(sheet);
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(frame, 1);
        layout->addWidget(button);
        window.resize(designWidth, 300);
    }
};

TEST_F(OpeningSizeTest, TheWindowGrowsUntilEveryColumnShowsOrTheScreenIsFull)
{
    const struct {
        const char* name;
        int columns;
        int colTwips;
        int designWidth;
    } cases[] = {
        {"a few columns too wide for the design", 5, 1500, 300},
        {"wider than the screen", 30, 1500, 300},
        {"room to spare", 2, 900, 700},
    };
    for (const auto& c : cases) {
        SheetWindow w(c.columns, c.colTwips, c.designWidth);
        GrowToShowSheets(w.window, {w.sheet});
        const int available = w.window.screen()->availableGeometry().width();
        const int whole = WholeSheetWidth(*w.sheet);
        ASSERT_GT(whole, c.columns * c.colTwips / 15) << c.name;
        EXPECT_GE(w.window.width(), c.designWidth) << c.name << ": never narrower than designed";
        EXPECT_LE(w.window.width(), std::max(available, c.designWidth)) << c.name;
        if (w.window.width() < available)
            EXPECT_GE(w.sheet->width(), whole) << c.name << ": every column shows whole";
        else
            EXPECT_LT(w.sheet->width(), whole) << c.name << ": grown only as far as the screen";
        // What the window shows when it appears is what was laid out.
        w.window.show();
        EXPECT_EQ(w.sheet->width() >= whole, w.window.width() < available) << c.name;
    }
    SheetWindow spare(2, 900, 700);
    GrowToShowSheets(spare.window, {spare.sheet});
    EXPECT_EQ(spare.window.width(), 700) << "a window whose sheet fits keeps its designed width";
}

TEST_F(OpeningSizeTest, HiddenSheetsAskForNoRoom)
{
    SheetWindow w(8, 1500, 500);
    w.sheet->hide();
    GrowToShowSheets(w.window, {w.sheet});
    EXPECT_EQ(w.window.width(), 500);
}

TEST_F(OpeningSizeTest, ASmallWindowGrowsToHoldItsCaptionWithinTheScreen)
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QString longCaption = u"Export\\Create  School Orvan Database"_s;
    const struct {
        QString caption;
        int designWidth;
        int least;  // the smallest width the window may take
    } cases[] = {
        {longCaption, 120, QFontMetrics(bold).horizontalAdvance(longCaption)},
        {longCaption.repeated(20), 120, QFontMetrics(bold).horizontalAdvance(longCaption.repeated(20))},
    };
    for (const auto& c : cases) {
        QWidget window;
        window.setWindowTitle(c.caption);
        window.setMinimumWidth(c.designWidth);
        GrowToShowTitle(window);
        const int available = window.screen()->availableGeometry().width();
        EXPECT_GE(window.minimumWidth(), std::min(c.least, available)) << c.caption.size();
        EXPECT_LE(window.minimumWidth(), std::max(c.designWidth, available)) << c.caption.size() << ": within the screen";
    }
    QWidget fits;
    fits.setWindowTitle(u"Short"_s);
    fits.setMinimumWidth(300);
    GrowToShowTitle(fits);
    EXPECT_EQ(fits.minimumWidth(), 300) << "a caption that fits leaves the design alone";
}

}  // namespace
