#include "platform/grid/GridPartsPool.h"
#include "platform/grid/GridSheet.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;
using grid::GridPartsPool;
using grid::GridSheet;

namespace {

class GridPartsPoolTest : public HollinTest {
protected:
    int keptTarget = GridPartsPool::targetCount();

    void TearDown() override
    {
        GridPartsPool::setTargetCount(keptTarget);
        HollinTest::TearDown();
    }

    static void settle()
    {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    // A sheet with spans, formats, hidden rows and a list's highlight: what a
    // window sets up on its grids.
    static void fill(GridSheet& sheet)
    {
        sheet.setColCount(4);
        sheet.setRowCount(6);
        sheet.setListMode(2);
        for (int col = 1; col <= 4; ++col)
            sheet.setColWidth(col, 900 + 150 * col);
        for (int row = 1; row <= 6; ++row)
            for (int col = 1; col <= 4; ++col)
                sheet.SetCellText(col, row, u"R%1C%2"_s.arg(row).arg(col));
        sheet.MergeCells(1, 2, 2, 1);
        sheet.setCursorCol(3);
        sheet.setCursorRow(4);
        sheet.setCellBackColour(QColor(0xC0, 0xFF, 0xC0));
        sheet.setCellBold(true);
        sheet.setRowHidden(5, true);
        sheet.SetActiveCell(1, 3);
    }

    // The widgets focus passes through from the sheet on, in order.
    static QStringList focusChainFrom(QWidget* sheet)
    {
        QStringList classes;
        for (QWidget* w = sheet->nextInFocusChain(); w != sheet && sheet->isAncestorOf(w); w = w->nextInFocusChain())
            classes << QString::fromLatin1(w->metaObject()->className()) + u'/' + w->objectName();
        return classes;
    }
};

TEST_F(GridPartsPoolTest, ReadyPartsServeOneSheetEachAndAreReplacedWhenIdle)
{
    GridPartsPool::setTargetCount(2);
    settle();
    ASSERT_EQ(GridPartsPool::readyCount(), 2);

    GridSheet first;
    GridSheet second;
    EXPECT_EQ(GridPartsPool::readyCount(), 0);
    EXPECT_EQ(first.view()->parentWidget(), &first);
    EXPECT_EQ(second.view()->parentWidget(), &second);
    EXPECT_NE(first.view(), second.view());
    EXPECT_EQ(first.view()->model()->parent(), &first);

    // With none ready, a sheet builds its own parts at once.
    GridSheet third;
    EXPECT_EQ(third.view()->parentWidget(), &third);

    settle();
    EXPECT_EQ(GridPartsPool::readyCount(), 2);

    // Parts are never handed out again: a sheet that goes takes its own along.
    QTableView* firstView = first.view();
    {
        GridSheet fourth;
        EXPECT_NE(fourth.view(), firstView);
    }
    settle();
    EXPECT_EQ(GridPartsPool::readyCount(), 2);

    GridPartsPool::setTargetCount(0);
    EXPECT_EQ(GridPartsPool::readyCount(), 0);
    settle();
    EXPECT_EQ(GridPartsPool::readyCount(), 0);
}

// The same sheet on ready parts and on parts built at once: drawn alike, and
// the same stop in the window's focus chain.
TEST_F(GridPartsPoolTest, SheetOnReadyPartsLooksAndTabsAsOneBuiltAtOnce)
{
    GridPartsPool::setTargetCount(1);
    settle();
    ASSERT_EQ(GridPartsPool::readyCount(), 1);

    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* before = new QLineEdit;
    layout->addWidget(before);
    auto* prepared = new GridSheet;
    GridPartsPool::setTargetCount(0);
    auto* builtAtOnce = new GridSheet;
    auto* after = new QLineEdit;
    layout->addWidget(prepared);
    layout->addWidget(builtAtOnce);
    layout->addWidget(after);
    fill(*prepared);
    fill(*builtAtOnce);
    window.resize(900, 300);
    window.show();
    settle();

    ASSERT_EQ(prepared->size(), builtAtOnce->size());
    EXPECT_EQ(prepared->grab().toImage(), builtAtOnce->grab().toImage());
    EXPECT_EQ(focusChainFrom(prepared), focusChainFrom(builtAtOnce));
    EXPECT_FALSE(focusChainFrom(prepared).isEmpty());

    // Tab from the text box before the sheets lands in the first sheet, and
    // on from there into the second and out to the text box after them.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    QStringList stops;
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        stops << (prepared->isAncestorOf(focus)      ? u"prepared"_s
                  : builtAtOnce->isAncestorOf(focus) ? u"built"_s
                  : focus == after                   ? u"after"_s
                                                     : u"other"_s);
    }
    EXPECT_EQ(stops, (QStringList{u"prepared"_s, u"built"_s, u"after"_s}));
}

}  // namespace
