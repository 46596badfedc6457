/*
 * Tests AppraisalWindow through the AppraisalWindowTest fixture. The tests cover opening for an
 * educator and paging standards with Next and Previous, the score entry rules, the unsaved marker
 * shown by yellow(window), the keys, locking by profile, and saving and reloading by criteria key.
 * They also cover a failed save, printing and export, notification drafts and whole captions.
 * Boxes are answered from a scripted queue: a test queues its answer before the action that raises
 * the box, then checks the prompts and clears them. WhileTheNextBoxIsUp puts in a host that runs
 * one step while the next box is up and then answers it from that same queue.
 */
#include "AppraisalWindowTest.h"

#include "appraisal/scoring/SavedScores.h"
#include "platform/grid/GridSheetReader.h"
#include "support/CutCaptions.h"
#include "support/EnterOnButtons.h"
#include "support/ExportToFile.h"
#include "support/PrintToPdf.h"
#include "support/ShownWhole.h"
#include "support/UnsavedWayOut.h"
#include "support/XlrdReadBack.h"

#include <QGroupBox>
#include <QImage>
#include <QTableView>
#include <QUrlQuery>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;
using namespace scoring;
namespace fx = schooldb::fixture;
namespace Answer = dialogs::Answer;

namespace {
// Runs a step while the next box is up, as the event loop of a real box
// does, then lets the test's scripted host answer it.
class WhileTheNextBoxIsUp : public dialogs::DialogHost {
public:
    // The current host is taken out with setHost(nullptr) and kept in m_previous, then this object
    // is put in as the host.
    WhileTheNextBoxIsUp(ScriptedDialogs& scripted, std::function<void()> step)
        : m_scripted(scripted), m_step(std::move(step)), m_previous(dialogs::setHost(nullptr))
    {
        dialogs::setHost(std::unique_ptr<dialogs::DialogHost>(this));
    }
    // The host handed back here is this object, which lives on the test's stack, so it is released
    // rather than deleted.
    ~WhileTheNextBoxIsUp() override { dialogs::setHost(std::move(m_previous)).release(); }
    int messageBox(const dialogs::MessageBoxRequest& request) override
    {
        // Emptying m_step before calling it makes the step run only once, even if the step raises
        // another box.
        if (m_step)
            std::exchange(m_step, {})();
        return m_scripted.messageBox(request);
    }
    QString fileDialog(const dialogs::FileDialogRequest& request) override { return m_scripted.fileDialog(request); }

private:
    ScriptedDialogs& m_scripted;
    std::function<void()> m_step;
    std::unique_ptr<dialogs::DialogHost> m_previous;
};

// This message is shown when an annual score is typed for an item that has no mid-year score.
const QString kAnnualFirst =
    u"The Mid Year Appraiser Score must be captured before the Annual Appraiser score can be captured."_s;

// Standard 1 of the post level 1 and 2 tables has two headings of 3 and 4
// items: item rows 9 to 15, the total in row 16.
constexpr int TotalRow = 16;
}  // namespace

TEST_F(AppraisalWindowTest, OpensForTheSelectedEducatorAndCountsTheStandardsOfItsPostLevel)
{
    signIn(fx::user::Profile3);
    for (int standard = 1; standard <= 7; ++standard)
        chooseAll(fx::PostLevel5, standard);
    struct Case {
        EducatorWindow which;
        int edId;
        QString count;
    };
    // The standard counts follow the post level: 5 for SpecialEducator, 6 for HodA and 7 for
    // PostLevel5.
    for (const Case& c : {Case{EducatorWindow::DevelopmentAppraisal, fx::SpecialEducator, u"5"_s},
                          Case{EducatorWindow::SelfAppraisal, fx::HodA, u"6"_s},
                          Case{EducatorWindow::DevelopmentAppraisal, fx::PostLevel5, u"7"_s}}) {
        AppraisalWindow& window = open(c.which, c.edId);
        EXPECT_EQ(window.windowTitle(), u"Telvo Instrument - Performance Appraisal"_s);
        EXPECT_EQ(window.txtStandardID->text(), u"1"_s);
        EXPECT_EQ(window.txtStandardMax->text(), c.count);
        EXPECT_TRUE(window.gridPL->GetCellText(1, 2).startsWith(u"Performance Standard 1: "_s));
        EXPECT_EQ(window.gridPL->GetCellText(14, 1), u"2026"_s);
        EXPECT_EQ(window.gridPL->GetCellText(1, window.gridPL->RowCount()), u"TOTAL SCORES"_s);
        EXPECT_FALSE(window.chkEmailMode->isVisible());
        EXPECT_EQ(window.cmdSave->text(), u"Save"_s);
        EXPECT_EQ(window.cmdRatingGuide->text(), u"&Rating Guide"_s);
        window.cmdNext->click();
        EXPECT_EQ(window.txtStandardID->text(), u"2"_s);
        EXPECT_TRUE(window.gridPL->GetCellText(1, 2).startsWith(u"Performance Standard 2: "_s));
    }
    EXPECT_TRUE(dialogs().boxes().empty());

    // A post level of "+3" is refused just like "06".
    school().execute(u"UPDATE Educators SET PostLevel = '+3' WHERE EdID = ?"_s, {fx::PostLevel00});
    for (const int edId : {fx::PostLevel06, fx::PostLevel00, 999999}) {
        dialogs().queueAnswer(Answer::Ok);
        // Each refused educator shows one box, and exec returns Rejected without showing the
        // window.
        EXPECT_EQ(make(EducatorWindow::SelfAppraisal, edId)->exec(), QDialog::Rejected);
        expectOneMessage(edId == 999999 ? u"Error Loading Selected Educator"_s : u"Invalid PostLevel for Educator."_s);
    }
    // A standard without a chosen descriptor under one of its headings.
    choose(fx::DeputyB, 1, 1);
    dialogs().queueAnswer(Answer::Ok);
    make(EducatorWindow::SelfAppraisal, fx::DeputyB)->exec();
    expectOneMessage(u"Error Loading Performance Activities, Please check that you've selected descriptors you are to "
                     u"be evaluated on for this Performnce Standard"_s);
}

