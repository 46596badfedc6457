/*
 * Tests of the educator register window, covering the first load of the list, the command column's
 * order and captions, and choosing an educator by click, keys, header sort or search. They also
 * cover the rules that show or hide commands for each user and educator, the modal windows the
 * commands open, and how reads of a removed, damaged or held school file are reported. Each test
 * opens the register with `openRegister` for a fixture user. It seeds rows with the fixture's
 * insert helpers before or after the opening, queues a dialog answer before each action that
 * raises a message box, and then reads the window's controls. `fakeEveryWindow` makes the commands
 * record in `opened()` the window, educator and modality they asked for. The helpers below read
 * what the user sees, so that a test can compare it before and after an action.
 */
#include "appraisal/register/RegisterWindowTest.h"
#include "common/OpeningSize.h"
#include "common/SessionState.h"
#include "platform/grid/GridSheetReader.h"
#include "support/ControlPlaces.h"
#include "support/EnterInTextBoxes.h"
#include "support/HeldSchoolFile.h"
#include "support/UserAction.h"

#include <QGroupBox>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

using namespace Qt::StringLiterals;
namespace fx = schooldb::fixture;

namespace {

// The prompt that every educator command gives when no educator is chosen.
const QString SelectFirst = u"Please select an Educator to continue."_s;

// The buttons that the count enables only while the list has rows.
std::vector<QPushButton*> countedButtons(const frmTelvo_Educators& window)
{
    // Four of these are looked up by object name through `commandButton`; the print and search
    // buttons are members of the window.
    return {window.commandButton(u"cmdEdit"),        window.commandButton(u"cmdPL"),
            window.commandButton(u"cmdPMCheckList"), window.commandButton(u"cmdScoreSheet"),
            window.cmdPrintEducatorList,             window.cmdSearch};
}

// The educator commands, as the user reaches them.
std::vector<QPushButton*> educatorCommands(const frmTelvo_Educators& window)
{
    std::vector<QPushButton*> commands;
    // The order is that of `RegisterCommandTable`, which the column test ties to the order of the
    // layout.
    for (const RegisterCommandRow& command : RegisterCommandTable)
        commands.push_back(window.commandButton(command.objectName));
    return commands;
}

// The captions of the educator commands that stand shown, top to bottom.
std::vector<QString> shownCommands(const frmTelvo_Educators& window)
{
    std::vector<QString> shown;
    for (QPushButton* button : educatorCommands(window))
        if (!button->isHidden())
            shown.push_back(button->text());
    return shown;
}

// What the user sees of the choice: the educator chosen, its row, the side
// lists and the commands shown.
auto choiceSeen(const frmTelvo_Educators& window)
{
    QList<int> chosenRows;
    for (const QModelIndex& index : window.gridEducator->view()->selectionModel()->selectedRows())
        chosenRows.append(index.row() + 1);
    // The tuple compares with `==` as a whole, so one check can show that nothing of the choice
    // changed.
    return std::tuple(window.selectedEdID(), window.selectedName(), chosenRows, window.frameDSGMember->title(),
                      window.grdAppraiser->RowCount(), window.grdResource->RowCount(), shownCommands(window));
}

// What a click on the educator's row shows, read by clicking it again.
std::vector<QString> clickedPattern(frmTelvo_Educators& window, int edId)
{
    // The EdID is looked for as text in column 5 from sheet row 1. The sheet row is one above the
    // model row, hence `row - 1` in the index.
    const int row = std::max(0, window.gridEducator->FindInColumn(5, 1, -1, QString::number(edId)));
    QTableView* view = window.gridEducator->view();
    const QModelIndex index = view->model()->index(row - 1, 0);
    // The row is scrolled into view first, so that its visual rectangle lies in the viewport the
    // click lands on.
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    return shownCommands(window);
}

}  // namespace

TEST_F(RegisterWindowTest, FirstShowLoadsTheListOnceForTheYear)
{
    // A wrong year is set first, so that the 2026 read below shows the first show set the year to
    // the year of the test clock.
    gCurrentYear = u"1999"_s;
    frmTelvo_Educators* window = openRegister(fx::user::Principal);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), u"Telvo Instrument - Educator List"_s);
    EXPECT_EQ(gCurrentYear, u"2026"_s);
    EXPECT_EQ(window->lblCurrentYear->text(), u"2026"_s);
    EXPECT_EQ(window->userEdID(), fx::Principal);
    // Nothing is chosen at first: no tag, EdID 0 and no name.
    EXPECT_TRUE(window->tag().text().isEmpty());
    EXPECT_EQ(window->selectedEdID(), 0);
    EXPECT_TRUE(window->selectedName().isEmpty());

    grid::GridSheet& list = *window->gridEducator;
    // The Principal sees every one of the 24 educators in the list, and the count label agrees.
    ASSERT_EQ(list.RowCount(), 24);
    EXPECT_EQ(window->lblCount->text(), u"24"_s);
    EXPECT_EQ(list.GetCellText(1, 0), u"Educator"_s);
    // Columns 5 and 6 stay hidden; column 6 holds the code ED0013 that the row check reads.
    EXPECT_TRUE(list.ColHidden(5));
    EXPECT_TRUE(list.ColHidden(6));
    const int row = rowOf(*window, fx::DOliveira);
    EXPECT_EQ(list.GetCellText(1, row), u"D'Oliveira M"_s);
    EXPECT_EQ(list.GetCellText(2, row), u"8207076013088"_s);
    EXPECT_EQ(list.GetCellText(3, row), u"08021947"_s);
    EXPECT_EQ(list.GetCellText(4, row), u"01"_s);
    EXPECT_EQ(list.GetCellText(6, row), u"ED0013"_s);
    // Adams first and Venter last: the list is loaded in name order.
    EXPECT_EQ(list.GetCellText(1, 1), u"Adams F"_s);
    EXPECT_EQ(list.GetCellText(1, 24), u"Venter P"_s);
    for (QPushButton* button : countedButtons(*window))
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();

    // The list load shows the assigning buttons to user IDs 1 to 3; the
    // activation of profile 1 closes the appraisal buttons.
    EXPECT_TRUE(shown(window->commandButton(u"cmdEdit")));
    // The resource button is shown while the descriptor choice is not, in the same load.
    EXPECT_TRUE(shown(window->commandButton(u"cmdresource")));
    EXPECT_FALSE(shown(window->commandButton(u"cmdDEscChoice")));
    for (QPushButton* button : {window->commandButton(u"cmdPL"), window->commandButton(u"cmdWorkplan"),
                                window->commandButton(u"cmdScoreSheet"), window->commandButton(u"cmdScoreSheetPL4"),
                                window->commandButton(u"cmdPMCheckList")})
        EXPECT_FALSE(shown(button)) << button->objectName().toStdString();
    EXPECT_TRUE(shown(window->commandButton(u"cmdSelfAppraisal")));
    EXPECT_TRUE(shown(window->commandButton(u"cmdIdentifiedDevNeeds")));

    // Later resizes only lay out: the list is not read again.
    school().execute(u"UPDATE Educators SET PostLevel = '01' WHERE EdID = ?"_s, {fx::PostLevel06});
    window->resize(window->width() + 40, window->height() + 40);
    QApplication::processEvents();
    EXPECT_EQ(list.RowCount(), 24);
}

