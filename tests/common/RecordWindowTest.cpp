/*
 * Drives a test window derived from RecordWindow through load, first show and close. It checks
 * that a failed load ends the show without displaying anything, and that the first-show step runs
 * once. It also checks that a close requested during the first show takes effect, and that the
 * unsaved-edits question is asked or skipped as expected. Queued answers stand in for the user,
 * and the recorded boxes show which questions were asked.
 */
#include "common/ButtonMark.h"
#include "common/EndProgram.h"
#include "common/RecordWindow.h"
#include "support/TestEnvironment.h"
#include "support/UnsavedWayOut.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// A window whose load and first-show load do what the test asks.
class ProbeWindow : public RecordWindow {
public:
    using RecordWindow::closeWindow;
    using RecordWindow::formTag;
    using RecordWindow::unsaved;
    bool loadSucceeds = true;
    bool firstShowCloses = false;
    int loads = 0;
    int firstShows = 0;
    // This field holds the form tag's text as it was while Form_Load ran.
    QString tagDuringLoad;

protected:
    bool Form_Load() override
    {
        ++loads;
        // The tests expect this to read "Loading" while the load runs.
        tagDuringLoad = formTag().text();
        return loadSucceeds;
    }
    void Form_FirstShow() override
    {
        ++firstShows;
        if (firstShowCloses)
            closeWindow();
    }
};

class RecordWindowTest : public HollinTest {};

// A probe window that tracks its edits on a Save button of its own.
class EditedWindow : public ProbeWindow {
public:
    EditedWindow() { trackEdits(&save); }
    QPushButton save{this};
};

namespace Answer = dialogs::Answer;

TEST_F(RecordWindowTest, FailedLoadEndsTheShowQuietlyAndNeverShows)
{
    ProbeWindow window;
    window.setRecordID(1011);
    window.loadSucceeds = false;
    // A failed load rejects the modal show, and a later plain show still does not make the window
    // visible.
    EXPECT_EQ(window.exec(), QDialog::Rejected);
    window.show();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.loads, 1);  // the load runs once, whatever follows
    EXPECT_EQ(window.firstShows, 0);
    // The record ID set before the show is kept after the failed load.
    EXPECT_EQ(window.tagDuringLoad, u"Loading");
    EXPECT_EQ(window.recordID(), 1011);
}

TEST_F(RecordWindowTest, FirstShowLoadsOnceAfterTheLoad)
{
    ProbeWindow window;
    window.show();
    EXPECT_TRUE(window.isVisible());
    // Once the load has finished, the form tag is cleared.
    EXPECT_TRUE(window.formTag().text().isEmpty());
    window.hide();
    window.show();
    EXPECT_EQ(window.loads, 1);
    EXPECT_EQ(window.firstShows, 1);
}

TEST_F(RecordWindowTest, CloseDuringTheFirstShowEndsAModalShow)
{
    // Would wait for ever on a hidden window if the close ran inside the show.
    ProbeWindow window;
    window.firstShowCloses = true;
    window.exec();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.firstShows, 1);
}

TEST_F(RecordWindowTest, CloseDuringTheFirstShowOfAPlainShowRunsWithTheNextEvents)
{
    ProbeWindow window;
    window.firstShowCloses = true;
    window.show();
    // Posted events are delivered first, so the close requested during the first show gets to run.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace

TEST_F(RecordWindowTest, EscInAModalShowAsksWhileUnsavedAndNoKeepsTheShowRunning)
{
    EditedWindow window;
    bool stillShownAfterNo = false;
    // The timer fires inside the modal loop of exec, so the key presses reach a window that is
    // already showing.
    QTimer::singleShot(0, &window, [&] {
        window.unsaved().markUnsaved();
        dialogs().queueAnswer(Answer::No);
        QTest::keyClick(&window, Qt::Key_Escape);
        stillShownAfterNo = window.isVisible();
        dialogs().queueAnswer(Answer::Yes);
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    // Answering No to the first Esc keeps the window open. Answering Yes to the second ends the
    // show as Rejected, and two question boxes are recorded.
    EXPECT_EQ(window.exec(), QDialog::Rejected);
    EXPECT_TRUE(stillShownAfterNo);
    EXPECT_EQ(dialogs().boxes().size(), 2u);
    EXPECT_TRUE(AskedUnsavedQuestion(dialogs()));
}

TEST_F(RecordWindowTest, TheWindowsOwnCloseAfterAFailureDoesNotAsk)
{
    EditedWindow window;
    window.show();
    window.unsaved().markUnsaved();
    // The window's own close does not ask about unsaved edits.
    window.closeWindow();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(dialogs().boxes().empty());

    // The next time the user leaves, the question is back.
    window.show();
    // A close by the user asks again, and answering No keeps the window shown.
    dialogs().queueAnswer(Answer::No);
    window.close();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(AskedUnsavedQuestion(dialogs()));
    // The edits are marked as saved so the window holds nothing unsaved when it is destroyed at
    // the end of the scope.
    window.unsaved().markSaved();
}

TEST_F(RecordWindowTest, TheProgramsEndKeepsAWindowWhoseUserKeepsItsEdits)
{
    EditedWindow window;
    window.show();
    window.unsaved().markUnsaved();
    dialogs().queueAnswer(Answer::No);
    // A quit ends the running loop with 0 before it ends itself with 7.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        EndProgram();
        QTimer::singleShot(0, &loop, [&] { loop.exit(7); });
    });
    // A result of 7 rather than 0 shows that the answer No kept the program running.
    EXPECT_EQ(loop.exec(), 7) << "the program ended";
    EXPECT_TRUE(window.isVisible());
    // The Save button stays marked because the kept edits are still unsaved.
    EXPECT_TRUE(IsButtonMarked(&window.save));
    EXPECT_TRUE(AskedUnsavedQuestion(dialogs()));
    window.unsaved().markSaved();
}