TEST_F(AppraisalWindowTest, ScoreEntryRulesTotalAndUnsavedMarker)
{
    signIn(fx::user::Profile3);
    AppraisalWindow& window = open(EducatorWindow::DevelopmentAppraisal, fx::SpecialEducator);
    ASSERT_EQ(window.gridPL->RowCount(), TotalRow);
    EXPECT_EQ(window.gridPL->GetCellText(6, TotalRow), u"0"_s);
    struct Step {
        int col, row;
        QString text;
        QString message;  // empty: accepted
        QString cell;     // what the cell then holds
        QString total;
        bool yellow;
    };
    const QString notAScore = u"A score must be 1, 2, 3 or 4."_s;
    // The total sums the annual column. Annual 3 on row 9 gives 3, and annual 4 on row 10 brings
    // it to 7. Emptying row 9's mid-year score keeps its annual, so the total stays 7. A refused
    // annual edit puts the 3 back, and emptying row 10's annual score drops the total to 3. The
    // two refused edits before any accepted one leave Save plain.
    const Step steps[] = {
        {6, 9, u"3"_s, kAnnualFirst, u""_s, u"0"_s, false},  // annual before mid-year
        {5, 10, u"x"_s, notAScore, u""_s, u"0"_s, false},    // pasted text
        {5, 9, u"2"_s, u""_s, u"2"_s, u"0"_s, true},
        {6, 9, u"3"_s, u""_s, u"3"_s, u"3"_s, true},
        {5, 10, u"4"_s, u""_s, u"4"_s, u"3"_s, true},
        {6, 10, u"7"_s, notAScore, u""_s, u"3"_s, true},
        {6, 10, u"4"_s, u""_s, u"4"_s, u"7"_s, true},
        {5, 9, u""_s, u""_s, u""_s, u"7"_s, true},          // an emptied mid-year score; the annual stays
        {6, 9, u"1"_s, kAnnualFirst, u"3"_s, u"7"_s, true},  // refused: back to the score it held
        {6, 10, u""_s, u""_s, u""_s, u"3"_s, true},          // an emptied annual score
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(QStringLiteral("(%1, %2) %3").arg(step.col).arg(step.row).arg(step.text).toStdString());
        // Only a step that expects a box gets an answer queued.
        if (!step.message.isEmpty())
            dialogs().queueAnswer(Answer::Ok);
        edit(window, step.col, step.row, step.text);
        EXPECT_EQ(dialogs().prompts(), step.message.isEmpty() ? std::vector<QString>{} : std::vector<QString>{step.message});
        dialogs().clear();
        EXPECT_EQ(window.gridPL->GetCellText(step.col, step.row), step.cell);
        EXPECT_EQ(window.gridPL->GetCellText(6, TotalRow), step.total);
        EXPECT_EQ(yellow(window), step.yellow);
    }
}

