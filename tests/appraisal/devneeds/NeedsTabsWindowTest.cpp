/*
 * Drives the development needs window through its two grid tabs as a user would. The tests seed
 * data, open the window for an educator, type into cells and click legend boxes and the save
 * button. Dialog answers are queued on the scripted dialog host; each save needs Yes for the
 * confirmation, then Ok for the message that follows. Checks read states back from each grid with
 * SheetNeedBlocks and also look at which legend boxes show, the unsaved mark given by yellow, the
 * stored rows and the dialog prompts. InterruptingUser replaces the host to change the database
 * while one chosen message is open.
 */
#include "appraisal/devneeds/NeedsWindowTestSchool.h"
#include "appraisal/devneeds/frmTelvo_IdentifiedDevNeeds.h"
#include "platform/dialogs/DialogHost.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/GridSheetReader.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace devneeds;
namespace fx = schooldb::fixture;
namespace subj = schooldb::fixture::subject;
namespace Answer = dialogs::Answer;

namespace {

// The needs tabs of the window as the user sees them: the blocks of each
// sheet, the legend boxes shown, and the unsaved mark.
class NeedsTabsWindowTest : public NeedsWindowTestSchool {
protected:
    // Profile6Educator (post level 1): item 1.1 scored 1 and new, 1.2 scored
    // 2 with its stored need, 1.3 stored but now scored 3; the subjects of
    // the fixture, all new.
    void seedProfile6()
    {
        const int ed = fx::Profile6Educator;
        scoreAnnual(ed, 1, 1, 1);
        scoreAnnual(ed, 1, 2, 2);
        scoreAnnual(ed, 1, 3, 3);
        storeItemNeed(ed, 1, 2, {u"Coaching"_s, u"HOD"_s, u"Term 2"_s, u" "_s});
        storeItemNeed(ed, 1, 3, {u"Old"_s, u"x"_s, u"y"_s, u"z"_s});
    }

    // Reads the blocks back from the grid itself using the sheet kind's layout, so the checks see
    // the sheet as shown.
    static std::vector<NeedState> states(const grid::GridSheet& grid, const NeedSheetKind& kind)
    {
        std::vector<NeedState> shown;
        for (const NeedBlock& block : SheetNeedBlocks(grid, kind))
            shown.push_back(block.state);
        return shown;
    }
    static std::vector<bool> legendShown(const std::array<QCheckBox*, 3>& legend)
    {
        return {!legend[0]->isHidden(), !legend[1]->isHidden(), !legend[2]->isHidden()};
    }
    // The answers are used in order: Yes for "Save Data … Are you Sure", then Ok for "Your
    // Information has been Saved.".
    void answerSave()
    {
        dialogs().queueAnswer(Answer::Yes);
        dialogs().queueAnswer(Answer::Ok);
    }
};

// Answers as the scripted dialogs do, and runs an action when a box with the
// given text shows: a change that lands while the user reads it.
class InterruptingUser : public ScriptedDialogs {
public:
    // The action runs inside the dialog call, after the window has done its work up to that
    // message and before it goes on.
    InterruptingUser(QString prompt, std::function<void()> action)
        : m_prompt(std::move(prompt)), m_action(std::move(action))
    {
    }
    int messageBox(const dialogs::MessageBoxRequest& request) override
    {
        // std::exchange empties m_action before calling it, so the action runs at most once even
        // if the same prompt shows again.
        if (request.prompt == m_prompt && m_action)
            std::exchange(m_action, {})();
        // Answers from the queue either way, so the action does not consume an answer.
        return ScriptedDialogs::messageBox(request);
    }

private:
    QString m_prompt;
    std::function<void()> m_action;
};

}  // namespace

