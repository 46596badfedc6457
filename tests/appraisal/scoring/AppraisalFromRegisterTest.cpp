/*
 * Drives the real appraisal windows opened from the educator register, first as the appraiser and
 * then as the appraised educator. A command button on the register shows an AppraisalWindow
 * modally, so whileShown polls with a zero-interval timer that runs inside that modal loop. The
 * step runs once and then Done is clicked so the click can return. SetUp puts in a mail opener
 * that records each URL in drafts and reports success; TearDown puts the earlier opener back
 * before the base teardown.
 */
#include "appraisal/register/RegisterWindowTest.h"
#include "appraisal/scoring/AppraisalWindow.h"
#include "appraisal/scoring/SavedScores.h"
#include "platform/dialogs/MailDraft.h"
#include "support/UserEdit.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;
namespace fx = schooldb::fixture;
namespace Answer = dialogs::Answer;

namespace {

// The register opens the real appraisal windows; each test scores and saves
// in the window while it is shown modally.
class AppraisalFromRegisterTest : public RegisterWindowTest {
protected:
    void SetUp() override
    {
        RegisterWindowTest::SetUp();
        registerEducatorWindows();
        // The lambda captures this. Putting the previous opener back in TearDown keeps it from
        // outliving the fixture's drafts.
        m_previousOpener = dialogs::setMailOpener([this](const QUrl& url) {
            drafts.push_back(url);
            return true;
        });
    }
    void TearDown() override
    {
        dialogs::setMailOpener(m_previousOpener);
        RegisterWindowTest::TearDown();
    }

    // Clicks the command and, once the appraisal is shown, runs the step in it.
    void whileShown(QPushButton* command, const std::function<void(scoring::AppraisalWindow&)>& step)
    {
        // ran stays false if the click returned without a visible modal AppraisalWindow, and the
        // final EXPECT_TRUE reports that.
        bool ran = false;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* window = qobject_cast<scoring::AppraisalWindow*>(QApplication::activeModalWidget());
            // The timer keeps firing until the window is the active modal widget and visible.
            // Before that, the ticks do nothing.
            if (window == nullptr || !window->isVisible())
                return;
            // Stopping the timer first makes the step run exactly once, even though the step
            // itself opens boxes with their own event loops.
            poll.stop();
            step(*window);
            ran = true;
            // Done closes the window and ends its modal loop, so command->click() returns. The
            // steps save first, so Done has nothing to ask.
            window->cmdDone->click();
        });
        poll.start();
        command->click();
        // This stop covers the case where the window never showed and the timer is still running.
        poll.stop();
        EXPECT_TRUE(ran);
    }
    static void edit(scoring::AppraisalWindow& window, int col, int row, const QString& text)
    {
        UserEditsCell(*window.gridPL, col, row, text);
    }

    std::vector<QUrl> drafts;

private:
    dialogs::MailOpener m_previousOpener;
};

}  // namespace

TEST_F(AppraisalFromRegisterTest, TheAppraiserScoresTheAppraiseeAndTheEducatorItsOwnSelfAppraisal)
{
    const int appraisee = fx::Profile6Educator;
    addAppraiser(appraisee, fx::HodA);
    addResourcePerson(appraisee, fx::ResourcePersonA);

    frmTelvo_Educators* appraiser = openRegister(fx::user::Appraiser);
    ASSERT_NE(appraiser, nullptr);
    clickEducator(*appraiser, appraisee);
    whileShown(appraiser->commandButton(u"cmdPL"), [&](scoring::AppraisalWindow& window) {
        EXPECT_EQ(window.objectName(), u"frmTelvo_DevelopmentAppraisal"_s);
        // The notification box is hidden for the appraiser; it shows only for the educator's own
        // self appraisal.
        EXPECT_FALSE(window.chkEmailMode->isVisible());
        // Column 5 is the mid-year score and column 6 the annual score of the first item row. The
        // annual 4 becomes the standard's final score of 4.
        edit(window, 5, 9, u"3"_s);
        edit(window, 6, 9, u"4"_s);
        // The answers are used in order: Yes confirms the save question and Ok closes the saved
        // box.
        dialogs().queueAnswer(Answer::Yes);
        dialogs().queueAnswer(Answer::Ok);
        window.cmdSave->click();
    });
    EXPECT_EQ(dialogs().prompts().back(), u"Your Information has been Saved."_s);
    dialogs().clear();
    appraiser->close();
    EXPECT_EQ(scoring::ReadFinalScores(school(), Year, appraisee),
              (std::vector<scoring::StandardFinalScore>{{1, 4}}));

    frmTelvo_Educators* educator = openRegister(fx::user::Profile6);
    ASSERT_NE(educator, nullptr);
    clickEducator(*educator, appraisee);
    whileShown(educator->commandButton(u"cmdSelfAppraisal"), [&](scoring::AppraisalWindow& window) {
        EXPECT_EQ(window.objectName(), u"frmTelvo_SelfAppraisal"_s);
        EXPECT_TRUE(window.chkEmailMode->isVisible());
        edit(window, 5, 9, u"2"_s);
        dialogs().queueAnswer(Answer::Yes);
        dialogs().queueAnswer(Answer::Ok);
        window.cmdSave->click();
    });
    dialogs().clear();
    // The educator's own save goes out with notification, and the replaced opener records exactly
    // one draft.
    EXPECT_EQ(drafts.size(), 1u);
    EXPECT_EQ(school().query(u"SELECT COUNT(*) FROM Telvo_Educator_SelfAppraisal WHERE MidYearSelf = 2"_s).field(0).toInt(), 1);
}
