/*
 * Checks list boxes taken from the ready pool against newly built ones. A taken box must be
 * unparented, hidden, empty and without a current row. Once laid out and filled, it must draw
 * exactly like a built box and sit in the tab order where the layout places it.
 */
#include "common/ReadyWidgets.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class ReadyListBoxesTest : public HollinTest {
protected:
    // The pool's target is a shared setting, so its value is saved when the fixture is built.
    // TearDown puts it back, so this test's changes cannot reach later tests.
    int keptTarget = readyListBoxes().targetCount();

    void TearDown() override
    {
        readyListBoxes().setTargetCount(keptTarget);
        HollinTest::TearDown();
    }
};

// A ready list box is as a new one: nobody's child, unused, and placed in the
// tab order where the window's layout puts it.
TEST_F(ReadyListBoxesTest, ReadyBoxesAreUnusedAndTakeTheirPlaceInTheTabOrder)
{
    // The ready count is checked only after pending events have run; the test expects exactly one
    // box to be ready by then.
    readyListBoxes().setTargetCount(1);
    PrepareReadyWidgets();
    QApplication::processEvents();
    ASSERT_EQ(readyListBoxes().readyCount(), 1);

    QWidget window;
    auto* before = new QLineEdit;
    QListWidget* ready = TakeListBox();
    EXPECT_EQ(ready->parentWidget(), nullptr);
    EXPECT_FALSE(ready->isVisible());
    EXPECT_EQ(ready->count(), 0);
    EXPECT_EQ(ready->currentRow(), -1);
    // With a target of zero, the next box taken is built on the spot, and it serves as the
    // reference for comparison.
    readyListBoxes().setTargetCount(0);
    QListWidget* built = TakeListBox();
    auto* after = new QLineEdit;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(before);
    layout->addWidget(ready);
    layout->addWidget(built);
    layout->addWidget(after);
    for (QListWidget* list : {ready, built})
        list->addItems({u"Baloyi  L"_s, u"Botha  H"_s});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Both boxes hold the same items and share one layout, so identical grabs show that the ready
    // box looks no different from a built one.
    EXPECT_EQ(ready->grab().toImage(), built->grab().toImage());

    before->setFocus();
    QList<QWidget*> stops;
    // Three Tab presses from the edit above must reach the ready box, the built box and the edit
    // below, in layout order.
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget();
    }
    EXPECT_EQ(stops, (QList<QWidget*>{ready, built, after}));
}

}  // namespace
