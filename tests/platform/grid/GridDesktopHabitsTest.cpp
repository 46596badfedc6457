#include "platform/grid/CellText.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/GridSheetReader.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using grid::GridSheet;

namespace {

// A window holding a sheet and a text box after it, the way a user meets them.
class GridDesktopHabitsTest : public HollinTest {
protected:
    QWidget window;
    GridSheet* sheet = nullptr;
    QLineEdit* after = nullptr;

    void SetUp() override
    {
        HollinTest::SetUp();
        sheet = new GridSheet;
        after = new QLineEdit;
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(sheet);
        layout->addWidget(after);
        sheet->setColCount(6);
        sheet->setRowCount(5);
        for (int col = 1; col <= 6; ++col)
            sheet->setColWidth(col, 1500);
        window.resize(300, 250);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

}  // namespace

TEST_F(GridDesktopHabitsTest, TabLeavesAListButWalksTheCellsOfASheet)
{
    sheet->SetActiveCell(1, 1);
    sheet->view()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(sheet->view()->hasFocus()) << "a sheet's Tab moves to the next cell";
    EXPECT_EQ(grid::GridSheetReader(*sheet).ActiveCol(), 2);

    sheet->setListMode(2);
    sheet->view()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus()) << "a list is one stop in the window's Tab order";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_TRUE(sheet->view()->hasFocus());
}

TEST_F(GridDesktopHabitsTest, AColumnGrowsWhereItsHeaderNeedsMoreRoomThanItsTwips)
{
    sheet->setColWidth(4, 1000);
    sheet->SetCellText(4, 0, u"Post Level and Grade"_s);
    // Made bold after the width was given: the column follows its header.
    sheet->setBlockMode(false);
    sheet->setCursorCol(4);
    sheet->setCursorRow(0);
    sheet->setCellBold(true);
    QApplication::processEvents();  // the sheet tells its view of changes in one batch
    grid::CellFormat bold;
    bold.bold = true;
    const int needed = QFontMetrics(grid::screenFont(bold)).horizontalAdvance(u"Post Level and Grade"_s);
    EXPECT_GT(needed, 1000 / 15) << "the case needs a header wider than its twips";
    EXPECT_GE(sheet->view()->horizontalHeader()->sectionSize(3), needed);
    EXPECT_EQ(sheet->ColWidth(4), 1000) << "the given width stays as given";
    // A header that fits keeps the column as given.
    EXPECT_EQ(sheet->view()->horizontalHeader()->sectionSize(0), 100);
}

TEST_F(GridDesktopHabitsTest, TheHorizontalScrollBarStandsWhereTheSheetIsShown)
{
    QScrollBar* bar = sheet->view()->horizontalScrollBar();
    QApplication::processEvents();
    ASSERT_GT(bar->maximum(), bar->minimum()) << "the columns are wider than the window";
    EXPECT_FALSE(bar->invertedAppearance());
    EXPECT_EQ(bar->layoutDirection(), Qt::LeftToRight);
    // The left edge shows: the slider stands at its start.
    EXPECT_EQ(sheet->view()->columnAt(0), 0);
    EXPECT_EQ(bar->value(), bar->minimum());
    // Scrolled to the last column: the slider stands at its end.
    sheet->SetActiveCell(6, 1);
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(sheet->view()->columnAt(sheet->view()->viewport()->width() - 1), 5);
}

// Sheets laid out in twips for "MS Sans Serif" must not cut their short
// labels on a desktop that lacks that font.
TEST_F(GridDesktopHabitsTest, AShortLabelInMsSansSerifFitsTheColumnItWasLaidOutFor)
{
    grid::CellFormat label;
    label.fontName = u"MS Sans Serif"_s;
    label.fontSize = 8.25;
    label.bold = true;
    const int padding = 4;
    EXPECT_LE(QFontMetrics(grid::screenFont(label)).horizontalAdvance(u"Post Level:"_s) + padding, 1000 / 15);
}

// A sheet without a horizontal scroll bar gives the user no way back once it
// has shifted sideways, so a wide cell that starts in view must not shift it.
TEST_F(GridDesktopHabitsTest, ASheetWithoutAHorizontalBarStaysPutForAWideCellThatStartsInView)
{
    sheet->setScrollBars(2);
    sheet->setColWidth(2, 6000);
    QScrollBar* bar = sheet->view()->horizontalScrollBar();
    QApplication::processEvents();

    sheet->SetActiveCell(2, 1);
    sheet->view()->setFocus();
    QTest::keyClick(sheet->view(), Qt::Key_F2);
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), bar->minimum()) << "the wide cell is edited where it stands";

    sheet->SetActiveCell(6, 1);
    QApplication::processEvents();
    EXPECT_GT(bar->value(), bar->minimum()) << "a column that starts out of view still comes in";

    sheet->setScrollBars(3);
    sheet->SetActiveCell(1, 1);
    sheet->SetActiveCell(2, 1);
    QApplication::processEvents();
    EXPECT_GT(bar->value(), bar->minimum()) << "with a bar to scroll back, the whole cell is brought in";
}

// The slider's place must read at a glance: a handle drawn almost in the
// groove's colour makes the groove's remainder look like the slider.
TEST_F(GridDesktopHabitsTest, TheScrollBarHandleStandsApartFromItsGroove)
{
    QScrollBar* bar = sheet->view()->horizontalScrollBar();
    QApplication::processEvents();
    ASSERT_GT(bar->maximum(), bar->minimum());
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
    ASSERT_LT(handle.right() + 4, groove.right()) << "some groove is left beside the handle";
    const QImage image = bar->grab().toImage();
    const int middle = handle.center().y();
    const QColor handleColour = image.pixelColor(handle.center().x(), middle);
    const QColor grooveColour = image.pixelColor((handle.right() + groove.right()) / 2, middle);
    EXPECT_GT(std::abs(handleColour.lightness() - grooveColour.lightness()), 40)
        << "handle " << handleColour.name().toStdString() << ", groove " << grooveColour.name().toStdString();
}