// The command column, top to bottom, as the user knows it; a window added
// later may stand among its commands.
TEST_F(RegisterWindowTest, TheCommandsStandInTheirOrderWithTheirCaptions)
{
    frmTelvo_Educators* window = openRegister(fx::user::Principal);
    ASSERT_NE(window, nullptr);
    // Each pair must be found below the one before it, so other buttons may stand between them,
    // but none of these may swap places.
    const std::vector<std::pair<QString, QString>> expected = {
        {u"cmdEdit"_s, u"Assign Educator Appraiser"_s},
        {u"cmdresource"_s, u"Assign Educator  Resource Person"_s},
        {u"cmdDEscChoice"_s, u"Telvo Descriptor Choice"_s},
        {u"cmdWorkplan"_s, u"Telvo Workplan"_s},
        {u"cmdSelfAppraisal"_s, u"Telvo Self Appraisal"_s},
        {u"cmdPL"_s, u"Telvo Supervisor Appraisal"_s},
        {u"cmdScoreSheet"_s, u"Telvo PL1 Composite Score Sheet"_s},
        {u"cmdScoreSheetPL2"_s, u"Telvo PL2 Composite Score Sheet"_s},
        {u"cmdScoreSheetPL3"_s, u"Telvo PL3 Composite Score Sheet"_s},
        {u"cmdScoreSheetPL4"_s, u"Telvo PL4 Composite Score Sheet"_s},
        {u"cmdPMCheckList"_s, u"Telvo Check List"_s},
        {u"cmdIdentifiedDevNeeds"_s, u"Telvo Identified Developments Needs"_s},
        {u"cmdSUmmativeScore"_s, u"Telvo Summative Score Sheet"_s},
        {u"cmdPrintEducatorList"_s, u"Print Educator List"_s},
        {u"cmdDone"_s, u"Done"_s},
    };
    std::vector<std::pair<QString, QString>> column;
    // Only the push buttons among the layout's items are taken; spacers and other widgets are
    // skipped.
    const QLayout& layout = *window->frameControls->layout();
    for (int item = 0; item < layout.count(); ++item)
        if (const auto* button = qobject_cast<const QPushButton*>(layout.itemAt(item)->widget()))
            column.emplace_back(button->objectName(), button->text());
    // `below` moves past each match, so the next `find` searches only lower down. A pair out of
    // order, or missing, makes `find` reach the end.
    auto below = column.begin();
    for (const auto& [name, caption] : expected) {
        below = std::find(below, column.end(), std::pair{name, caption});
        ASSERT_NE(below, column.end()) << name.toStdString() << " " << caption.toStdString() << " out of its place";
        ++below;
    }
}

