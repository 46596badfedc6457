#include "platform/grid/ReadyGridParts.h"
#include "platform/grid/GridSheet.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;
using grid::readyGridParts;
using grid::GridSheet;

namespace {

class ReadyGridPartsTest : public HollinTest {
protected:
    int keptTarget = readyGridParts().targetCount();

    void TearDown() override
    {
        readyGridParts().setTargetCount(keptTarget);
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

// The same sheet on ready parts and on parts built at once: drawn alike, and
// the same stop in the window's focus chain.
TEST_F(ReadyGridPartsTest, SheetOnReadyPartsLooksAndTabsAsOneBuiltAtOnce)
{
    readyGridParts().setTargetCount(1);
    settle();
    ASSERT_EQ(readyGridParts().readyCount(), 1);

    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* before = new QLineEdit;
    layout->addWidget(before);
    auto* prepared = new GridSheet;
    readyGridParts().setTargetCount(0);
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

    EXPECT_EQ(prepared->view()->parentWidget(), prepared);
    EXPECT_EQ(prepared->view()->model()->parent(), prepared);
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