TEST_F(NeedsTabsWindowTest, OpensWithNewKeptAndToBeDeletedNeedsInTheirColours)
{
    seedProfile6();
    frmTelvo_IdentifiedDevNeeds& window = open(fx::Profile6Educator);
    EXPECT_EQ(states(*window.gridPS, PerItemSheet()),
              (std::vector<NeedState>{NeedState::New, NeedState::Existing, NeedState::ToBeDeleted}));
    EXPECT_EQ(window.gridPS->RowCount(), 5 + 3 * 5);
    // Row 12 is the first row of the second block (7 + 5), the kept 1.2 need.
    EXPECT_EQ(window.gridPS->GetCellText(2, 12), u"Coaching"_s) << "the kept need's stored texts";
    EXPECT_EQ(legendShown(window.chkRecPS), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(states(*window.gridSubjects, PerSubjectSheet()), std::vector<NeedState>(5, NeedState::New));
    EXPECT_EQ(legendShown(window.chkRecSubj), (std::vector<bool>{false, true, false}));
    // A ToBeDeleted block alone already counts as something to save.
    EXPECT_TRUE(yellow(window)) << "a need to be deleted can be saved at once";
    EXPECT_EQ(window.SSTab1->currentIndex(), 0) << "the window first shows the items";
    // Opening shows no dialog.
    EXPECT_TRUE(dialogs().prompts().empty());

    // Without any need: no block and no legend box, nothing to save.
    frmTelvo_IdentifiedDevNeeds& none = open(fx::YoungEducator);
    // Header rows only: 5 on the item sheet and 6 on the subject sheet.
    EXPECT_EQ(none.gridPS->RowCount(), 5);
    EXPECT_EQ(none.gridSubjects->RowCount(), 6);
    EXPECT_EQ(legendShown(none.chkRecPS), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(legendShown(none.chkRecSubj), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(yellow(none));
}

TEST_F(NeedsTabsWindowTest, SaveWritesBothTabsAndReloadsThem)
{
    seedProfile6();
    frmTelvo_IdentifiedDevNeeds& window = open(fx::Profile6Educator);
    window.chkRecPS[1]->click();  // New blocks hidden: saved all the same
    // Row 7 is 1.1, the first item block. The trailing blanks and CRLF are trimmed before storing.
    type(*window.gridPS, 7, u"Peer observation  \r\n"_s);
    // The subject whose official subject names another local id (the fifth).
    type(*window.gridSubjects, 7 + 4 * 6 + 1, u"Drawing"_s);
    answerSave();
    window.cmdSave->click();
    EXPECT_EQ(dialogs().prompts(),
              (std::vector<QString>{u"Save Data\r\n\r\nAre you Sure"_s, u"Your Information has been Saved."_s}));

    EXPECT_EQ(storedNeeds(u"Telvo_Educator_DevNeeds"_s),
              (QStringList{u"1|1: Peer observation/ / / "_s, u"1|2: Coaching/HOD/Term 2/ "_s}));
    EXPECT_EQ(storedNeeds(u"Telvo_Educator_DevNeeds_Subjects"_s),
              (QStringList{u"%1|%2: Drawing/ / / / "_s.arg(subj::MismatchedLocalId).arg(subj::MismatchedOfficial)}));
    // 1.3 has left the sheet because the save deleted its row.
    EXPECT_EQ(states(*window.gridPS, PerItemSheet()),
              (std::vector<NeedState>{NeedState::Existing, NeedState::Existing}));
    EXPECT_FALSE(grid::GridSheetReader(*window.gridPS).RowHidden(6)) << "the reload shows every block";
    EXPECT_EQ(states(*window.gridSubjects, PerSubjectSheet()),
              (std::vector<NeedState>{NeedState::New, NeedState::New, NeedState::New, NeedState::New,
                                      NeedState::Existing}));
    // The legend shows only the states present after the reload: items are all Existing, while
    // subjects are New and Existing.
    EXPECT_EQ(legendShown(window.chkRecPS), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(legendShown(window.chkRecSubj), (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(yellow(window));
    EXPECT_EQ(window.SSTab1->currentIndex(), 0);

    // The next opening shows the same.
    frmTelvo_IdentifiedDevNeeds& again = open(fx::Profile6Educator);
    // The next opening shows the stored text, already trimmed.
    EXPECT_EQ(again.gridPS->GetCellText(2, 7), u"Peer observation"_s);
    EXPECT_EQ(again.gridSubjects->GetCellText(2, 7 + 4 * 6 + 1), u"Drawing"_s);
    EXPECT_FALSE(yellow(again));
}

TEST_F(NeedsTabsWindowTest, AFailedOrRefusedSaveKeepsTheStoredNeedsAndTheScreen)
{
    seedProfile6();
    const QStringList storedItems = storedNeeds(u"Telvo_Educator_DevNeeds"_s);
    frmTelvo_IdentifiedDevNeeds& window = open(fx::Profile6Educator);
    type(*window.gridPS, 7, u"Typed"_s);
    type(*window.gridSubjects, 8, u"Typed topic"_s);
    // A snapshot of the typed screen, compared after each failed save to show nothing on screen
    // was lost.
    const std::vector<NeedBlock> itemsShown = SheetNeedBlocks(*window.gridPS, PerItemSheet());
    const std::vector<NeedBlock> subjectsShown = SheetNeedBlocks(*window.gridSubjects, PerSubjectSheet());
    auto expectUnchanged = [&] {
        EXPECT_EQ(storedNeeds(u"Telvo_Educator_DevNeeds"_s), storedItems);
        EXPECT_EQ(SheetNeedBlocks(*window.gridPS, PerItemSheet()), itemsShown);
        EXPECT_EQ(SheetNeedBlocks(*window.gridSubjects, PerSubjectSheet()), subjectsShown);
        EXPECT_TRUE(yellow(window));
        EXPECT_TRUE(window.isVisible());
    };

    {
        SCOPED_TRACE("the subject table refuses the write");
        school().execute(u"CREATE TRIGGER refuse BEFORE INSERT ON Telvo_Educator_DevNeeds_Subjects "
                         u"BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s);
        answerSave();
        window.cmdSave->click();
        // Two boxes: the confirmation, then the error message.
        ASSERT_EQ(dialogs().boxes().size(), 2u);
        EXPECT_TRUE(dialogs().boxes()[1].title.startsWith(u"Error : "_s));
        EXPECT_TRUE(dialogs().boxes()[1].prompt.contains(u"disk full"_s));
        // The subject table is empty, and expectUnchanged checks the item table, so nothing from
        // the failed save remains.
        EXPECT_TRUE(storedNeeds(u"Telvo_Educator_DevNeeds_Subjects"_s).isEmpty());
        expectUnchanged();
        school().execute(u"DROP TRIGGER refuse"_s);
        dialogs().clear();
    }
    {
        SCOPED_TRACE("another user saved meanwhile");
        // Stored after the window opened, so the save finds the data changed since it was
        // remembered.
        storeSubjectNeed(fx::Profile6Educator, subj::English4, subj::English4 + 300, {u"Theirs"_s});
        answerSave();
        window.cmdSave->click();
        EXPECT_EQ(dialogs().prompts().back(),
                  u"Another user has changed this data since it was opened; your changes were not saved."_s);
        // Only the other user's row remains.
        EXPECT_EQ(storedNeeds(u"Telvo_Educator_DevNeeds_Subjects"_s).size(), 1);
        expectUnchanged();
        dialogs().clear();
    }
    {
        SCOPED_TRACE("a topic longer than its row takes, its block hidden by the filter");
        // Row 8 is the Topic of the first subject block, the 0|0 block. 256 characters is one over
        // the Topic limit.
        type(*window.gridSubjects, 8, QString(256, u't'));
        window.chkRecSubj[1]->click();
        ASSERT_TRUE(grid::GridSheetReader(*window.gridSubjects).RowHidden(8));
        // Ok answers the length message, which replaces the saved message.
        dialogs().queueAnswer(Answer::Yes);
        dialogs().queueAnswer(Answer::Ok);
        window.cmdSave->click();
        // The caption's leading blank is not part of the name used in the message.
        EXPECT_EQ(dialogs().prompts().back(),
                  u"The \"Topic\" text of <Invalid Subject> has 256 characters; at most 255 can be saved. "
                  u"Please shorten it and save again."_s);
        // The refused save clears the filter and makes the too-long row active, so the user lands
        // on it.
        EXPECT_EQ(grid::GridSheetReader(*window.gridSubjects).ActiveRow(), 8);
        // Rows 7 to 12 are the first subject block's six rows, all shown again.
        for (int row = 7; row <= 12; ++row)
            EXPECT_FALSE(grid::GridSheetReader(*window.gridSubjects).RowHidden(row)) << row;
        EXPECT_EQ(window.gridSubjects->GetCellText(2, 8).size(), 256) << "nothing cut";
        EXPECT_EQ(storedNeeds(u"Telvo_Educator_DevNeeds"_s), storedItems);
        EXPECT_TRUE(yellow(window));
    }
}

// Renaming a table makes the window's initial load fail. exec then returns Rejected after exactly
// one message naming the failing routine. The grades table breaks only the subject read.
TEST_F(NeedsTabsWindowTest, ANeedsLoadThatFailsClosesTheWindowAfterItsOneMessage)
{
    // Only the subject read joins the grades.
    const std::pair<QString, QString> cases[] = {{u"Telvo_Educator_DevNeeds"_s, u"DevelopmentNeeds_Load Routine"_s},
                                                 {u"SchoolGrades"_s, u"DevelopmentNeedsSubjects_Load Routine"_s}};
    for (const auto& [table, routine] : cases) {
        SCOPED_TRACE(table.toStdString());
        school().execute(u"ALTER TABLE %1 RENAME TO Gone"_s.arg(table));
        dialogs().queueAnswer(Answer::Ok);
        // One Ok is queued because only one message may show.
        EXPECT_EQ(make(fx::Profile6Educator)->exec(), QDialog::Rejected);
        ASSERT_EQ(dialogs().boxes().size(), 1u);
        EXPECT_TRUE(dialogs().boxes()[0].prompt.contains(routine));
        school().execute(u"ALTER TABLE Gone RENAME TO %1"_s.arg(table));
        dialogs().clear();
    }
}

// The sabotage runs while the saved message is open. The save has already committed, so only the
// reload that follows fails.
TEST_F(NeedsTabsWindowTest, AReloadThatFailsAfterTheSaveClosesTheWindow)
{
    seedProfile6();
    struct Case {
        QString sabotage;  // what lands while the user reads "Data Saved"
        QString message;   // the reload's one message
        QString restore;   // empty: nothing to undo
    };
    const Case cases[] = {
        {u"ALTER TABLE SchoolGrades RENAME TO Gone"_s, u"DevelopmentNeedsSubjects_Load Routine"_s,
         u"ALTER TABLE Gone RENAME TO SchoolGrades"_s},
        {u"DELETE FROM Educators WHERE EdID = %1"_s.arg(fx::Profile6Educator), u"Error Loading Selected Educator"_s, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sabotage.toStdString());
        frmTelvo_IdentifiedDevNeeds& window = open(fx::Profile6Educator);
        type(*window.gridPS, 7, u"Saved before the reload failed"_s);
        // Captures the case by reference; the host is removed before the case leaves scope.
        auto user = std::make_unique<InterruptingUser>(u"Your Information has been Saved."_s,
                                                       [this, &c] { school().execute(c.sabotage); });
        InterruptingUser& answers = *user;
        std::unique_ptr<dialogs::DialogHost> previous = dialogs::setHost(std::move(user));
        // Yes confirms, Ok closes the saved message and Ok closes the reload's error: three
        // prompts in all.
        answers.queueAnswer(Answer::Yes);
        answers.queueAnswer(Answer::Ok);
        answers.queueAnswer(Answer::Ok);
        window.cmdSave->click();
        // Delivers the events the window posted during the save, so the visibility check sees
        // their effect.
        QCoreApplication::sendPostedEvents();
        const std::vector<QString> prompts = answers.prompts();
        // The previous host is restored before any ASSERT, so a failing assertion cannot leave the
        // interrupting host installed.
        dialogs::setHost(std::move(previous));

        ASSERT_EQ(prompts.size(), 3u);
        EXPECT_TRUE(prompts[2].contains(c.message)) << prompts[2].toStdString();
        EXPECT_FALSE(window.isVisible()) << "a sheet that did not reload whole is not left to be saved";
        EXPECT_EQ(storedNeeds(u"Telvo_Educator_DevNeeds"_s).first(),
                  u"1|1: Saved before the reload failed/ / / "_s);
        // Removes the saved row so the next case's first stored row again comes from its own save.
        school().execute(u"DELETE FROM Telvo_Educator_DevNeeds WHERE StandardID = 1 AND CriteriaID = 1"_s);
        // Deleting the educator has no undo, so its restore is left empty.
        if (!c.restore.isEmpty())
            school().execute(c.restore);
    }
}