// Every row of the command table makes one button, and the column holds
// nothing else but the window's own buttons: no command twice, none stray.
TEST_F(RegisterWindowTest, TheCommandColumnIsTheCommandTableAndTheWindowsOwnButtons)
{
    frmTelvo_Educators* window = openRegister(fx::user::Principal);
    ASSERT_NE(window, nullptr);
    QStringList expected;
    for (const RegisterCommandRow& command : RegisterCommandTable)
        expected << command.objectName.toString() + u" / "_s + command.caption.toString();
    // The window's own three buttons follow the table's rows at the bottom of the column.
    expected << u"cmdSUmmativeScore / Telvo Summative Score Sheet"_s << u"cmdPrintEducatorList / Print Educator List"_s
             << u"cmdDone / Done"_s;

    QStringList column;
    const QLayout& layout = *window->frameControls->layout();
    for (int item = 0; item < layout.count(); ++item)
        if (const auto* button = qobject_cast<const QPushButton*>(layout.itemAt(item)->widget()))
            column << button->objectName() + u" / "_s + button->text();
    // Exact equality: the same buttons in the same order, none twice and none left over.
    EXPECT_EQ(column, expected);

    // A button of the frame that the column does not lay out would stand
    // loose over it.
    QStringList inFrame;
    // Only direct children of the frame are taken. Both lists are sorted first, since the frame's
    // child order need not be the layout's.
    for (const QPushButton* button : window->frameControls->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        inFrame << button->objectName() + u" / "_s + button->text();
    inFrame.sort();
    expected.sort();
    EXPECT_EQ(inFrame, expected);
}

TEST_F(RegisterWindowTest, AnEmptyListDisablesTheCountedButtons)
{
    // Users whose register lists no educator; each is opened in turn.
    for (const int userId : {fx::user::Profile1, fx::user::Profile2, fx::user::Profile4, fx::user::Profile7,
                             fx::user::Archived, fx::user::ZeroLink}) {
        frmTelvo_Educators* window = openRegister(userId);
        ASSERT_NE(window, nullptr) << "user " << userId;
        EXPECT_EQ(window->gridEducator->RowCount(), 0) << "user " << userId;
        EXPECT_EQ(window->lblCount->text(), u"0"_s) << "user " << userId;
        for (QPushButton* button : countedButtons(*window))
            EXPECT_FALSE(button->isEnabled()) << "user " << userId << " " << button->objectName().toStdString();
        // The work plan and resource buttons are not among the counted ones, so an empty list
        // leaves them enabled.
        EXPECT_TRUE(window->commandButton(u"cmdWorkplan")->isEnabled());
        EXPECT_TRUE(window->commandButton(u"cmdresource")->isEnabled());
    }
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_F(RegisterWindowTest, AClickSelectsLoadsTheSideGridsAndAppliesTheRules)
{
    // The rows are seeded before the opening, so the list load and the click read them.
    for (const int appraisee : fx::AppraiseesOfHodA)
        addAppraiser(appraisee, fx::HodA);
    addAppraiser(1018, fx::ArchivedPostLevel3);
    addAppraiser(1018, fx::Principal, Year - 1);  // another year: not in the side grid
    addResourcePerson(1018, fx::ResourcePersonA);
    addAppraiser(fx::HodA, fx::Principal);
    frmTelvo_Educators* window = openRegister(fx::user::Appraiser);
    ASSERT_NE(window, nullptr);
    // The appraiser user's list holds four educators.
    ASSERT_EQ(window->gridEducator->RowCount(), 4);
    // Unlike for the Principal, the first load does not show this user the appraiser-assigning
    // button.
    EXPECT_FALSE(shown(window->commandButton(u"cmdEdit")));
    EXPECT_TRUE(shown(window->commandButton(u"cmdresource")));

    clickEducator(*window, 1018);
    EXPECT_EQ(window->selectedEdID(), 1018);
    EXPECT_EQ(window->selectedName(), u"Shabalala M"_s);
    // The appraiser grid pads names with a leading space. An archived appraiser's name is joined
    // by non-breaking spaces to the "(Archived)" mark.
    const QChar nbsp(0x00A0);
    ASSERT_EQ(window->grdAppraiser->RowCount(), 2);
    EXPECT_EQ(window->grdAppraiser->GetCellText(1, 1), u" "_s + nbsp + u"Smith  D"_s + nbsp + u"(Archived)"_s);
    // Surname and initial stand two spaces apart in the side grids.
    EXPECT_EQ(window->grdAppraiser->GetCellText(1, 2), u" van der Merwe  E"_s);
    ASSERT_EQ(window->grdResource->RowCount(), 1);
    EXPECT_EQ(window->grdResource->GetCellText(1, 1), u" Mahlaba  J"_s);
    // The resource loader runs second: caption and count are its.
    EXPECT_EQ(window->frameDSGMember->title(), u" Resource Members for: Shabalala M "_s);
    EXPECT_EQ(window->lblDSGCount->text(), u"1"_s);
    // 1018 is a post level 1 educator, so only the PL1 score sheet is shown.
    EXPECT_TRUE(shown(window->commandButton(u"cmdScoreSheet")));
    EXPECT_FALSE(shown(window->commandButton(u"cmdScoreSheetPL2")));
    EXPECT_FALSE(shown(window->commandButton(u"cmdDEscChoice")));
    EXPECT_TRUE(shown(window->commandButton(u"cmdPL"))) << "the user appraises the educator";
    EXPECT_FALSE(shown(window->commandButton(u"cmdWorkplan")));
    EXPECT_FALSE(shown(window->commandButton(u"cmdSelfAppraisal")));

    // The own record, post level 2.
    clickEducator(*window, fx::HodA);
    EXPECT_EQ(window->selectedEdID(), fx::HodA);
    EXPECT_TRUE(shown(window->commandButton(u"cmdScoreSheetPL2")));
    EXPECT_FALSE(shown(window->commandButton(u"cmdScoreSheet")));
    EXPECT_TRUE(shown(window->commandButton(u"cmdWorkplan")));
    EXPECT_TRUE(shown(window->commandButton(u"cmdSelfAppraisal")));
    EXPECT_FALSE(shown(window->commandButton(u"cmdPL")));
    // The own record has the one appraiser seeded for it, the Principal, and no resource person,
    // so the count label reads 0.
    EXPECT_EQ(window->grdAppraiser->RowCount(), 1);
    EXPECT_EQ(window->grdResource->RowCount(), 0);
    EXPECT_EQ(window->lblDSGCount->text(), u"0"_s);

    // The row change of the keyboard selects too.
    const int before = rowOf(*window, fx::HodA);
    ASSERT_GT(before, 1);
    // The Up key moves to the row above, and the next check shows the selection followed it
    // without a click.
    QTest::keyClick(window->gridEducator->view(), Qt::Key_Up);
    EXPECT_EQ(window->selectedName(), window->gridEducator->GetCellText(1, before - 1));
    EXPECT_NE(window->selectedEdID(), fx::HodA);
    EXPECT_TRUE(dialogs().boxes().empty());
}

// The row chosen with the keys is the selected educator, whichever key chose
// it, and the list shows where the keyboard focus is from the moment it has it.
TEST_F(RegisterWindowTest, TheRowTheKeysChooseIsTheSelectedEducator)
{
    addDescriptor(fx::DeputyB);
    addWorkplan(fx::DeputyB);
    addAppraiser(fx::DeputyB, fx::Principal);
    addResourcePerson(fx::DeputyB, fx::ResourcePersonA);
    // The commands open fakes that record their opening in `opened()` rather than the real
    // windows.
    fakeEveryWindow();
    frmTelvo_Educators* window = openRegister(fx::user::Profile3);
    ASSERT_NE(window, nullptr);
    grid::GridSheet& list = *window->gridEducator;
    QTableView* view = list.view();
    const int rows = list.RowCount();
    // More than three rows are needed, so that End, Up and Page Down land on rows apart from 1 and
    // 2.
    ASSERT_GT(rows, 3);
    auto chosenRows = [view] {
        std::vector<int> chosen;
        for (const QModelIndex& index : view->selectionModel()->selectedRows())
            chosen.push_back(index.row() + 1);
        return chosen;
    };
    auto press = [view](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(view, key, modifiers);
        QApplication::processEvents();
    };

    // Taking the focus makes row 1 the active row but selects nothing.
    view->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(grid::GridSheetReader(list).ActiveRow(), 1);
    EXPECT_TRUE(chosenRows().empty()) << "taking the focus chooses nothing";
    EXPECT_EQ(window->selectedEdID(), 0);
    const QRect first = view->visualRect(view->model()->index(0, 0));
    // The pixel just inside the row's left edge is black: the focus frame is drawn before any key
    // is pressed.
    EXPECT_EQ(view->viewport()->grab().toImage().pixelColor(first.left() + 1, first.center().y()), QColor(Qt::black))
        << "the list frames the row that has the focus";

    const struct {
        const char* keys;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row;
    } steps[] = {
        {"Space", Qt::Key_Space, Qt::NoModifier, 1},
        {"Down", Qt::Key_Down, Qt::NoModifier, 2},
        {"End", Qt::Key_End, Qt::NoModifier, rows},
        {"Up", Qt::Key_Up, Qt::NoModifier, rows - 1},
        {"Home", Qt::Key_Home, Qt::NoModifier, 1},
        {"Ctrl+Space", Qt::Key_Space, Qt::ControlModifier, 1},
        {"Page Down", Qt::Key_PageDown, Qt::NoModifier, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.keys);
        press(step.key, step.modifiers);
        // For Page Down the expected row is the active one, so the checks test that selection and
        // name follow it.
        const int row = step.row > 0 ? step.row : grid::GridSheetReader(list).ActiveRow();
        EXPECT_EQ(grid::GridSheetReader(list).ActiveRow(), row);
        EXPECT_EQ(chosenRows(), std::vector<int>{row});
        EXPECT_EQ(window->selectedName(), list.GetCellText(1, row));
        // `rowOf` maps the selected EdID back to its row, which must be the highlighted one.
        EXPECT_EQ(rowOf(*window, static_cast<int>(window->selectedEdID())), row);
    }

    // The own row reached with the keys opens its self appraisal.
    press(Qt::Key_Home);
    // Down is pressed from the top until the active row reaches the user's own record.
    while (grid::GridSheetReader(list).ActiveRow() < rowOf(*window, fx::DeputyB))
        press(Qt::Key_Down);
    QPushButton* self = window->commandButton(u"cmdSelfAppraisal");
    ASSERT_TRUE(shown(self));
    self->click();
    // Exactly one window opened, the self appraisal of the row reached by keys.
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened().back().window, EducatorWindow::SelfAppraisal);
    EXPECT_EQ(opened().back().educatorId, fx::DeputyB);
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_F(RegisterWindowTest, HeaderClicksSortAndKeepTheSelection)
{
    frmTelvo_Educators* window = openRegister(fx::user::Deputy);
    ASSERT_NE(window, nullptr);
    // Before any selection: nothing selected, and rules C, D and A hide their buttons.
    window->commandButton(u"cmdWorkplan")->show();
    window->commandButton(u"cmdScoreSheet")->show();
    clickHeader(*window->gridEducator, 2);
    EXPECT_EQ(window->selectedEdID(), 0);
    EXPECT_EQ(window->frameDSGMember->title(), QString());
    for (QPushButton* button : {window->commandButton(u"cmdWorkplan"), window->commandButton(u"cmdSelfAppraisal"),
                                window->commandButton(u"cmdPL"), window->commandButton(u"cmdScoreSheet"),
                                window->commandButton(u"cmdScoreSheetPL2"), window->commandButton(u"cmdScoreSheetPL3"),
                                window->commandButton(u"cmdScoreSheetPL4"), window->commandButton(u"cmdPMCheckList")})
        EXPECT_FALSE(shown(button)) << button->objectName().toStdString();

    // After a selection a header click sorts the list, the selected row stays
    // the active one and the side grids are not read again.
    clickEducator(*window, fx::NdlovuT);
    // The appraiser is added after the selection. The appraiser grid still being empty after the
    // sort shows that the side grids were not read again.
    addAppraiser(fx::NdlovuT, fx::HodA);
    clickHeader(*window->gridEducator, 3);
    EXPECT_EQ(window->selectedEdID(), fx::NdlovuT);
    EXPECT_EQ(grid::GridSheetReader(*window->gridEducator).ActiveRow(), rowOf(*window, fx::NdlovuT));
    EXPECT_EQ(window->grdAppraiser->RowCount(), 0);
    // Column 3 is the persal number; after the sort the lowest stands in row 1.
    EXPECT_EQ(window->gridEducator->GetCellText(3, 1), u"07926919"_s) << "sorted by persal number";
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_F(RegisterWindowTest, AChangedEducatorRowIsReportedOnTheClick)
{
    frmTelvo_Educators* window = openRegister(fx::user::Profile3);
    ASSERT_NE(window, nullptr);
    clickEducator(*window, 1018);
    ASSERT_TRUE(shown(window->commandButton(u"cmdScoreSheet")));
    // After the load, 1019 is given post level 06, which the rules reject, and 1020 is deleted
    // while its row stays in the list.
    school().execute(u"UPDATE Educators SET PostLevel = '06' WHERE EdID = 1019"_s);
    school().execute(u"DELETE FROM Educators WHERE EdID = 1020"_s);

    // A click on another row changes the row and clicks it: the rules run
    // twice, and say so each time.
    const std::vector<QString> twice(2, u"Invalid PostLevel for Educator."_s);
    // Two Ok answers, one for each of the two reports the click makes.
    dialogs().queueAnswer(dialogs::Answer::Ok);
    dialogs().queueAnswer(dialogs::Answer::Ok);
    clickEducator(*window, 1019);
    EXPECT_EQ(dialogs().prompts(), twice);
    EXPECT_EQ(dialogs().boxes()[0].title, u"User Message"_s);
    EXPECT_TRUE(shown(window->commandButton(u"cmdScoreSheet"))) << "the post-level buttons keep their state";
    EXPECT_FALSE(shown(window->commandButton(u"cmdScoreSheetPL4")));

    dialogs().clear();
    dialogs().queueAnswer(dialogs::Answer::Ok);
    dialogs().queueAnswer(dialogs::Answer::Ok);
    clickEducator(*window, 1020);
    // The deleted educator's row still becomes the selected EdID, though its load failed both
    // times.
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>(2, u"Error Loading Selected Educator"_s));
    EXPECT_EQ(window->selectedEdID(), 1020);
}

TEST_F(RegisterWindowTest, CommandsOpenTheirWindowModallyForTheSelectedEducator)
{
    addDescriptor(fx::DeputyB);
    addWorkplan(fx::DeputyB);
    addAppraiser(fx::DeputyB, fx::Principal);
    addResourcePerson(fx::DeputyB, fx::ResourcePersonA);
    addAppraiser(1018, fx::DeputyB, Year - 2);  // the user appraised 1018 two years ago
    fakeEveryWindow();
    frmTelvo_Educators* window = openRegister(fx::user::Profile3);
    ASSERT_NE(window, nullptr);

    const struct {
        int edId;
        QPushButton* button;
        EducatorWindow opens;
    } cases[] = {
        {fx::DeputyB, window->commandButton(u"cmdEdit"), EducatorWindow::Appraiser},
        {fx::DeputyB, window->commandButton(u"cmdresource"), EducatorWindow::ResourcePerson},
        {fx::DeputyB, window->commandButton(u"cmdDEscChoice"), EducatorWindow::Descriptors},
        {fx::DeputyB, window->commandButton(u"cmdWorkplan"), EducatorWindow::Workplan},
        {fx::DeputyB, window->commandButton(u"cmdSelfAppraisal"), EducatorWindow::SelfAppraisal},
        {fx::DeputyB, window->commandButton(u"cmdScoreSheetPL3"), EducatorWindow::ScoreSheets},
        {fx::DeputyB, window->commandButton(u"cmdScoreSheetPL4"), EducatorWindow::ScoreSheets},  // any of the four
        {fx::DeputyB, window->commandButton(u"cmdPMCheckList"), EducatorWindow::Checklist},
        {fx::DeputyB, window->commandButton(u"cmdIdentifiedDevNeeds"), EducatorWindow::DevelopmentNeeds},
        {1018, window->commandButton(u"cmdPL"), EducatorWindow::DevelopmentAppraisal},
    };
    for (const auto& c : cases) {
        clickEducator(*window, c.edId);
        // The windows opened before are counted, so each case checks that exactly one more opened.
        const std::size_t before = opened().size();
        c.button->click();
        ASSERT_EQ(opened().size(), before + 1) << c.button->objectName().toStdString();
        EXPECT_EQ(opened().back().window, c.opens) << c.button->objectName().toStdString();
        EXPECT_EQ(opened().back().educatorId, c.edId) << c.button->objectName().toStdString();
        // Every command opens its window modally.
        EXPECT_TRUE(opened().back().modal) << c.button->objectName().toStdString();
        // Back in front, the buttons are the ones of the row still selected.
        EXPECT_EQ(shownCommands(*window), clickedPattern(*window, c.edId)) << c.button->objectName().toStdString();
        EXPECT_EQ(window->selectedEdID(), c.edId);
    }
    EXPECT_TRUE(dialogs().boxes().empty());
    EXPECT_EQ(window->findChildren<QDialog*>().size(), 0) << "every window is deleted after its show";
}

TEST_F(RegisterWindowTest, EveryCommandRefusesWithoutASelection)
{
    fakeEveryWindow();
    frmTelvo_Educators* window = openRegister(fx::user::Principal);
    ASSERT_NE(window, nullptr);
    for (QPushButton* button : educatorCommands(*window)) {
        // The focus is put in the search box, so that the check after the refusal shows it sends
        // the focus back to the list.
        window->txtSearch->setFocus();
        dialogs().queueAnswer(dialogs::Answer::Ok);
        button->click();
        EXPECT_EQ(dialogs().prompts().back(), SelectFirst) << button->objectName().toStdString();
        EXPECT_EQ(dialogs().boxes().back().title, u"User Message"_s);
        EXPECT_TRUE(window->gridEducator->view()->hasFocus()) << button->objectName().toStdString();
    }
    // One box per command and no more, with no window opened.
    EXPECT_EQ(dialogs().boxes().size(), educatorCommands(*window).size());
    EXPECT_TRUE(opened().empty());
    EXPECT_FALSE(shown(window->commandButton(u"cmdSelfAppraisal"))) << "its panel test found nothing for no educator";
}

TEST_F(RegisterWindowTest, PrerequisiteRefusalsThroughTheWindow)
{
    fakeEveryWindow();
    // Only last year's work plan and no descriptor for this year. The work plan refuses for the
    // missing descriptors, and the self appraisal refuses for this year's missing work plan.
    addWorkplan(fx::DeputyB, Year - 1);
    frmTelvo_Educators* window = openRegister(fx::user::Profile3);
    ASSERT_NE(window, nullptr);
    clickEducator(*window, fx::DeputyB);
    const struct {
        QPushButton* button;
        QString message;
    } cases[] = {
        {window->commandButton(u"cmdWorkplan"),
         u"You have to select  Descriptors you will be  apprised on before you do the workplan."_s},
        {window->commandButton(u"cmdSelfAppraisal"), u"Workplan Not Completed"_s},
    };
    for (const auto& c : cases) {
        dialogs().queueAnswer(dialogs::Answer::Ok);
        c.button->click();
        EXPECT_EQ(dialogs().prompts().back(), c.message);
    }
    clickEducator(*window, 1018);
    dialogs().queueAnswer(dialogs::Answer::Ok);
    window->commandButton(u"cmdWorkplan")->click();  // the activation's work plan button on a PL 1 educator
    EXPECT_EQ(dialogs().prompts().back(), SelectFirst);
    EXPECT_TRUE(opened().empty());
}

TEST_F(RegisterWindowTest, ACommandWhoseRuleNoLongerHoldsOpensNothing)
{
    fakeEveryWindow();
    frmTelvo_Educators* window = openRegister(fx::user::Profile6);
    ASSERT_NE(window, nullptr);
    // The user's own educator.
    clickEducator(*window, fx::Profile6Educator);
    EXPECT_FALSE(shown(window->commandButton(u"cmdPL"))) << "the user is not on the own educator's panel";
    window->commandButton(u"cmdIdentifiedDevNeeds")->click();
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_FALSE(shown(window->commandButton(u"cmdPL"))) << "the return keeps the clicked row's buttons";
    // A button the rules no longer give opens nothing, shown or not.
    ASSERT_TRUE(waitFor([window] { return window->isActiveWindow(); }));
    dialogs().queueAnswer(dialogs::Answer::Ok);
    // The Ok is queued for the refusal's box.
    window->commandButton(u"cmdPL")->click();
    EXPECT_EQ(dialogs().prompts().back(), u"You are not permitted to use this function for the selected Educator."_s);
    EXPECT_EQ(opened().size(), 1u);
    EXPECT_TRUE(window->gridEducator->view()->hasFocus());

    // Once the user is recorded as its appraiser, the same button opens.
    addAppraiser(fx::Profile6Educator, fx::Profile6Educator, Year - 1);
    window->commandButton(u"cmdPL")->click();
    ASSERT_EQ(opened().size(), 2u);
    EXPECT_EQ(opened().back().window, EducatorWindow::DevelopmentAppraisal);
}

TEST_F(RegisterWindowTest, AFailingReadReportsAndOpensNothing)
{
    fakeEveryWindow();
    frmTelvo_Educators* window = openRegister(fx::user::Profile3);
    ASSERT_NE(window, nullptr);
    clickEducator(*window, fx::DeputyB);
    // Dropping the descriptor table makes the work plan's prerequisite read fail. The box titled
    // "Error : " with a number names the window and the routine.
    school().execute(u"DROP TABLE Telvo_Educator_Desc"_s);
    dialogs().queueAnswer(dialogs::Answer::Ok);
    window->commandButton(u"cmdWorkplan")->click();
    ASSERT_EQ(dialogs().boxes().size(), 1u);
    EXPECT_TRUE(dialogs().boxes()[0].title.startsWith(u"Error : "_s));
    EXPECT_TRUE(dialogs().boxes()[0].prompt.contains(u"Location: frmTelvo_Educators"_s));
    EXPECT_TRUE(dialogs().boxes()[0].prompt.endsWith(u"Procedure: Workplan Routine"_s));
    EXPECT_TRUE(opened().empty());
}

// A school file that can no longer be read (replaced by a damaged copy, say)
// is reported once for the click, not by every read the click makes, and the
// choice the user had stays as it was.
TEST_F(RegisterWindowTest, AClickOnAnUnreadableFileGivesOneReport)
{
    addAppraiser(1018, fx::HodA);
    frmTelvo_Educators* window = openRegister(fx::user::Profile3);
    ASSERT_NE(window, nullptr);
    // `AsUserAction` wraps the click as one user action; the single report is counted per action.
    AsUserAction([window] { clickEducator(*window, 1018); });
    const auto before = choiceSeen(*window);
    ASSERT_EQ(std::get<0>(before), 1018);
    ASSERT_EQ(std::get<4>(before), 1);
    // Two damages in turn: the file is overwritten with 8192 bytes of 'x', or, for the empty
    // array, removed.
    for (const QByteArray& damage : {QByteArray(8192, 'x'), QByteArray()}) {
        SCOPED_TRACE(damage.isEmpty() ? "removed" : "damaged");
        if (damage.isEmpty()) {
            ASSERT_TRUE(QFile::remove(gSchoolDbPath));
        } else {
            QFile file(gSchoolDbPath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(damage);
        }
        dialogs().clear();
        dialogs().queueAnswer(dialogs::Answer::Ok);
        AsUserAction([window] { clickEducator(*window, fx::DeputyB); });
        // One box, naming the connection module, however many reads the click made.
        ASSERT_EQ(dialogs().boxes().size(), 1u);
        EXPECT_TRUE(dialogs().boxes()[0].prompt.contains(u"Location: modDatabaseConnection"_s))
            << dialogs().boxes()[0].prompt.toStdString();
        // The chosen educator, its row, the side grids and the buttons all stay as they were
        // before the click.
        EXPECT_EQ(choiceSeen(*window), before);

        // The command the user presses next is a new action: told again, once.
        dialogs().clear();
        dialogs().queueAnswer(dialogs::Answer::Ok);
        // The Ok is queued for the single box this command raises.
        AsUserAction([window] { window->commandButton(u"cmdWorkplan")->click(); });
        EXPECT_EQ(dialogs().boxes().size(), 1u);
    }
}

// Another user holding the school file is told once for a click on an
// educator, after one wait: the click's other reads neither wait nor tell it
// again, and the buttons stay as they were. The first click after the holder
// is done loads the educator.
TEST_F(RegisterWindowTest, AClickOnAHeldFileIsToldOnceAfterOneWait)
{
    addAppraiser(fx::DeputyB, fx::Principal);
    addAppraiser(1018, fx::HodA);
    frmTelvo_Educators* window = openRegister(fx::user::Profile3);
    ASSERT_NE(window, nullptr);
    // What the user sees of the choice stays as it was while the file is held.
    const auto seen = [window] { return choiceSeen(*window); };
    const auto clickHeld = [this, window] {
        // The file is held for the lambda's scope, and `waits()` counts how often the register
        // waited on it.
        HeldSchoolFile held(gSchoolDbPath);
        dialogs().clear();
        dialogs().queueAnswer(dialogs::Answer::Ok);
        AsUserAction([window] { clickEducator(*window, fx::DeputyB); });
        EXPECT_EQ(held.waits(), 1);
        ASSERT_EQ(dialogs().boxes().size(), 1u);
        // The box carries that number in its title and names the register window.
        EXPECT_EQ(dialogs().boxes()[0].title, u"Error : 3045"_s);
        EXPECT_TRUE(dialogs().boxes()[0].prompt.contains(u"Location: frmTelvo_Educators"_s))
            << dialogs().boxes()[0].prompt.toStdString();
    };

    {
        SCOPED_TRACE("nothing chosen yet");
        const auto before = seen();
        // Element 0 is the selected EdID and element 4 the appraiser grid's row count.
        ASSERT_EQ(std::get<0>(before), 0);
        clickHeld();
        EXPECT_EQ(seen(), before);
    }
    {
        SCOPED_TRACE("another educator chosen");
        AsUserAction([window] { clickEducator(*window, 1018); });
        const auto before = seen();
        ASSERT_EQ(std::get<0>(before), 1018);
        ASSERT_EQ(std::get<4>(before), 1);
        clickHeld();
        EXPECT_EQ(seen(), before);
    }
    // The holder is gone with its scope, so this click reads freely: no box, the educator is
    // chosen and its one appraiser is loaded.
    dialogs().clear();
    AsUserAction([window] { clickEducator(*window, fx::DeputyB); });
    EXPECT_TRUE(dialogs().boxes().empty());
    EXPECT_EQ(window->selectedEdID(), fx::DeputyB);
    EXPECT_EQ(window->grdAppraiser->RowCount(), 1);
}

// A window left out of the registrations is a fault of the program: its
// command, once its checks pass, says so instead of doing nothing, and the
// other commands open their windows as before.
TEST_F(RegisterWindowTest, ACommandWhoseWindowIsNotRegisteredReportsIt)
{
    fakeEveryWindow();
    // An empty registration leaves the development needs command without a window to open.
    registerEducatorWindow(EducatorWindow::DevelopmentNeeds, {});
    frmTelvo_Educators* window = openRegister(fx::user::Principal);
    ASSERT_NE(window, nullptr);
    clickEducator(*window, 1018);
    dialogs().queueAnswer(dialogs::Answer::Ok);
    window->commandButton(u"cmdIdentifiedDevNeeds")->click();
    ASSERT_EQ(dialogs().boxes().size(), 1u);
    EXPECT_EQ(dialogs().boxes()[0].title, u"Error : 0"_s);
    EXPECT_EQ(dialogs().prompts()[0],
              u"Error Description: No window is registered for \"Telvo Identified Developments Needs\".\r\n"
              u"Location: frmTelvo_Educators\r\nProcedure: Identified Development Needs Routine"_s);
    EXPECT_TRUE(opened().empty());
    // No dialog was made and left behind.
    EXPECT_TRUE(window->findChildren<QDialog*>().isEmpty());

    // Another command still opens its window, and the box count stays at one.
    window->commandButton(u"cmdEdit")->click();
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened().back().window, EducatorWindow::Appraiser);
    EXPECT_EQ(dialogs().boxes().size(), 1u);
}

TEST_F(RegisterWindowTest, AChooserSaveReloadsBothSideGrids)
{
    frmTelvo_Educators* window = nullptr;
    // The fake chooser's callback runs while the chooser is shown. It adds an appraiser and a
    // resource person, then emits `saved`, to which the register answers by reloading both side
    // grids.
    fakeAppraiserChooser([this, &window](frmTelvo_EducatorData& chooser) {
        addAppraiser(1018, fx::HodA);
        addResourcePerson(1018, fx::CircuitManager);
        Q_EMIT chooser.saved();
        // The register answers at once, while the chooser is still open.
        EXPECT_EQ(window->grdAppraiser->RowCount(), 1);
    });
    // `window` is set before the callback runs, since the callback runs only on the `cmdEdit`
    // click below.
    window = openRegister(fx::user::Principal);
    ASSERT_NE(window, nullptr);
    clickEducator(*window, 1018);
    // Before the save, 1018 has no appraiser.
    EXPECT_EQ(window->grdAppraiser->RowCount(), 0);
    window->commandButton(u"cmdEdit")->click();
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(window->grdAppraiser->GetCellText(1, 1), u" van der Merwe  E"_s);
    EXPECT_EQ(window->grdResource->GetCellText(1, 1), u" Ramokgopa  P"_s);
    EXPECT_EQ(window->frameDSGMember->title(), u" Resource Members for: Shabalala M "_s);
    EXPECT_EQ(window->lblDSGCount->text(), u"1"_s);
}

TEST_F(RegisterWindowTest, SearchFindsTheFirstMatchingRow)
{
    frmTelvo_Educators* window = openRegister(fx::user::Principal);
    ASSERT_NE(window, nullptr);
    const struct {
        QRadioButton* by;
        QString text;
        int edId;  // 0: not found
    } cases[] = {
        {window->optSearchName, u"ndl"_s, fx::NdlovuA},
        {window->optSearchName, u"ndl"_s, fx::NdlovuA},  // again: the same row, never a later one
        {window->optSearchName, u"  ndlovu t "_s, fx::NdlovuT},
        {window->optSearchName, u"n?lovu T"_s, fx::NdlovuT},
        {window->optSearchName, u"d'ol"_s, fx::DOliveira},
        {window->optSearchName, u"VAN DER"_s, fx::HodA},
        {window->optSearchName, u"%"_s, 0},
        {window->optSearchName, u"_"_s, 0},
        {window->optSearchName, u"\""_s, 0},
        {window->optSearchID, u"010315"_s, fx::YoungEducator},
        {window->optSearchID, u"6804126001089"_s, fx::Principal},
        {window->optSearchPersal, u"0797#4"_s, fx::PostLevel5},
        {window->optSearchPersal, u"0807"_s, 1020},
        {window->optSearchPersal, u"Shabalala"_s, 0},
    };
    for (const auto& c : cases) {
        // Each case checks its search option, sets the text, then presses Search.
        c.by->setChecked(true);
        window->txtSearch->setText(c.text);
        // Only a miss raises a box, so only then is an Ok queued.
        if (c.edId == 0)
            dialogs().queueAnswer(dialogs::Answer::Ok);
        window->cmdSearch->click();
        // The search trims the box's text and puts the trimmed text back.
        EXPECT_EQ(window->txtSearch->text(), c.text.trimmed()) << c.text.toStdString();
        if (c.edId == 0) {
            EXPECT_EQ(dialogs().prompts().back(), u"Your search word was not found."_s) << c.text.toStdString();
            continue;
        }
        EXPECT_EQ(window->selectedEdID(), c.edId) << c.text.toStdString();
        const int row = rowOf(*window, c.edId);
        EXPECT_EQ(grid::GridSheetReader(*window->gridEducator).ActiveRow(), row) << c.text.toStdString();
        // A found row is selected as a click would select it, loading the side grids whose caption
        // names the educator.
        EXPECT_EQ(window->frameDSGMember->title(),
                  u" Resource Members for: "_s + window->gridEducator->GetCellText(1, row) + u" "_s);
    }

    // A text that is no pattern is reported.
    window->optSearchName->setChecked(true);
    // An unclosed bracket is no pattern: it is reported as an error of the search routine, not as
    // a miss.
    window->txtSearch->setText(u"nd[l"_s);
    dialogs().queueAnswer(dialogs::Answer::Ok);
    window->cmdSearch->click();
    EXPECT_EQ(dialogs().boxes().back().title, u"Error : 93"_s);
    EXPECT_EQ(dialogs().prompts().back(),
              u"Error Description: Invalid pattern string\r\nLocation: frmTelvo_Educators\r\nProcedure: Search Routine"_s);

    // A blank search text.
    window->txtSearch->setText(u"   "_s);
    dialogs().queueAnswer(dialogs::Answer::Ok);
    window->cmdSearch->click();
    EXPECT_EQ(dialogs().prompts().back(), u"You must enter a search value."_s);
    // A blank text is cleared and the focus returns to the box for a new word.
    EXPECT_EQ(window->txtSearch->text(), QString());
    EXPECT_TRUE(window->txtSearch->hasFocus());
}

// A name is found where the list places it: the search sets accents and
// letter case aside as the list's order does, typed on a keyboard without
// the accent, and its pattern characters still work.
TEST_F(RegisterWindowTest, SearchFindsNamesAsTheListOrdersThem)
{
    const QString rename = u"UPDATE Educators SET SName = ? WHERE EdID = ?"_s;
    school().execute(rename, {u"Ödendaal"_s, fx::NdlovuA});
    school().execute(rename, {u"odendaal"_s, fx::NdlovuT});
    frmTelvo_Educators* window = openRegister(fx::user::Principal);
    ASSERT_NE(window, nullptr);
    // With accents and case set aside, the two names tie, and the initials order them.
    ASSERT_EQ(rowOf(*window, fx::NdlovuT), rowOf(*window, fx::NdlovuA) + 1) << "Ödendaal A, then odendaal T";
    window->optSearchName->setChecked(true);
    const struct {
        const char* typed;
        int edId;
    } cases[] = {
        {"odendaal", fx::NdlovuA}, {"ODENDAAL T", fx::NdlovuT}, {"?dendaal", fx::NdlovuA},
        {"[o]dendaal", fx::NdlovuA}, {"[!o]dendaal", 0},         {"dendaal t", fx::NdlovuT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs().clear();
        window->txtSearch->clear();
        window->txtSearch->setFocus();
        // The text is typed key by key, as from a keyboard, and Return then starts the search.
        QTest::keyClicks(window->txtSearch, QString::fromLatin1(c.typed));
        if (c.edId == 0)
            dialogs().queueAnswer(dialogs::Answer::Ok);
        QTest::keyClick(window->txtSearch, Qt::Key_Return);
        QApplication::processEvents();
        if (c.edId == 0) {
            EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"Your search word was not found."_s});
            continue;
        }
        // A found name raises no box.
        EXPECT_TRUE(dialogs().prompts().empty());
        EXPECT_EQ(window->selectedEdID(), c.edId);
        EXPECT_EQ(grid::GridSheetReader(*window->gridEducator).ActiveRow(), rowOf(*window, c.edId));
    }
}

TEST_F(RegisterWindowTest, SearchOnAnEmptyListLeavesTheBox)
{
    frmTelvo_Educators* window = openRegister(fx::user::Profile1);
    ASSERT_NE(window, nullptr);
    window->txtSearch->setText(u"  x "_s);
    dialogs().queueAnswer(dialogs::Answer::Ok);
    window->cmdSearch->click();  // disabled: the user cannot press it
    EXPECT_TRUE(dialogs().boxes().empty());
    // Enabled by hand, the button reaches the empty-list refusal. The box's text is left as typed
    // and is not trimmed.
    window->cmdSearch->setEnabled(true);
    window->cmdSearch->click();
    EXPECT_EQ(dialogs().prompts().back(), u"You have no items to search for."_s);
    EXPECT_EQ(window->txtSearch->text(), u"  x "_s);
}

TEST_F(RegisterWindowTest, TheProfileRuleRunsAtTheFirstShowAndOnAReturnOnly)
{
    fakeEveryWindow();
    frmTelvo_Educators* window = openRegister(fx::user::Profile5);
    ASSERT_NE(window, nullptr);
    // The first show applied profile 5's pattern.
    EXPECT_TRUE(shown(window->commandButton(u"cmdScoreSheetPL2")));
    EXPECT_FALSE(shown(window->commandButton(u"cmdScoreSheet")));

    // A click on the own educator (post level 5) decides by the post level.
    clickEducator(*window, fx::PostLevel5);
    // The pattern of a click on the own post-level-5 educator, which every later event must leave
    // as it is.
    const auto clickPattern = [window] {
        EXPECT_TRUE(shown(window->commandButton(u"cmdScoreSheetPL4")));
        EXPECT_FALSE(shown(window->commandButton(u"cmdScoreSheetPL2")));
        EXPECT_TRUE(shown(window->commandButton(u"cmdDEscChoice")));
    };
    clickPattern();

    // What a message box closing, another program or a click into the window
    // sends the register changes nothing.
    QEvent activate(QEvent::WindowActivate);
    // A bare activation event sent to the window leaves the buttons alone.
    QApplication::sendEvent(window, &activate);
    clickPattern();
    QWidget other;
    other.show();
    other.activateWindow();
    // The focus goes to another window and comes back to the register; `waitFor` lets the window
    // manager's activation arrive.
    waitFor([&other] { return other.isActiveWindow(); });
    window->activateWindow();
    waitFor([window] { return window->isActiveWindow(); });
    clickPattern();
    dialogs().queueAnswer(dialogs::Answer::Ok);
    window->cmdSearch->click();  // an empty search box: a message box
    ASSERT_EQ(dialogs().boxes().size(), 1u);
    // Closing the search's message box does not bring back profile 5's first pattern either.
    clickPattern();

    // The return from a window the register opened keeps the highlighted
    // row's buttons.
    window->commandButton(u"cmdIdentifiedDevNeeds")->click();
    ASSERT_EQ(opened().size(), 1u);
    clickPattern();
}

TEST_F(RegisterWindowTest, AReturnGivesTheButtonsOfTheRowStillHighlighted)
{
    addAppraiser(1018, fx::DeputyB);  // the user appraises 1018 (post level 1)
    addWorkplan(fx::DeputyB);
    fakeEveryWindow();
    frmTelvo_Educators* window = openRegister(fx::user::Profile3);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(shown(window->commandButton(u"cmdWorkplan"))) << "profile 3's pattern before any click";

    const struct {
        int edId;
        QPushButton* press;
    } cases[] = {
        {1018, window->commandButton(u"cmdPL")},  // the supervisor appraisal, where the work plan stood
        {1018, window->commandButton(u"cmdScoreSheet")},
        // its panel test hides the button, and the window opens
        {fx::DeputyB, window->commandButton(u"cmdSelfAppraisal")},
        {fx::DeputyB, window->commandButton(u"cmdIdentifiedDevNeeds")},
    };
    for (const auto& c : cases) {
        const std::string at = c.press->objectName().toStdString();
        clickEducator(*window, c.edId);
        const std::vector<QString> clicked = shownCommands(*window);
        const std::size_t before = opened().size();
        c.press->click();
        ASSERT_EQ(opened().size(), before + 1) << at;
        // After the return, the shown buttons are the ones the click gave.
        EXPECT_EQ(shownCommands(*window), clicked) << at;
        // The returned-to row is still the active one.
        EXPECT_EQ(grid::GridSheetReader(*window->gridEducator).ActiveRow(), rowOf(*window, c.edId)) << at;
    }
    // Back from the supervisor appraisal of 1018, the
    // work plan is not where that button stood.
    clickEducator(*window, 1018);
    window->commandButton(u"cmdPL")->click();
    // The supervisor appraisal button stays shown and the work plan does not come back in its
    // place.
    EXPECT_TRUE(shown(window->commandButton(u"cmdPL")));
    EXPECT_FALSE(shown(window->commandButton(u"cmdWorkplan")));
    EXPECT_FALSE(shown(window->commandButton(u"cmdDEscChoice")));
    EXPECT_TRUE(dialogs().boxes().empty()) << "no button shown refuses, and the return says nothing";
}

TEST_F(RegisterWindowTest, KeysAndSizesAsADesktopUserExpects)
{
    fakeEveryWindow();
    frmTelvo_Educators* window = openRegister(fx::user::Principal);
    ASSERT_NE(window, nullptr);
    grid::GridSheet& list = *window->gridEducator;

    // Every heading shows whole, and the list opens at its left edge with
    // the slider at the start.
    QHeaderView* header = list.view()->horizontalHeader();
    for (int col = 1; col <= 4; ++col) {
        // Sheet column `col` is model column `col - 1`. Each heading's section is at least as wide
        // as its text drawn in the header's font.
        const QFontMetrics metrics(list.view()->model()->headerData(col - 1, Qt::Horizontal, Qt::FontRole).value<QFont>());
        EXPECT_GE(header->sectionSize(col - 1), metrics.horizontalAdvance(list.GetCellText(col, 0)))
            << list.GetCellText(col, 0).toStdString();
    }
    QScrollBar* bar = list.view()->horizontalScrollBar();
    // The horizontal slider is at its start and the first model column is at the left edge.
    EXPECT_EQ(bar->value(), bar->minimum());
    EXPECT_EQ(list.view()->columnAt(0), 0);

    // Enter in the search box searches.
    window->txtSearch->setFocus();
    window->txtSearch->setText(u"ndlovu t"_s);
    QTest::keyClick(window->txtSearch, Qt::Key_Return);
    // Return in the search box searches as the Search button does.
    EXPECT_EQ(window->selectedEdID(), fx::NdlovuT);

    // Tab leaves the list for the next control; the list is one stop.
    list.view()->setFocus();
    QTest::keyClick(list.view(), Qt::Key_Tab);
    // A single Tab takes the focus out of the list.
    EXPECT_FALSE(list.view()->hasFocus());
    EXPECT_EQ(window->selectedEdID(), fx::NdlovuT) << "Tab selects nothing";

    // Enter on a focused button presses it; Enter in the list presses nothing.
    window->commandButton(u"cmdIdentifiedDevNeeds")->setFocus();
    // Return on a focused button presses it and opens its window.
    QTest::keyClick(window->commandButton(u"cmdIdentifiedDevNeeds"), Qt::Key_Return);
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened().back().window, EducatorWindow::DevelopmentNeeds);
    list.view()->setFocus();
    QTest::keyClick(list.view(), Qt::Key_Return);
    // Return in the list opens nothing more and raises no box.
    EXPECT_EQ(opened().size(), 1u);
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_F(RegisterWindowTest, EnterInTheSearchBoxOnlySearchesAfterAWindowWasOpenedAndClosed)
{
    fakeEveryWindow();
    frmTelvo_Educators* window = openRegister(fx::user::Principal);
    ASSERT_NE(window, nullptr);
    clickEducator(*window, fx::NdlovuA);
    // A mouse click on the command opens the fake window and returns, and the search box is then
    // used after that return.
    QTest::mouseClick(window->commandButton(u"cmdIdentifiedDevNeeds"), Qt::LeftButton);
    ASSERT_EQ(opened().size(), 1u);

    QTest::mouseClick(window->txtSearch, Qt::LeftButton);
    window->txtSearch->setText(u"ndlovu t"_s);
    QTest::keyClick(window->txtSearch, Qt::Key_Return);
    EXPECT_EQ(window->selectedEdID(), fx::NdlovuT);
    // The Return only searched: no second window opened.
    EXPECT_EQ(opened().size(), 1u);
    // The same check runs over the window's other text boxes: Return in them presses no button.
    ExpectEnterInTextBoxesPressesNoButton(*window);
    EXPECT_EQ(opened().size(), 1u);
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_F(RegisterWindowTest, OpensShowingEveryColumnOfTheList)
{
    frmTelvo_Educators* window = openRegister(fx::user::Principal);
    ASSERT_NE(window, nullptr);
    const int available = window->screen()->availableGeometry().width();
    // Either the list gets the width it needs for every column, or the window takes the screen's
    // width, allowing one pixel.
    const bool wholeList = window->gridEducator->width() >= WholeSheetWidth(*window->gridEducator);
    EXPECT_TRUE(wholeList || window->frameGeometry().width() >= available - 1)
        << "the list's " << window->gridEducator->width() << " px of " << WholeSheetWidth(*window->gridEducator)
        << " px at a window " << window->width() << " px wide on a screen of " << available;
    // 11220 / 15 = 748 pixels at least.
    EXPECT_GE(window->width(), 11220 / 15) << "never narrower than designed";
}

// A button the rules hide leaves its place empty, and nothing in the window
// moves as educators of every post level are selected, whatever the user's
// profile, nor on the return from a window the register opened.
TEST_F(RegisterWindowTest, NothingMovesAsTheSelectionAndTheShownButtonsChange)
{
    fakeEveryWindow();
    // Post levels 1 to 5, and one the appraiser user appraises.
    const int educators[] = {fx::SpecialEducator, fx::HodA, fx::DeputyA, fx::Principal, fx::PostLevel5, 1018};
    const int users[] = {fx::user::Principal, fx::user::PostLevel1, fx::user::Profile1, fx::user::Profile2,
                         fx::user::Profile3,  fx::user::Profile4,   fx::user::Profile5, fx::user::Profile6,
                         fx::user::Profile7,  fx::user::Appraiser};
    addAppraiser(1018, fx::HodA);
    // The first user's places are the reference that every later user's command column is compared
    // against.
    std::optional<std::map<QString, QRect>> firstUsers;
    for (int user : users) {
        SCOPED_TRACE(testing::Message() << "user " << user);
        frmTelvo_Educators* window = openRegister(user);
        ASSERT_NE(window, nullptr);
        QApplication::processEvents();
        const std::map<QString, QRect> places = ControlPlaces(*window);
        ASSERT_TRUE(places.contains(u"txtSearch"_s));
        if (!firstUsers)
            firstUsers = places;
        // The counts differ from user to user; the command column and the
        // search stand alike for all.
        std::map<QString, QRect> column;
        // Only the controls inside the command frame whose places `ControlPlaces` recorded are
        // compared.
        for (const QWidget* control : window->frameControls->findChildren<QWidget*>())
            if (places.contains(control->objectName()))
                column[control->objectName()] = places.at(control->objectName());
        EXPECT_EQ(MovedControls(column, *firstUsers), std::vector<QString>{}) << "the same places for every profile";
        int clicked = 0;
        std::vector<int> selected(std::begin(educators), std::end(educators));
        // The own record is added. An educator missing from this user's list is skipped below.
        selected.push_back(static_cast<int>(window->userEdID()));  // the own record
        for (int edId : selected) {
            if (rowOf(*window, edId) == 0)
                continue;
            ++clicked;
            SCOPED_TRACE(testing::Message() << "educator " << edId);
            const std::vector<QString> before = shownCommands(*window);
            // Each click is compared with the places read when the window opened, not with those
            // after the last click.
            clickEducator(*window, edId);
            QApplication::processEvents();
            EXPECT_EQ(MovedControls(places, ControlPlaces(*window)), std::vector<QString>{})
                << "shown before: " << before.size() << ", after: " << shownCommands(*window).size();
            window->commandButton(u"cmdIdentifiedDevNeeds")->click();
            QApplication::processEvents();
            EXPECT_EQ(MovedControls(places, ControlPlaces(*window)), std::vector<QString>{}) << "back from a window";
        }
        // Some educator was clicked exactly when the list has rows.
        EXPECT_EQ(clicked > 0, window->gridEducator->RowCount() > 0);
        // Closed so that the next user's `openRegister` starts a fresh window.
        window->close();
    }
    EXPECT_TRUE(dialogs().boxes().empty());
}
