/*
 * Checks the helpers that size and place a window at opening against the real screen:
 * GrowToShowSheets, GrowToShowTitle, OpenInsideScreen and KeepInsideScreen. Each test builds a
 * window shaped as the programs build them, calls one helper, then compares width, minimum width
 * or position with the screen's available geometry. Screens differ, so expectations are bounded by
 * the available area rather than fixed, and each case table runs every row through the same
 * checks.
 */
#include "common/OpeningSize.h"
#include "common/WindowControls.h"
#include "common/WindowPlacement.h"
#include "platform/grid/GridSheet.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using OpeningSizeTest = HollinTest;

// A window as the programs build them: a sheet inside a frame, stretched,
// beside a column of buttons, at a designed size narrower than the columns.
struct SheetWindow {
    // Declared before the pointers, and parent, through the layouts, of the sheet and button,
    // which it deletes when it goes.
    QWidget window;
    grid::GridSheet* sheet = new grid::GridSheet;
    QPushButton* button = CommandButton(u"cmdDone"_s, u"Telvo Identified Developments Needs"_s);

    SheetWindow(int columns, int colTwips, int designWidth)
    {
        sheet->setColCount(columns);
        sheet->setRowCount(3);
        for (int col = 1; col <= columns; ++col) {
            sheet->SetCellText(col, 0, u"Heading %1"_s.arg(col));
            // Widths are in twips; at 15 twips a pixel, five columns of 1500 are 500 px against a
            // design of 300.
            sheet->setColWidth(col, colTwips);
        }
        auto* frame = new QGroupBox(u"Frame"_s);
        auto* inFrame = new QVBoxLayout(frame);
        inFrame->addWidget(sheet);
        auto* layout = new QHBoxLayout(&window);
        // Stretch factor 1 gives the frame any width the window gains, so growing the window
        // widens the sheet while the button keeps its hint.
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
        // Guards the case itself: 30 × 1500 / 15 = 3000 px, so the whole sheet must exceed the
        // bare column widths for growth to be tested.
        ASSERT_GT(whole, c.columns * c.colTwips / 15) << c.name;
        EXPECT_GE(w.window.width(), c.designWidth) << c.name << ": never narrower than designed";
        EXPECT_LE(w.window.width(), std::max(available, c.designWidth)) << c.name;
        // Either the window stopped short of the screen because every column fit, or it reached
        // the screen edge with the sheet still too narrow; never both.
        if (w.window.width() < available)
            EXPECT_GE(w.sheet->width(), whole) << c.name << ": every column shows whole";
        else
            EXPECT_LT(w.sheet->width(), whole) << c.name << ": grown only as far as the screen";
        // What the window shows when it appears is what was laid out.
        w.window.show();
        // Showing must not undo the layout: the same either-or holds once the window is on screen.
        EXPECT_EQ(w.sheet->width() >= whole, w.window.width() < available) << c.name;
    }
    // Repeats the spare case for an exact check, since the loop only tests that the width is at
    // least the design.
    SheetWindow spare(2, 900, 700);
    GrowToShowSheets(spare.window, {spare.sheet});
    EXPECT_EQ(spare.window.width(), 700) << "a window whose sheet fits keeps its designed width";
}

TEST_F(OpeningSizeTest, HiddenSheetsAskForNoRoom)
{
    // Eight columns of 1500 twips are 800 px, wider than the 500 designed, yet hidden they must
    // not widen the window.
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
        // A caption wider than the screen can only get the screen, which the twenty-fold caption
        // makes sure of.
        EXPECT_GE(window.minimumWidth(), std::min(c.least, available)) << c.caption.size();
        // Taking the design width in the maximum lets a design already wider than the screen pass
        // unchanged.
        EXPECT_LE(window.minimumWidth(), std::max(c.designWidth, available)) << c.caption.size() << ": within the screen";
    }
    // A caption that fits must leave an explicit minimum width exactly as set.
    QWidget fits;
    fits.setWindowTitle(u"Short"_s);
    fits.setMinimumWidth(300);
    GrowToShowTitle(fits);
    EXPECT_EQ(fits.minimumWidth(), 300) << "a caption that fits leaves the design alone";
}

