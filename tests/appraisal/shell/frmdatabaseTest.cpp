/*
 * Tests the window that adds the Telvo tables to the school database when it is first shown. A
 * successful load shows one message box, titles the window, marks its Done button and leaves the
 * school with 18 tables. Showing it again while it is open returns the same window without a
 * second run. Done deletes the window, so the next show runs the set-up again. A load against a
 * database file that does not exist reports its error in a second box but still opens the window.
 */
#include "TelvoTablesFixture.h"

#include "appraisal/shell/frmdatabase.h"
#include "common/ButtonMark.h"
#include "common/SessionState.h"
#include "support/EnterOnButtons.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

using frmdatabaseTest = TelvoTablesTest;

TEST_F(frmdatabaseTest, LoadingRunsTheSetUpOnceAndDoneClosesTheWindow)
{
    dialogs().queueAnswer(dialogs::Answer::Ok);
    frmdatabase* window = frmdatabase::Show();
    ASSERT_NE(window, nullptr);
    const QPointer<frmdatabase> loaded(window);
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"Telvo Tables Added Successfully."_s});
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), u"Telvo "_s);
    EXPECT_EQ(window->doneButton()->text(), u"Done"_s);
    EXPECT_TRUE(IsButtonMarked(window->doneButton()));
    EXPECT_EQ(tablesOf(*openSchool()).size(), 18);

    // Shown again while open: brought to the front, not loaded again.
    EXPECT_EQ(frmdatabase::Show(), window);
    EXPECT_EQ(dialogs().boxes().size(), 1u);

    window->doneButton()->click();
    // The window goes through deferred deletion, so the DeferredDelete events must be flushed
    // before the QPointer can read null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(loaded);

    // Shown after Done: loaded again, so the set-up runs again.
    dialogs().queueAnswer(dialogs::Answer::Ok);
    frmdatabase::Show();
    EXPECT_EQ(dialogs().boxes().size(), 2u);
}

TEST_F(frmdatabaseTest, AFailedRunStillOpensTheWindowAfterTheErrorReport)
{
    // Pointing the school path at a file that was never created makes the set-up fail. Two Ok
    // answers are queued: one for the error report and one for the box that comes before it.
    gSchoolDbPath = tempPath(u"missing.mdb"_s);
    dialogs().queueAnswer(dialogs::Answer::Ok);
    dialogs().queueAnswer(dialogs::Answer::Ok);
    frmdatabase* window = frmdatabase::Show();
    ASSERT_EQ(dialogs().boxes().size(), 2u);
    // The second box is the error report, and its prompt ends by naming the routine that failed.
    EXPECT_TRUE(dialogs().boxes()[1].prompt.endsWith(u"Procedure: AddTelvoTables Routine"_s));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    ExpectEnterPressesEveryFocusedButton(*window);
}

}  // namespace