TEST_F(AppraisalWindowTest, EveryEditOfAnUnlockedItemCellMarksTheWindowUnsaved)
{
    signIn(fx::user::Profile3);
    AppraisalWindow& window = open(EducatorWindow::SelfAppraisal, fx::SpecialEducator);
    // Column 12 is the annual comment. A text cell marks the window unsaved just as a score does.
    edit(window, 12, 13, u"An annual comment"_s);
    EXPECT_TRUE(yellow(window));

    // Answering Yes leaves the edit unsaved. Coming back with Previous reloads standard 1 from the
    // store without a question and unmarked.
    dialogs().queueAnswer(Answer::Yes);
    window.cmdNext->click();
    dialogs().clear();
    window.cmdPrevious->click();
    EXPECT_TRUE(dialogs().boxes().empty());
    EXPECT_FALSE(yellow(window));

    // Typed into a comment, Save is yellow from the first keystroke for as
    // long as the typing differs from what the cell holds.
    focusCell(window, 10, 9);
    press(Qt::Key_F2);
    EXPECT_FALSE(yellow(window)) << "an open editor is no edit";
    type(u"~"_s);
    EXPECT_TRUE(yellow(window));
    press(Qt::Key_Escape);
    EXPECT_FALSE(yellow(window)) << "Esc dropped the typing: nothing differs from what is stored";
    EXPECT_TRUE(window.isVisible());
    press(Qt::Key_F2);
    type(u"a"_s);
    press(Qt::Key_Backspace);
    EXPECT_FALSE(yellow(window)) << "typed back to what the cell holds";
    type(u"b"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(window.gridPL->GetCellText(10, 9), u"b"_s);
    EXPECT_TRUE(yellow(window));
}

// The keys reach what the mouse reaches: the sheet shows from the start
// where they will go, pass over the total, which takes no input, and
// Ctrl+Tab leaves the sheet for the buttons, where Enter presses the one
// that has the focus.
TEST_F(AppraisalWindowTest, TheKeysReachTheButtonsAndPassOverTheTotal)
{
    signIn(fx::user::Profile3);
    AppraisalWindow& window = open(EducatorWindow::SelfAppraisal, fx::SpecialEducator);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid::GridSheet& sheet = *window.gridPL;
    QTableView* view = sheet.view();
    // After the load the first item row, row 9, is active and the sheet has the focus.
    ASSERT_EQ(QApplication::focusWidget(), view) << "the sheet has the focus after the load";
    EXPECT_EQ(grid::GridSheetReader(sheet).ActiveRow(), 9);
    EXPECT_FALSE(sheet.ColHidden(grid::GridSheetReader(sheet).ActiveCol())) << "the active cell is one the user sees";
    const QRect active = view->visualRect(view->currentIndex());
    ASSERT_TRUE(active.isValid());
    // The pixel just inside the active cell's left edge is read from a grab of the viewport, to
    // show that the frame is drawn before any key is pressed.
    EXPECT_EQ(view->viewport()->grab().toImage().pixelColor(active.left() + 1, active.center().y()),
              QColor(Qt::black))
        << "the active cell is framed before the first key";

    // The total row's cells, reached with the keys, open no editor and take no key.
    focusCell(window, 6, TotalRow - 1);
    press(Qt::Key_Down);
    for (int col : {6, 5, 4}) {
        EXPECT_EQ(grid::GridSheetReader(sheet).ActiveCol(), col);
        EXPECT_EQ(grid::GridSheetReader(sheet).ActiveRow(), TotalRow);
        EXPECT_EQ(QApplication::focusWidget(), view) << col;
        type(u"7"_s);
        press(Qt::Key_Left);
    }
    EXPECT_EQ(sheet.GetCellText(6, TotalRow), u"0"_s);
    EXPECT_TRUE(dialogs().boxes().empty());
    EXPECT_FALSE(yellow(window));

    // Ctrl+Tab and Ctrl+Shift+Tab leave the sheet for the buttons; Tab
    // walks on to Save, where Enter saves.
    for (const Qt::KeyboardModifiers modifiers : {Qt::ControlModifier | Qt::ShiftModifier,
                                                  Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        view->setFocus();
        QTest::keyClick(view, modifiers & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
        EXPECT_TRUE(window.frameControls->isAncestorOf(QApplication::focusWidget()));
    }
    // At most twelve Tabs are allowed to reach Save; the ASSERT below stops the test if they do
    // not.
    for (int tabs = 0; tabs < 12 && QApplication::focusWidget() != window.cmdSave; ++tabs)
        press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.cmdSave);
    dialogs().queueAnswer(Answer::Ok);
    // Nothing was edited, so Enter on Save gives the "Nothing to Save." box.
    press(Qt::Key_Return);
    expectOneMessage(u"Nothing to Save."_s);

    ExpectEnterPressesEveryFocusedButton(window);
}

// An annual comment being typed is left by Down with its text, as the
// one-line mid-year comment is; opened with F2, Down moves within it.
TEST_F(AppraisalWindowTest, TheKeysLeaveACommentBeingTypedAndMoveWithinOneOpenedWithF2)
{
    signIn(fx::user::Profile3);
    AppraisalWindow& window = open(EducatorWindow::SelfAppraisal, fx::SpecialEducator);
    grid::GridSheet& sheet = *window.gridPL;
    // Column 10 is the mid-year comment and column 12 the annual comment. In both, Down commits
    // the typing and moves to a later row.
    for (const int col : {10, 12}) {
        SCOPED_TRACE(col);
        focusCell(window, col, 9);
        type(u"Good"_s);
        press(Qt::Key_Down);
        EXPECT_EQ(sheet.GetCellText(col, 9), u"Good"_s);
        EXPECT_GT(grid::GridSheetReader(sheet).ActiveRow(), 9) << "the next item's row";
    }
    focusCell(window, 12, 9);
    press(Qt::Key_F2);
    // Ctrl+End puts the caret after "Good", so Return starts a new line inside the annual comment
    // instead of committing it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
    press(Qt::Key_Return);
    type(u"work"_s);
    press(Qt::Key_Up);
    press(Qt::Key_Down);
    // Up and Down moved the caret inside the open editor, so the active row is still 9. Tab then
    // commits both lines.
    EXPECT_EQ(grid::GridSheetReader(sheet).ActiveRow(), 9);
    press(Qt::Key_Tab);
    EXPECT_EQ(sheet.GetCellText(12, 9), u"Good\nwork"_s);
}

TEST_F(AppraisalWindowTest, DevelopmentScoresAreLockedForProfilesOneTwoAndSix)
{
    struct Case {
        int user;
        EducatorWindow which;
        bool locked;
    };
    // Development scores are locked for the Profile6, Profile2 and Principal users, and left open
    // for Profile3 and the Appraiser. Profile6's own self appraisal is not locked.
    for (const Case& c : {Case{fx::user::Profile6, EducatorWindow::DevelopmentAppraisal, true},
                          Case{fx::user::Profile2, EducatorWindow::DevelopmentAppraisal, true},
                          Case{fx::user::Principal, EducatorWindow::DevelopmentAppraisal, true},
                          Case{fx::user::Profile3, EducatorWindow::DevelopmentAppraisal, false},
                          Case{fx::user::Appraiser, EducatorWindow::DevelopmentAppraisal, false},
                          Case{fx::user::Profile6, EducatorWindow::SelfAppraisal, false}}) {
        signIn(c.user);
        AppraisalWindow& window = open(c.which, fx::SpecialEducator);
        // Rows 9 and 15 are the first and last item rows of standard 1.
        for (int row : {9, 15}) {
            window.gridPL->setCursorCol(6);
            window.gridPL->setCursorRow(row);
            EXPECT_EQ(grid::GridSheetReader(*window.gridPL).CellLocked(), c.locked) << c.user;
        }
        // The total is shown only.
        for (int col : {4, 5, 6}) {
            window.gridPL->setCursorCol(col);
            window.gridPL->setCursorRow(TotalRow);
            EXPECT_TRUE(grid::GridSheetReader(*window.gridPL).CellLocked()) << col;
        }
        // Keys typed into a locked cell change nothing.
        focusCell(window, 5, 9);
        type(u"3"_s);
        // A locked cell keeps its empty text, and only an unlocked edit marks Save.
        EXPECT_EQ(window.gridPL->GetCellText(5, 9), c.locked ? u""_s : u"3"_s) << c.user;
        EXPECT_EQ(yellow(window), !c.locked) << c.user;
    }
}

TEST_F(AppraisalWindowTest, UnsavedScoresAskBeforeNextAndPreviousAndDone)
{
    signIn(fx::user::Profile3);
    AppraisalWindow& window = open(EducatorWindow::DevelopmentAppraisal, fx::SpecialEducator);
    edit(window, 5, 9, u"2"_s);
    // No keeps standard 1 together with the typing and the marker.
    dialogs().queueAnswer(Answer::No);
    window.cmdNext->click();
    expectOneMessage(u"You have NOT saved your data. Are you sure you want to continue without saving?"_s);
    EXPECT_EQ(window.txtStandardID->text(), u"1"_s);
    EXPECT_EQ(window.gridPL->GetCellText(5, 9), u"2"_s);
    EXPECT_TRUE(yellow(window));
    // Print and Export refuse while the data is unsaved.
    for (QPushButton* output : {window.cmdPrint, window.cmdExport}) {
        dialogs().queueAnswer(Answer::Ok);
        output->click();
        expectOneMessage(u"You must first save your Data."_s);
    }
    // Yes drops the edit and loads standard 2 unmarked.
    dialogs().queueAnswer(Answer::Yes);
    window.cmdNext->click();
    dialogs().clear();
    EXPECT_EQ(window.txtStandardID->text(), u"2"_s);
    EXPECT_FALSE(yellow(window));
    edit(window, 5, 9, u"1"_s);
    // Yes on Done closes the window, and no appraisal row is stored.
    dialogs().queueAnswer(Answer::Yes);
    window.cmdDone->click();
    EXPECT_FALSE(window.isVisible());
    expectOneMessage(u"You have NOT saved your data. Are you sure you want to continue without saving?"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Telvo_Educator_Appraisal"_s), 0);
}

// A click on a cell already active opens its editor a moment later: while
// the question before Next >> is up. The next standard's load rebuilds the
// rows under that editor, and neither the score rule nor the unsaved marker
// takes the rebuild for an edit of the user's.
TEST_F(AppraisalWindowTest, TheNextStandardLoadsWithoutARuleMessageUnderACellLeftInItsEditor)
{
    signIn(fx::user::Profile3);
    AppraisalWindow& window = open(EducatorWindow::DevelopmentAppraisal, fx::SpecialEducator);
    grid::GridSheet& sheet = *window.gridPL;
    edit(window, 5, 9, u"2"_s);
    // Cell (6, 9) is made active so that the step opens its editor on the annual score while the
    // question is up.
    sheet.SetActiveCell(6, 9);
    {
        // This block's scope limits the swapped host to the Next click; leaving it puts the
        // scripted host back before the checks.
        const WhileTheNextBoxIsUp editorOpens(dialogs(), [&sheet] { sheet.view()->edit(sheet.view()->currentIndex()); });
        dialogs().queueAnswer(Answer::Yes);
        window.cmdNext->click();
    }
    expectOneMessage(u"You have NOT saved your data. Are you sure you want to continue without saving?"_s);
    EXPECT_EQ(window.txtStandardID->text(), u"2"_s);
    EXPECT_FALSE(yellow(window));
    // Standard 2's rows were rebuilt under the open editor. Finishing that editor raises no
    // annual-before-mid-year box and writes nothing back to the cells.
    sheet.FinishEditing();
    EXPECT_TRUE(dialogs().boxes().empty());
    EXPECT_EQ(sheet.GetCellText(5, 9), QString());
    EXPECT_EQ(sheet.GetCellText(6, 9), QString());
    EXPECT_FALSE(yellow(window));
}

TEST_F(AppraisalWindowTest, UnsavedScoresAreNeverLeftWithoutAQuestion)
{
    signIn(fx::user::Profile3);
    for (const EducatorWindow which : {EducatorWindow::DevelopmentAppraisal, EducatorWindow::SelfAppraisal}) {
        // The factory gives a fresh window, its Done button, an edit, a check that the edit took
        // and the marker, for each way out to be tried.
        ExpectEveryWayOutAsksWhileUnsaved(dialogs(), [&] {
            AppraisalWindow* window = &open(which, fx::SpecialEducator);
            return UnsavedWindowProbe{window, window->cmdDone, [=] { edit(*window, 5, 9, u"2"_s); },
                                      [=] { return window->gridPL->GetCellText(5, 9) == u"2"_s; },
                                      [=] { return yellow(*window); }};
        });
    }

    // Right after a successful save there is nothing to ask.
    AppraisalWindow& window = open(EducatorWindow::DevelopmentAppraisal, fx::SpecialEducator);
    edit(window, 5, 9, u"2"_s);
    EXPECT_EQ(save(window), u"Your Information has been Saved."_s);
    window.cmdDone->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_F(AppraisalWindowTest, SavedScoresReloadByKeyAfterTheChoiceChangedAndGiveTheFinalScore)
{
    signIn(fx::user::Profile3);
    // Five chosen items give rows 9 to 13 and the total in row 14. Items 1, 3 and 5 fall under
    // heading 1 and items 10 and 12 under heading 2.
    for (int item : {1, 3, 5, 10, 12})
        choose(fx::PostLevel5, 1, item);
    {
        AppraisalWindow& window = open(EducatorWindow::DevelopmentAppraisal, fx::PostLevel5);
        ASSERT_EQ(window.gridPL->RowCount(), 14);
        dialogs().queueAnswer(Answer::Ok);
        window.cmdSave->click();
        expectOneMessage(u"Nothing to Save."_s);
        edit(window, 5, 9, u"2"_s);   // item 1
        edit(window, 6, 9, u"3"_s);
        edit(window, 5, 11, u"1"_s);  // item 5
        edit(window, 6, 11, u"4"_s);
        edit(window, 10, 9, u"Good start"_s);
        edit(window, 12, 12, u"O'Neill's year"_s);
        // No to the save question stores nothing and leaves the window unsaved.
        dialogs().queueAnswer(Answer::No);
        window.cmdSave->click();
        expectOneMessage(u"Save Data ?\r\n\r\nAre you Sure ?"_s);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM Telvo_Educator_Appraisal"_s), 0);
        EXPECT_EQ(save(window), u"Your Information has been Saved."_s);
        EXPECT_FALSE(yellow(window));
        EXPECT_EQ(window.gridPL->GetCellText(6, 11), u"4"_s);
        EXPECT_EQ(window.gridPL->GetCellText(6, 10), u""_s);  // a stored 0 shows empty
        // The total is 7: the annual 3 of item 1 plus the annual 4 of item 5.
        EXPECT_EQ(window.gridPL->GetCellText(6, 14), u"7"_s);
        window.cmdDone->click();
    }
    EXPECT_EQ(ReadFinalScores(school(), Year, fx::PostLevel5), (std::vector<StandardFinalScore>{{1, 7}}));
    // Items 1, 3 and 5 have no annual comment, and each is stored with a single space.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Telvo_Educator_Appraisal WHERE AnnualComments = ' ' AND CriteriaID < 10"_s), 3);
    // All five shown items are stored, each with the same completion date.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Telvo_Educator_Appraisal WHERE DateCompleted = '03/03/2026'"_s), 5);

    // Item 1 is no longer chosen, item 2 is.
    school().execute(u"DELETE FROM Telvo_Educator_Desc WHERE CriteriaID = 1"_s);
    choose(fx::PostLevel5, 1, 2);
    AppraisalWindow& window = open(EducatorWindow::DevelopmentAppraisal, fx::PostLevel5);
    // Row 9 now holds item 2. Stored scores are matched by criteria key, not by row, so item 2
    // shows nothing and item 5 keeps its scores.
    ASSERT_EQ(window.gridPL->GetCellText(3, 9), u"2"_s);
    EXPECT_EQ(window.gridPL->GetCellText(5, 9), u"");     // item 2: nothing stored
    EXPECT_EQ(window.gridPL->GetCellText(5, 11), u"1"_s);  // item 5 keeps its own scores
    EXPECT_EQ(window.gridPL->GetCellText(6, 11), u"4"_s);
    // "Good start" still shows because the mid-year comment cell is joined over heading 1, and
    // items 3 and 5 hold it.
    EXPECT_EQ(window.gridPL->GetCellText(10, 9), u"Good start"_s);
    EXPECT_EQ(window.gridPL->GetCellText(12, 12), u"O'Neill's year"_s);
    // With item 1 no longer shown, the total is item 5's annual 4 alone.
    EXPECT_EQ(window.gridPL->GetCellText(6, 14), u"4"_s);
    EXPECT_FALSE(yellow(window));
    edit(window, 5, 9, u"3"_s);
    save(window);
    const db::Recordset keys = school().query(
        u"SELECT group_concat(CriteriaID) FROM (SELECT CriteriaID FROM Telvo_Educator_Appraisal ORDER BY CriteriaID)"_s);
    // After the save, the stored keys are exactly the items shown, and item 1's row is gone.
    EXPECT_EQ(keys.field(0).toString(), u"2,3,5,10,12"_s);
    EXPECT_EQ(ReadFinalScores(school(), Year, fx::PostLevel5), (std::vector<StandardFinalScore>{{1, 4}}));

    // The self appraisal stores its own rows and leaves the final score alone.
    AppraisalWindow& self = open(EducatorWindow::SelfAppraisal, fx::PostLevel5);
    edit(self, 5, 9, u"4"_s);
    edit(self, 6, 9, u"4"_s);
    // The comment is trimmed of spaces and line breaks before it is stored. Through the joined
    // cell it goes to the three heading-1 items 2, 3 and 5.
    edit(self, 10, 9, u"  \r\nMy own view  "_s);
    save(self);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Telvo_Educator_SelfAppraisal WHERE MidYearComments = 'My own view'"_s), 3);
    EXPECT_EQ(ReadFinalScores(school(), Year, fx::PostLevel5), (std::vector<StandardFinalScore>{{1, 4}}));
}

TEST_F(AppraisalWindowTest, AFailedSaveKeepsTheStoredRowsTheTypingAndTheMarker)
{
    signIn(fx::user::Profile3);
    // One stored row already holds item 1, with an annual score of 2. The trigger makes every
    // insert of a final score fail.
    storeScore(u"Telvo_Educator_Appraisal"_s, fx::SpecialEducator, 1, 1, qlonglong(3), qlonglong(2));
    school().execute(u"CREATE TRIGGER refuse_final BEFORE INSERT ON Telvo_Educator_FinalScore "
                     u"BEGIN SELECT RAISE(ABORT, 'the disk is full'); END"_s);
    AppraisalWindow& window = open(EducatorWindow::DevelopmentAppraisal, fx::SpecialEducator);
    EXPECT_EQ(window.gridPL->GetCellText(6, 9), u"2"_s);
    edit(window, 6, 9, u"4"_s);
    dialogs().queueAnswer(Answer::Yes);
    dialogs().queueAnswer(Answer::Ok);
    window.cmdSave->click();
    // Two boxes come up: the save question, and then an error that names both the database message
    // and the routine.
    ASSERT_EQ(dialogs().boxes().size(), 2u);
    EXPECT_TRUE(dialogs().boxes()[1].prompt.contains(u"the disk is full"_s));
    EXPECT_TRUE(dialogs().boxes()[1].prompt.contains(u"Procedure: saveEducatorAppraisal Routine"_s));
    dialogs().clear();
    // The stored rows are unchanged, still one row with annual 2. The typed 4 and the marker are
    // kept for another try.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Telvo_Educator_Appraisal"_s), 1);
    EXPECT_EQ(count(u"SELECT AnnualAppraiser FROM Telvo_Educator_Appraisal"_s), 2);
    EXPECT_EQ(window.gridPL->GetCellText(6, 9), u"4"_s);
    EXPECT_TRUE(yellow(window));
    EXPECT_TRUE(window.gridPL->isVisible());

    school().execute(u"DROP TRIGGER refuse_final"_s);
    EXPECT_EQ(save(window), u"Your Information has been Saved."_s);
    // Once the trigger is gone, all seven item rows are stored and the final score is the typed 4.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Telvo_Educator_Appraisal"_s), 7);
    EXPECT_EQ(ReadFinalScores(school(), Year, fx::SpecialEducator), (std::vector<StandardFinalScore>{{1, 4}}));
}

TEST_F(AppraisalWindowTest, PrintsAndExportsUnderTheirTitlesFromEitherWindow)
{
    signIn(fx::user::Profile3);
    for (EducatorWindow which : {EducatorWindow::DevelopmentAppraisal, EducatorWindow::SelfAppraisal}) {
        AppraisalWindow& window = open(which, fx::SpecialEducator);
        // Two clicks on Next page to standard 3 of 5, which the offered file name shows.
        window.cmdNext->click();
        window.cmdNext->click();
        const QString file = tempPath(u"appraisal.xls"_s);
        QFile::remove(file);
        const std::optional<QString> offered = ExportToFile(dialogs(), *window.cmdExport, file);
        ASSERT_TRUE(offered);
        // Both windows offer this same export title and a single sheet named "Development
        // Appraisal".
        EXPECT_TRUE(offered->contains(u" - Telvo Development Appraisal (Ed 1008, 3 of 5)  - "_s));
        dialogs().clear();
        ReadBook book;
        readWithXlrd(file, &book);
        EXPECT_EQ(book.sheetNames, QStringList{u"Development Appraisal"_s});
        EXPECT_NE(findCell(book, u"TOTAL SCORES"_s), nullptr);
    }

    AppraisalWindow& window = open(EducatorWindow::DevelopmentAppraisal, fx::SpecialEducator);
    const QString text =
        PrintToPdf(dialogs(), *window.cmdPrint, tempPath(u"appraisal.pdf"_s), [](frm2012PrintGrids& dialog) {
            // The print dialog opens with the page number at the bottom right.
            EXPECT_EQ(dialog.cboPrintPNo->currentText(), u"Bottom - Right"_s);
        });
    EXPECT_TRUE(text.contains(u"Telvo Instrument -"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"2026/03/03"_s));
    EXPECT_TRUE(text.contains(u"TOTAL SCORES"_s));
    EXPECT_TRUE(text.contains(u"Performance Standard 1"_s));
}

// Row 4 holds the standard's criteria headings, joined over the columns from
// the mid-year score on, some of which are hidden: the row is as tall as the
// headings need across the columns that show.
TEST_F(AppraisalWindowTest, TheLongestCriteriaHeadingsOfEachPostLevelFamilyShowWholeOnScreenOnPaperAndInTheWorkbook)
{
    signIn(fx::user::Profile3);
    for (int standard = 1; standard <= 7; ++standard)
        chooseAll(fx::PostLevel5, standard);
    struct Case {
        const char* family;
        EducatorWindow which;
        int edId;
    };
    for (const Case& c : {Case{"post levels 1 and 2", EducatorWindow::DevelopmentAppraisal, fx::HodA},
                          Case{"post levels 3 to 5", EducatorWindow::SelfAppraisal, fx::PostLevel5}}) {
        SCOPED_TRACE(c.family);
        AppraisalWindow& window = open(c.which, c.edId);
        grid::GridSheet& grid = *window.gridPL;
        // Paged through, then back to the standard of the longest headings.
        const int count = window.txtStandardMax->text().toInt();
        QString longest;
        int longestStandard = 0;
        // Every standard is paged through to find the longest text in the heading cell (5, 4).
        // Previous then goes back to that standard.
        for (int standard = 1; standard <= count; ++standard) {
            if (standard > 1)
                window.cmdNext->click();
            if (grid.GetCellText(5, 4).size() > longest.size()) {
                longest = grid.GetCellText(5, 4);
                longestStandard = standard;
            }
        }
        for (int standard = count; standard > longestStandard; --standard)
            window.cmdPrevious->click();
        ASSERT_EQ(grid.GetCellText(5, 4), longest);

        EXPECT_EQ(ScreenInkCutOff(grid, 5, 4), 0) << "dark pixels cut off on screen of " << longest.toStdString();

        const QString pdf = tempPath(u"appraisal.pdf"_s);
        PrintToPdf(dialogs(), *window.cmdPrint, pdf);
        EXPECT_EQ(PrintedTextFault(pdf, 1, longest), QString());

        const QString file = tempPath(u"appraisal.xls"_s);
        QFile::remove(file);
        dialogs().queueFile(file);
        window.cmdExport->click();
        dialogs().clear();
        ReadBook book;
        readWithXlrd(file, &book);
        const ReadCell* headings = findCell(book, longest);
        ASSERT_NE(headings, nullptr);
        // The workbook row is checked to be at least as tall as its heading text needs.
        EXPECT_GE(book.rows.value(headings->row).height, WorkbookTextNeeds(book, headings->row, headings->col));
    }
}

TEST_F(AppraisalWindowTest, NotificationModeForTheAppraisedEducator)
{
    // HodA has a real address, DeputyA only blanks, and HodB none at all.
    addAppraiser(fx::Profile6Educator, fx::HodA);     // an address
    addAppraiser(fx::Profile6Educator, fx::DeputyA);  // blanks only
    addAppraiser(fx::Profile6Educator, fx::HodB);     // none: not listed
    const QString address =
        school().query(u"SELECT EmailAddress FROM Educators WHERE EdID = ?"_s, {fx::HodA}).text(u"EmailAddress"_s).trimmed();

    // Another user never sees the box.
    signIn(fx::user::Profile3);
    EXPECT_FALSE(open(EducatorWindow::SelfAppraisal, fx::Profile6Educator).chkEmailMode->isVisible());

    signIn(fx::user::Profile6);
    AppraisalWindow& window = open(EducatorWindow::SelfAppraisal, fx::Profile6Educator);
    ASSERT_TRUE(window.chkEmailMode->isVisible());
    // For the educator's own self appraisal the box starts ticked. "&&" in the caption shows a
    // single "&".
    EXPECT_TRUE(window.chkEmailMode->isChecked());
    EXPECT_EQ(window.cmdSave->text(), u"Save && Notify"_s);
    const QString notice = u"Please make sure that Outlook is open.\r\n"
                           u"If you get a message 'A program is trying \u2026', please allow access."_s;
    // Unticking raises no box, and ticking again shows the notice.
    window.chkEmailMode->click();
    EXPECT_EQ(window.cmdSave->text(), u"Save"_s);
    EXPECT_TRUE(dialogs().boxes().empty());
    dialogs().queueAnswer(Answer::Ok);
    window.chkEmailMode->click();
    expectOneMessage(notice);
    EXPECT_EQ(window.cmdSave->text(), u"Save && Notify"_s);
    window.chkEmailMode->click();
    // After one untick and re-tick, ticking again shows no further notice. None of these toggles
    // marks the window unsaved.
    window.chkEmailMode->click();
    EXPECT_TRUE(dialogs().boxes().empty());
    EXPECT_FALSE(yellow(window));

    edit(window, 5, 9, u"3"_s);
    dialogs().queueAnswer(Answer::Yes);
    dialogs().queueAnswer(Answer::Ok);
    window.cmdSave->click();
    ASSERT_EQ(dialogs().boxes().size(), 2u);
    // The save question lists DeputyA with empty brackets and HodA with its address, leaves HodB
    // out, and then adds the notice.
    EXPECT_EQ(dialogs().boxes()[0].prompt, u"Email Notification will be sent to your Appraiser Members:\r\n"
                                           u"  - DLAMINI, Nomsa ()\r\n"
                                           u"  - VAN DER MERWE, Elize ("_s +
                                               address + u")\r\n"_s + notice +
                                               u"\r\n\r\nSave Data ?\r\n\r\nAre you Sure ?"_s);
    EXPECT_EQ(dialogs().boxes()[1].prompt,
              u"Your Information has been Saved.\r\n\r\nIf the system was able to send Emails, please look in your "
              u"Drafts or Inbox folders.\r\nYou can review and send the Emails."_s);
    dialogs().clear();
    ASSERT_EQ(drafts.size(), 1u);
    // The draft goes only to HodA's address. Its body gives the item's mid-year score and a dash
    // for the missing annual score.
    EXPECT_EQ(drafts[0].path(QUrl::FullyDecoded), address);
    const QString body = QUrlQuery(drafts[0]).queryItemValue(u"body"_s, QUrl::FullyDecoded);
    EXPECT_TRUE(body.contains(u": Mid-Year 3, Annual -"_s)) << body.toStdString();
    EXPECT_TRUE(QUrlQuery(drafts[0]).queryItemValue(u"subject"_s, QUrl::FullyDecoded).contains(u"Performance Standard 1, 2026"_s));

    // No mail program took the draft: the save stands, and the box says so
    // and nothing of drafts.
    mailProgramAnswers = false;
    // Row 10 holds the second item. The stored 2 is found as the key one above the smallest stored
    // key.
    edit(window, 5, 10, u"2"_s);
    EXPECT_EQ(save(window), u"Your Information has been Saved.\r\n\r\n"
                            u"No mail program could be opened, so no message was drafted."_s);
    EXPECT_EQ(count(u"SELECT MidYearSelf FROM Telvo_Educator_SelfAppraisal WHERE CriteriaID = "
                    u"(SELECT MIN(CriteriaID) FROM Telvo_Educator_SelfAppraisal) + 1"_s),
              2);

    // Saved with the box unticked: the plain saved box, no draft.
    window.chkEmailMode->click();
    edit(window, 5, 11, u"1"_s);
    EXPECT_EQ(save(window), u"Your Information has been Saved."_s);
    // The count of 2 includes the draft that found no mail program to take it. The unticked save
    // adds none.
    EXPECT_EQ(drafts.size(), 2u);

    // Only appraisers whose address is blanks: no e-mail goes.
    school().execute(u"DELETE FROM Telvo_Educator_Appraiser WHERE Appraiser_Member = ?"_s, {fx::HodA});
    AppraisalWindow& blanks = open(EducatorWindow::DevelopmentAppraisal, fx::Profile6Educator);
    ASSERT_TRUE(blanks.chkEmailMode->isVisible());
    edit(blanks, 10, 9, u"Seen"_s);
    EXPECT_EQ(save(blanks),
              u"Your Information has been Saved.\r\n\r\nHowever No Email was sent (error: Unable to get Emails)."_s);
    EXPECT_EQ(drafts.size(), 2u);
}

// The paged window opens with every caption whole in this desktop's font,
// its command column's "Export (Excel)" and "<< Previous" among them, and
// Save keeps its whole caption as it turns into "Save & Notify" and back.
TEST_F(AppraisalWindowTest, EveryCaptionShowsWholeAlsoWhenSaveBecomesSaveAndNotify)
{
    // An appraiser with an address makes Save start as "Save & Notify".
    addAppraiser(fx::Profile6Educator, fx::HodA);
    signIn(fx::user::Profile6);
    AppraisalWindow& window = open(EducatorWindow::SelfAppraisal, fx::Profile6Educator);
    ASSERT_EQ(window.cmdSave->text(), u"Save && Notify"_s);
    EXPECT_EQ(CutCaptions(window), std::vector<QString>{});
    window.chkEmailMode->click();
    ASSERT_EQ(window.cmdSave->text(), u"Save"_s);
    dialogs().queueAnswer(Answer::Ok);
    window.chkEmailMode->click();
    dialogs().clear();
    // Processing events lets the window lay out again after the caption change, before the
    // captions are measured.
    QCoreApplication::processEvents();
    EXPECT_EQ(CutCaptions(window), std::vector<QString>{});
    EXPECT_EQ(window.cmdExport->text(), u"Export (Excel)"_s);
}
