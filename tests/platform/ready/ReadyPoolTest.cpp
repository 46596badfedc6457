/*
 * Tests a pool that builds widget parts in advance while the program is idle and hands each ready
 * part to exactly one taker, reparented under that taker's owner. When no part is ready, the pool
 * builds one at once. The fixture's pool aims at two ready parts and counts every build in
 * `built`. settle runs pending events so that the idle-time building actually happens. The tests
 * cover refilling after takes, trimming when the target is lowered, and starting over when the
 * holder widget that keeps ready parts is deleted.
 */
#include "platform/ready/ReadyPool.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <set>

namespace {

struct Part {
    QWidget* widget = nullptr;
};

class ReadyPoolTest : public HollinTest {
protected:
    int built = 0;
    // The three callbacks are: build makes a part under a given parent, adopt moves it under its
    // taker, and discard deletes its widget. The trailing 2 is the number of parts the pool keeps
    // ready.
    ready::Pool<Part> pool{{
                               .build =
                                   [this](QWidget* parent) {
                                       ++built;
                                       return std::make_unique<Part>(Part{new QWidget(parent)});
                                   },
                               .adopt = [](Part& part, QWidget* owner) { part.widget->setParent(owner); },
                               .discard = [](Part& part) { delete part.widget; },
                           },
                           2};

    static void settle() { QApplication::processEvents(); }
};

TEST_F(ReadyPoolTest, ReadyPartsServeOneTakerEachAndAreReplacedWhenIdle)
{
    pool.prepare();
    EXPECT_EQ(pool.readyCount(), 0) << "parts are built once the program is idle, not at once";
    settle();
    ASSERT_EQ(pool.readyCount(), 2);
    EXPECT_EQ(built, 2);
    EXPECT_FALSE(ready::holder()->isVisible());

    QWidget owner;
    std::set<QWidget*> taken;
    // Three takes from two ready parts: the first two come from the pool, and the third is built
    // on the spot, so built goes from 2 to 3.
    for (int n = 0; n < 3; ++n) {
        const std::unique_ptr<Part> part = pool.take(&owner);
        EXPECT_EQ(part->widget->parentWidget(), &owner);
        taken.insert(part->widget);
    }
    EXPECT_EQ(taken.size(), 3u) << "no part is handed out twice";
    EXPECT_EQ(built, 3) << "with none ready, the third is built at once";
    EXPECT_EQ(pool.readyCount(), 0);

    settle();
    EXPECT_EQ(pool.readyCount(), 2);
    // Refilling after the takes builds two more, so the count goes from 3 to 5.
    EXPECT_EQ(built, 5);

    // A part taken without an owner is nobody's child and nobody's shown window.
    const std::unique_ptr<Part> loose = pool.take(nullptr);
    EXPECT_EQ(loose->widget->parentWidget(), nullptr);
    EXPECT_FALSE(loose->widget->isVisible());
    delete loose->widget;
}

TEST_F(ReadyPoolTest, LoweringTheTargetDeletesWhatIsNoLongerWanted)
{
    pool.prepare();
    settle();
    ASSERT_EQ(pool.readyCount(), 2);
    QWidget owner;
    const QPointer<QWidget> kept = pool.take(&owner)->widget;
    settle();

    // Only the holder's direct children are counted, which are where ready parts wait. A taken
    // part now sits under its owner and is left out of the count.
    const auto heldWidgets = [] { return ready::holder()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(); };
    const auto heldBefore = heldWidgets();
    pool.setTargetCount(0);
    EXPECT_EQ(pool.readyCount(), 0);
    // The two ready parts are discarded at once by setTargetCount, not on a later idle pass.
    EXPECT_EQ(heldWidgets(), heldBefore - 2);
    EXPECT_FALSE(kept.isNull()) << "a part once taken belongs to its owner";
    settle();
    EXPECT_EQ(pool.readyCount(), 0);
    const int before = built;
    EXPECT_EQ(pool.take(&owner)->widget->parentWidget(), &owner);
    EXPECT_EQ(built, before + 1);
}

// Code that deletes every top-level widget may take the holder, and the
// ready parts with it: the pool starts over under a new holder.
TEST_F(ReadyPoolTest, ADeletedHolderIsReplacedAndThePoolStartsOver)
{
    pool.prepare();
    settle();
    ASSERT_EQ(pool.readyCount(), 2);

    // Deleting the holder takes the ready parts with it. The pool's count falls to 0 without any
    // call on the pool.
    delete ready::holder();
    EXPECT_EQ(pool.readyCount(), 0);

    pool.prepare();
    settle();
    ASSERT_EQ(pool.readyCount(), 2);
    QWidget owner;
    EXPECT_EQ(pool.take(&owner)->widget->parentWidget(), &owner);
}

}  // namespace