// A window designed at some size, its sheet's frame as large as the design
// allows beside a column of buttons, watched from its making on.
struct DesignedWindow {
    QWidget window;
    QGroupBox* frame = new QGroupBox(u"Frame"_s);
    grid::GridSheet* sheet = new grid::GridSheet;
    QPushButton* button = CommandButton(u"cmdDone"_s, u"Telvo Identified Developments Needs"_s);

    explicit DesignedWindow(QSize design)
    {
        sheet->setColCount(40);
        sheet->setRowCount(60);
        auto* inFrame = new QVBoxLayout(frame);
        inFrame->addWidget(sheet);
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(frame, 1);
        layout->addWidget(button);
        // Room for the button column plus 40 px of spacing; with a button hint of 200 and a design
        // 800 wide the frame's minimum becomes 560, so frame and buttons fill the design.
        const int column = button->sizeHint().width() + 40;
        frame->setMinimumSize(design.width() - column, design.height() - 40);
        window.resize(design);
        // Runs before show, so the size the window first appears at is already the bounded one.
        OpenInsideScreen(window);
    }
};

TEST_F(OpeningSizeTest, AWindowKeepsItsDesignWhereTheScreenHoldsItAndOtherwiseTakesTheScreensRoom)
{
    QWidget probe;
    const QSize room = probe.screen()->availableGeometry().size();
    const struct {
        const char* name;
        QSize design;
    } cases[] = {
        {"held by the screen", room - QSize(200, 200)},
        {"too wide", QSize(room.width() + 300, room.height() - 200)},
        {"too high", QSize(room.width() - 200, room.height() + 200)},
        {"too wide and too high", room + QSize(300, 200)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesignedWindow w(c.design);
        w.window.show();
        // With the frame the desktop gave it.
        const QSize framed = w.window.frameGeometry().size();
        // Desktop decorations are the frame geometry less the client size, known only once shown.
        const QSize frame = framed - w.window.size();
        // A design too wide becomes room width less the frame's width, its height kept; one the
        // screen holds is unchanged.
        EXPECT_EQ(w.window.size(), c.design.boundedTo(room - frame));
        EXPECT_TRUE(w.window.screen()->availableGeometry().contains(w.window.frameGeometry()));
        EXPECT_TRUE(w.window.rect().contains(QRect(w.button->mapTo(&w.window, QPoint(0, 0)), w.button->size())))
            << "the buttons keep their room";
        EXPECT_GE(w.button->width(), w.button->sizeHint().width());
        // The sheet scrolls what the screen has no room for.
        if (c.design.width() > room.width()) {
            // Only a design wider than the screen must leave columns to scroll to.
            EXPECT_GT(w.sheet->view()->horizontalScrollBar()->maximum(), 0);
        }
    }
}

TEST_F(OpeningSizeTest, AWindowOutsideTheScreenIsMovedInsideAndOneInsideStaysWhereItIs)
{
    QWidget probe;
    const QRect area = probe.screen()->availableGeometry();
    const QSize size(300, 200);
    const struct {
        const char* name;
        QPoint at;
        QPoint expected;  // of the frame, in the free area
    } cases[] = {
        {"inside", {40, 50}, {40, 50}},
        {"below the bottom", {40, area.height() - 100}, {40, area.height() - 200}},
        {"beyond the right edge", {area.width() - 100, 50}, {area.width() - 300, 50}},
        {"above and left of the screen", {-80, -60}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(size);
        window.show();
        // Measured after show, since only then does the window carry its decorations.
        const QSize frame = window.frameGeometry().size() - window.size();
        // Offsets are relative to the free area, whose top-left need not be the screen origin.
        window.move(area.topLeft() + c.at);
        KeepInsideScreen(window);
        // Clamps each expected corner so the frame fits: "below the bottom" asks area height −
        // 200, then moves up a further frame height when decorations need it.
        const QPoint expected = area.topLeft() + QPoint(std::min(c.expected.x(), area.width() - size.width() - frame.width()),
                                                        std::min(c.expected.y(), area.height() - size.height() - frame.height()));
        EXPECT_EQ(window.pos(), expected);
        EXPECT_TRUE(area.contains(window.frameGeometry()));
    }
}

}  // namespace
