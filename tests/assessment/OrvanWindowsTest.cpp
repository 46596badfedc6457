/*
 * Drives the OrvanMain windows as a user would, on a temporary school. The start-up window checks
 * the chosen database and adds the assessment tables. The registration window draws a class sample
 * and registers the ticked learners. The learner list has assessor, progress, export, import and
 * print steps. Tests also check the box each step shows when the file is foreign, locked, held by
 * another user or gone. Boxes and file dialogs go through dialogs(), whose answers must be queued
 * before the click that asks. Modal windows are driven from zero-time timers that fire inside
 * their event loop.
 */
#include "AssessmentFixture.h"

#include "assessment/OrvanNavigator.h"
#include "assessment/assessor/frmOrvan_Assesssor.h"
#include "assessment/exchange/frmDatabase.h"
#include "assessment/exchange/frmSelectOrvanDB.h"
#include "assessment/learnerlist/LearnerListQueries.h"
#include "assessment/learnerlist/frmOrvan_Learners.h"
#include "assessment/progress/frmProgress.h"
#include "assessment/registration/frmLangOption.h"
#include "assessment/sampling/SampleRandom.h"
#include "assessment/startup/OrvanMainStartup.h"
#include "assessment/startup/OrvanSchoolTables.h"
#include "assessment/tables/AssessmentTables.h"
#include "common/ButtonMark.h"
#include "common/ConnectionScope.h"
#include "common/OpeningSize.h"
#include "common/SessionState.h"
#include "common/frm2012PrintGrids.h"
#include "common/frmAbout.h"
#include "common/frmSelectdatabase.h"
#include "platform/db/ExecuteScript.h"
#include "platform/db/PasswordVerifier.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/GridSheetReader.h"
#include "platform/print/PrinterList.h"
#include "platform/settings/Settings.h"
#include "schooldb/HostSchema.h"
#include "schooldb/TestSchool.h"
#include "support/ControlPlaces.h"
#include "support/CutCaptions.h"
#include "support/EnterInTextBoxes.h"
#include "support/InsideTheScreen.h"
#include "support/PdfReadBack.h"
#include "support/PrintToPdf.h"
#include "support/HeldSchoolFile.h"
#include "support/ReadOnlyFile.h"
#include "support/SchoolTablesRead.h"
#include "support/ShownWindows.h"
#include "support/UnfinishedSave.h"
#include "support/UnsavedWayOut.h"
#include "support/UserAction.h"
#include "support/UserEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <map>
#include <optional>

using namespace Qt::StringLiterals;
using namespace assessment;
namespace fx = schooldb::fixture;
namespace Answer = dialogs::Answer;

namespace {

class OrvanWindowsTest : public AssessmentTest {
protected:
    // The start-up window is made after the base SetUp has set the program folder and the school
    // path.
    void SetUp() override
    {
        AssessmentTest::SetUp();
        m_startup = MakeOrvanStartupWindow();
        // Temp is pointed into the test's temporary folder and unset in TearDown.
        qputenv("Temp", tempPath(QString()).toUtf8());
    }
    void TearDown() override
    {
        // The OrvanMain windows go first, then the start-up window, then the variable, and the
        // base fixture's globals last.
        ForgetOrvanWindows();
        m_startup.reset();
        qunsetenv("Temp");
        AssessmentTest::TearDown();
    }

    // The start-up as the user takes it: the path typed, Continue.
    void continueWith(const QString& path)
    {
        // Form_Load must succeed before the path field and Continue are used. An ASSERT here
        // returns from this helper only, so the calling test carries on after it.
        ASSERT_TRUE(m_startup->Form_Load());
        m_startup->show();
        m_startup->txtNetDBPath->setText(path);
        m_startup->cmdNetDBOpen->click();
    }

    // A seed whose class draw takes the Grade 1 class at position index (0: 1A).
    static quint64 seedDrawingClass(int index)
    {
        // Tries seeds 1, 2, 3 and so on until the first draw, times three and truncated, equals
        // index. A draw of 0.4 gives 1.2, which is index 1.
        for (quint64 seed = 1;; ++seed) {
            SampleRandom random(seed);
            if (static_cast<int>(random.next() * 3) == index)
                return seed;
        }
    }

    // Sets the size and language by their texts and seeds the sampler before returning, so the
    // caller's Go draws the chosen class.
    frmLangOption& registrationWith(const QString& size, const QString& language, int classIndex = 0)
    {
        frmLangOption& window = RegistrationWindow();
        window.show();
        window.cmdRandomOpt->setCurrentText(size);
        window.cmdLangOption->setCurrentText(language);
        SeedSampleRandomForTesting(seedDrawingClass(classIndex));
        return window;
    }

    // Column 7 is the status tick: "1" ticks the learner in that row and "0" leaves it unticked.
    // SetCellText sets the cell from code rather than as a user edit.
    static void tick(frmLangOption& window, int row) { window.gridLearner->SetCellText(7, row, u"1"_s); }

    // Two registrations of this year.
    void registerTwoLearners()
    {
        // Two learners of different languages in the same data year, inserted directly without
        // going through the registration window.
        db::executeScript(*openSchool(), uR"(
            INSERT INTO Orvan_LearnerRegistration (ID, Name, IDNo, Status, LOLT, DataYear, RegistrationDate)
            VALUES (100001, 'Andile Sipho', '1801015800081', '1', 'English', 2026, '2026/03/01'),
                   (100076, 'Dlamini Zanele', '1803030800083', '1', 'IsiZulu', 2026, '2026/03/02');
        )"_s);
    }

    // OrvanMain on a school with one learner registered in the year: the
    // learner list shown, with that learner selected.
    frmOrvan_Learners& listOfOneLearner(int year)
    {
        // gAppTitle makes the boxes carry OrvanMain as their title.
        makeSchool();
        gAppTitle = u"OrvanMain"_s;
        // The year and the date are parameters, so a test can put the learner in an earlier year
        // than the current one.
        openSchool()->execute(u"INSERT INTO Orvan_LearnerRegistration (ID, Name, IDNo, Status, LOLT, DataYear, "
                              "RegistrationDate) VALUES (100001, 'Andile Sipho', '0', '1', 'English', ?, ?)"_s,
                              {year, u"%1/03/01"_s.arg(year)});
        EXPECT_TRUE(ShowLearnerList());
        frmOrvan_Learners& list = LearnerListWindow();
        // Row 1, column 1 selects the only learner, which the assessor steps need.
        list.gridLearner_Click(1, 1);
        EXPECT_EQ(list.selectedLearnerId(), 100001);
        return list;
    }

    // Owned by the fixture. The password test makes it again, so that start-up runs twice.
    std::unique_ptr<frmSelectdatabase> m_startup;
};

TEST_F(OrvanWindowsTest, ContinueAddsTheTablesStoresThePathAndShowsTheRegistrationWindow)
{
    // No assessment tables yet: Continue must add them.
    makeSchool({}, false);
    continueWith(gSchoolDbPath);
    EXPECT_EQ(m_startup->windowTitle(), u"Orvan (Ver 25.0.0)"_s);
    EXPECT_TRUE(dialogs().boxes().empty());
    const auto school = openSchool();
    // Every table that the assessment code names exists after Continue.
    for (const QString& name : AssessmentTableNames())
        EXPECT_TRUE(school->tableExists(name)) << name.toStdString();
    EXPECT_EQ(settings::GetSetting(u"TandroEmis"_s, u"Startup"_s, u"Database"_s), gSchoolDbPath);
    EXPECT_FALSE(m_startup->isVisible());

    frmLangOption& window = RegistrationWindow();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), u"Orvan Registration"_s);
    // Five languages are offered and none is chosen. The size is unchosen too, so Go needs both to
    // be picked first.
    EXPECT_EQ(window.cmdLangOption->count(), 5);
    EXPECT_EQ(window.cmdLangOption->currentIndex(), -1);
    EXPECT_EQ(window.cmdRandomOpt->currentIndex(), -1);
}

TEST_F(OrvanWindowsTest, ContinueWithoutAPathOrWithAFileThatIsNoSchoolDatabaseStaysOnTheStartUpWindow)
{
    // The empty path is refused before any file is looked at.
    dialogs().queueAnswer(Answer::Ok);
    continueWith(QString());
    ASSERT_EQ(dialogs().prompts(), std::vector<QString>{u"Please browse for your school database."_s});

    QFile letter(tempPath(u"letter.mdb"_s));
    ASSERT_TRUE(letter.open(QIODevice::WriteOnly));
    letter.write("Dear parents, the school closes early on Friday.\n");
    letter.close();
    const QString noLearners = tempPath(u"no learners.mdb"_s);
    schooldb::FixtureOptions options;
    options.variants.learnerInfoTable = false;
    schooldb::makeTestSchool(noLearners, options);
    const QString emptyFile = tempPath(u"empty.mdb"_s);
    QFile(emptyFile).open(QIODevice::WriteOnly);

    // Four kinds of refused path: a text file, a school without the learner table, a zero-byte
    // file and a path with no file behind it. Each one gets the same single box.
    for (const QString& path : {letter.fileName(), noLearners, emptyFile, tempPath(u"missing.mdb"_s)}) {
        // The records are cleared for each path, so exactly one box is counted per attempt.
        dialogs().clear();
        dialogs().queueAnswer(Answer::Ok);
        m_startup->txtNetDBPath->setText(path);
        m_startup->cmdNetDBOpen->click();
        ASSERT_EQ(dialogs().boxes().size(), 1u) << path.toStdString();
        EXPECT_EQ(dialogs().boxes()[0].prompt, u"Not a valid Hollin database"_s);
        EXPECT_EQ(dialogs().boxes()[0].title, u"OrvanMain"_s);
        EXPECT_TRUE(m_startup->isVisible());
        EXPECT_EQ(settings::GetSetting(u"TandroEmis"_s, u"Startup"_s, u"Database"_s), QString());
    }
    // Refusing a path creates no missing file and writes nothing into the empty one.
    EXPECT_FALSE(QFile::exists(tempPath(u"missing.mdb"_s)));
    EXPECT_EQ(QFileInfo(emptyFile).size(), 0);
    EXPECT_FALSE(open(noLearners, settings::DatabasePassword())->tableExists(table::LearnerRegistration))
        << "nothing is written into a refused file";
}

TEST_F(OrvanWindowsTest, AnUnfinishedSaveIsNamedAtContinueAndNotTakenForAForeignFile)
{
    makeSchool({}, false);
    const QString path = gSchoolDbPath;
    LeaveUnfinishedSave(path, settings::DatabasePassword());
    const QByteArray before = fileBytes(path);
    {
        // The file is read-only while Continue runs, so the unfinished save cannot be undone at
        // this point. The scope ends the read-only state before the checks.
        const ReadOnlyFile readOnly(path);
        dialogs().queueAnswer(Answer::Ok);
        continueWith(path);
    }
    ASSERT_EQ(dialogs().boxes().size(), 1u);
    EXPECT_TRUE(dialogs().boxes()[0].prompt.contains(
        u"The database file '%1' holds an unfinished save that must be undone before it can be used: open it once "
        u"as a user who may change the file and its folder."_s.arg(path)))
        << dialogs().boxes()[0].prompt.toStdString();
    EXPECT_TRUE(m_startup->isVisible());
    EXPECT_EQ(settings::GetSetting(u"TandroEmis"_s, u"Startup"_s, u"Database"_s), QString());
    // The file's bytes are unchanged and its journal is kept.
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_TRUE(QFileInfo::exists(path + u"-journal"_s));
}

TEST_F(OrvanWindowsTest, GoNeedsASizeAndALanguage)
{
    makeSchool();
    frmLangOption& window = RegistrationWindow();
    // Each pass leaves the size, the language or both unchosen. Each Go gets the same error box
    // and no rows.
    for (const auto& [size, language] : {std::pair{u""_s, u"English"_s}, {u"12"_s, u""_s}, {u""_s, u""_s}}) {
        window.cmdRandomOpt->setCurrentIndex(window.cmdRandomOpt->findText(size));
        window.cmdLangOption->setCurrentIndex(window.cmdLangOption->findText(language));
        dialogs().queueAnswer(Answer::Ok);
        window.cmdGo->click();
        EXPECT_EQ(window.gridLearner->RowCount(), 0);
    }
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>(3, u"Error Loading learner Info"_s));
}

TEST_F(OrvanWindowsTest, GoShowsTheSampleWithUntickedBoxesAndALockedEmptyRow)
{
    makeSchool();
    // Seeded to draw class index 0.
    frmLangOption& window = registrationWith(u"36"_s, u"English"_s);
    window.cmdGo->click();
    EXPECT_TRUE(dialogs().boxes().empty());
    grid::GridSheet& sheet = *window.gridLearner;
    // 36 sampled learners plus one empty row at the end make 37 rows.
    ASSERT_EQ(sheet.RowCount(), 37);
    // Every sampled row shows the language in column 5 and an unticked checkbox in column 7 that
    // is centred and not locked.
    for (int row = 1; row <= 36; ++row) {
        EXPECT_EQ(sheet.GetCellText(5, row), u"English"_s);
        EXPECT_EQ(sheet.GetCellText(7, row), u"0"_s);
        sheet.setCursorCol(7);
        sheet.setCursorRow(row);
        EXPECT_EQ(grid::GridSheetReader(sheet).CellType(), grid::CellKind::CheckBox);
        EXPECT_EQ(grid::GridSheetReader(sheet).CellCheckCaption(), u"Checked"_s);
        EXPECT_EQ(grid::GridSheetReader(sheet).CellHAlign(), grid::HAlign::Centre);
        EXPECT_FALSE(grid::GridSheetReader(sheet).CellLocked());
    }
    // The extra row is empty and locked in all 12 columns, so nothing can be typed into it.
    for (int col = 1; col <= 12; ++col) {
        EXPECT_EQ(sheet.GetCellText(col, 37), QString());
        sheet.setCursorCol(col);
        sheet.setCursorRow(37);
        EXPECT_TRUE(grid::GridSheetReader(sheet).CellLocked());
    }
    // Columns 2 and 6 are hidden. Column 6 holds the learner ID that other tests read.
    EXPECT_TRUE(sheet.ColHidden(2));
    EXPECT_TRUE(sheet.ColHidden(6));

    // A class without learners of the language: the warning, and the old sample gone.
    tick(window, 1);
    window.cmdLangOption->setCurrentText(u"SeSotho"_s);
    // Index 1 draws a class in which the fixture school has no SeSotho learners.
    SeedSampleRandomForTesting(seedDrawingClass(1));
    dialogs().queueAnswer(Answer::Ok);
    window.cmdGo->click();
    ASSERT_EQ(dialogs().boxes().size(), 1u);
    EXPECT_EQ(dialogs().boxes()[0].prompt, u"No records found!"_s);
    EXPECT_EQ(dialogs().boxes()[0].title, u"Warning"_s);
    EXPECT_EQ(dialogs::Style::icon(dialogs().boxes()[0].style), dialogs::Style::Exclamation);
    // The grid is emptied rather than left holding the earlier sample.
    EXPECT_EQ(sheet.RowCount(), 0);
}

TEST_F(OrvanWindowsTest, RegisterStoresTheTickedLearnersAndMovesToTheLearnerList)
{
    makeSchool();
    frmLangOption& window = registrationWith(u"12"_s, u"English"_s);
    window.cmdGo->click();
    ASSERT_EQ(window.gridLearner->RowCount(), 13);
    // Three ticks out of twelve rows give three stored registrations.
    for (int row : {2, 5, 9})
        tick(window, row);
    dialogs().queueAnswer(Answer::Ok);
    window.cmdSave->click();
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"Learner registered Successfuly."_s});
    EXPECT_EQ(count(*openSchool(), u"SELECT count(*) FROM Orvan_LearnerRegistration"_s), 3);
    // The register sets the global current year, which the list's label shows.
    EXPECT_EQ(gCurrentYear, u"2026"_s);

    EXPECT_FALSE(window.isVisible());
    frmOrvan_Learners& list = LearnerListWindow();
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(list.windowTitle(), u"Orvan Instrument - Learner List"_s);
    EXPECT_EQ(list.lblCount->text(), u"3"_s);
    EXPECT_EQ(list.lblCurrentYear->text(), u"2026"_s);
    // Every registered row reads Sampled in column 10.
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(list.gridLearner->GetCellText(10, row), u"Sampled"_s);

    // Back: the sample with its ticks is still there.
    list.cmdBack->click();
    EXPECT_FALSE(list.isVisible());
    EXPECT_TRUE(window.isVisible());
    // Row 5's tick survives the trip to the list and back.
    EXPECT_EQ(window.gridLearner->GetCellText(7, 5), u"1"_s);
}

TEST_F(OrvanWindowsTest, TheListShownAfterASecondRegisterHoldsWhatIsStored)
{
    makeSchool();
    frmLangOption& window = registrationWith(u"12"_s, u"English"_s);
    window.cmdGo->click();
    ASSERT_EQ(window.gridLearner->RowCount(), 13);
    tick(window, 2);
    tick(window, 5);
    dialogs().queueAnswer(Answer::Ok);
    window.cmdSave->click();
    frmOrvan_Learners& list = LearnerListWindow();
    ASSERT_EQ(list.lblCount->text(), u"2"_s);
    // A learner is selected so that the test can later check the selection is dropped when the
    // rows reload.
    list.gridLearner_Click(1, 2);
    ASSERT_NE(list.selectedLearnerId(), 0);

    // Back: learner 5 unticked, learner 7 ticked, learner 2 renamed.
    list.cmdBack->click();
    // The IDs of rows 5 and 7 are taken before the changes, so they can be found in the list
    // afterwards.
    const QString removed = window.gridLearner->GetCellText(6, 5);
    const QString added = window.gridLearner->GetCellText(6, 7);
    window.gridLearner->SetCellText(7, 5, u"0"_s);
    tick(window, 7);
    // Row 2 is ticked and renamed, so the second register must store edited names.
    window.gridLearner->SetCellText(1, 2, u"Renamed Learner"_s);
    dialogs().queueAnswer(Answer::Ok);
    window.cmdSave->click();
    // Two success prompts, the first register's and this one's, because the prompts were not
    // cleared in between.
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>(2, u"Learner registered Successfuly."_s));
    ASSERT_TRUE(list.isVisible());

    // The stored rows as "Name|ID" are compared with the list's columns 1 and 11. Both sides are
    // sorted, so row order does not matter.
    QStringList stored;
    const db::Recordset rs = openSchool()->query(u"SELECT Name, ID FROM Orvan_LearnerRegistration"_s);
    for (const auto& row : rs.rows())
        stored << row[0].toString() + u"|"_s + row[1].toString();
    QStringList listed;
    for (int row = 1; row <= list.gridLearner->RowCount(); ++row)
        listed << list.gridLearner->GetCellText(1, row) + u"|"_s + list.gridLearner->GetCellText(11, row);
    stored.sort();
    listed.sort();
    EXPECT_EQ(listed, stored);
    EXPECT_EQ(listed.size(), 2);
    // Row 7's ID appears once and row 5's not at all, with two rows in total. The second register
    // replaced the stored set instead of adding to it.
    EXPECT_TRUE(listed.filter(u"|"_s + added).size() == 1);
    EXPECT_TRUE(listed.filter(u"|"_s + removed).isEmpty());
    EXPECT_EQ(listed.filter(u"Renamed Learner|"_s).size(), 1);
    EXPECT_EQ(list.lblCount->text(), u"2"_s);
    EXPECT_EQ(list.selectedLearnerId(), 0) << "the old selection went with its rows";

    // "Sampled Learners>>" without a Register shows the same rows.
    list.cmdBack->click();
    window.Command1->click();
    EXPECT_EQ(list.gridLearner->RowCount(), 2);
}

TEST_F(OrvanWindowsTest, TheLearnerListsKeyColumnHasNoHeadingAndItsHelpButtonDoesNothing)
{
    makeSchool();
    ShowLearnerList();
    frmOrvan_Learners& list = LearnerListWindow();
    const QAbstractItemModel& model = *list.gridLearner->view()->model();
    // headerData takes 0-based sections while the ListCol values are 1-based, hence the -1.
    EXPECT_EQ(model.headerData(ListCol::Id - 1, Qt::Horizontal).toString(), QString());
    EXPECT_EQ(model.headerData(ListCol::Status - 1, Qt::Horizontal).toString(), u"Status"_s);

    ASSERT_NE(list.cmdGuide, nullptr);
    EXPECT_EQ(list.cmdGuide->text(), u"& Help"_s);
    EXPECT_TRUE(list.cmdGuide->isVisible());
    // The Help button sits higher in the window than the assign button.
    EXPECT_LT(list.cmdGuide->mapTo(&list, QPoint()).y(), list.cmdAssignLearnerAssessor->mapTo(&list, QPoint()).y());
    // The click opens no box and no modal window.
    list.cmdGuide->click();
    EXPECT_TRUE(dialogs().boxes().empty());
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(OrvanWindowsTest, AClickOnTheStatusBoxMarksTheLearnerPresent)
{
    makeSchool();
    frmLangOption& window = registrationWith(u"12"_s, u"English"_s);
    window.cmdGo->click();
    QTableView* view = window.gridLearner->view();
    // Model index (2, 6) is grid row 3, column 7, because the view counts from 0.
    const QRect box = view->visualRect(view->model()->index(2, 6));  // row 3, Status
    ASSERT_TRUE(box.isValid());
    // A real mouse click at the cell's centre, instead of SetCellText, so the checkbox's own click
    // handling runs.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_EQ(window.gridLearner->GetCellText(7, 3), u"1"_s);
    dialogs().queueAnswer(Answer::Ok);
    window.cmdSave->click();
    // The ID in column 6 of the clicked row is the one that was stored.
    EXPECT_EQ(count(*openSchool(), u"SELECT count(*) FROM Orvan_LearnerRegistration WHERE ID = ?"_s,
                    {window.gridLearner->GetCellText(6, 3).toLongLong()}),
              1);
}

// The keys alone tick a learner and reach Register: Space ticks, Tab walks
// the cells, Ctrl+Tab leaves the sheet for the buttons, Enter presses one.
TEST_F(OrvanWindowsTest, TheKeysTickALearnerAndReachRegister)
{
    makeSchool();
    frmLangOption& window = registrationWith(u"12"_s, u"English"_s);
    window.cmdGo->click();
    window.activateWindow();
    // Key events go to the focus widget, which can only be relied on once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Each key goes to whichever widget has the focus at that moment. The events are then
    // processed so the focus moves before the next key.
    auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QApplication::processEvents();
    };
    grid::GridSheet& sheet = *window.gridLearner;
    // The cursor is put on row 3's status cell before Space is pressed.
    sheet.SetActiveCell(7, 3);
    sheet.view()->setFocus();
    press(Qt::Key_Space);
    EXPECT_EQ(sheet.GetCellText(7, 3), u"1"_s);
    press(Qt::Key_Tab);
    EXPECT_TRUE(sheet.isAncestorOf(QApplication::focusWidget())) << "Tab walks the cells";
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_FALSE(sheet.isAncestorOf(QApplication::focusWidget())) << "Ctrl+Tab leaves the sheet";
    // At most 12 Tabs are tried, so a tab order that never reaches Register fails at the ASSERT
    // instead of looping.
    for (int tabs = 0; tabs < 12 && QApplication::focusWidget() != window.cmdSave; ++tabs)
        press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.cmdSave);
    dialogs().queueAnswer(Answer::Ok);
    // Return presses the focused Register button. The queued Ok answers its success box.
    press(Qt::Key_Return);
    EXPECT_EQ(count(*openSchool(), u"SELECT count(*) FROM Orvan_LearnerRegistration WHERE ID = ?"_s,
                    {sheet.GetCellText(6, 3).toLongLong()}),
              1);
}

TEST_F(OrvanWindowsTest, SampledLearnersStoresNothingAndDoneEndsTheProgram)
{
    makeSchool();
    frmLangOption& window = registrationWith(u"12"_s, u"English"_s);
    window.cmdGo->click();
    tick(window, 4);
    // Command1 moves to the list without storing anything.
    window.Command1->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(LearnerListWindow().isVisible());
    EXPECT_EQ(LearnerListWindow().lblCurrentYear->text(), u"2026"_s);
    EXPECT_EQ(count(*openSchool(), u"SELECT count(*) FROM Orvan_LearnerRegistration"_s), 0);
    LearnerListWindow().cmdBack->click();
    EXPECT_EQ(window.gridLearner->GetCellText(7, 4), u"1"_s);

    // The tick was set by SetCellText and not as a user edit. Done then ends the program with no
    // box.
    window.cmdDone->click();
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible()) << widget->objectName().toStdString();
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_F(OrvanWindowsTest, AssessmentFilesGoToTheUsersDataFolderAndTheImportLooksForThemThere)
{
    makeSchool({}, false);
    continueWith(gSchoolDbPath);
    const QString programFolder = files::programFolder();
    // Exports land in a data folder below the test's temporary folder.
    const QString dataFolder = tempPath(u"data/Hollin/Data"_s);
    const QString exported = dataFolder + u"/Term 1.mdb"_s;

    // Before any export there is no Data folder: Browse starts where the dialog likes.
    frmSelectOrvanDB import;
    import.show();
    // The queued empty name answers this first Browse. The folder it started in is checked below.
    dialogs().queueFile(QString());
    import.cmdOrvanDBBrowse->click();

    frmDatabase exportWindow;
    // exec blocks in its own loop, so the name is typed and Ok is clicked from a zero-time timer
    // that fires inside that loop.
    QTimer::singleShot(0, &exportWindow, [&exportWindow] {
        exportWindow.txtDatabaseName->setText(u"Term 1"_s);
        exportWindow.cmdOk->click();
    });
    dialogs().queueAnswer(Answer::Ok);
    EXPECT_EQ(exportWindow.exec(), QDialog::Accepted);
    // The success prompt holds "\r\n" followed by the full path of the exported file.
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"Export successful \r\n"_s + exported});
    EXPECT_TRUE(QFileInfo(exported).isFile());
    // The template is only read where the program lies; nothing is written there.
    EXPECT_EQ(QDir(programFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{u"Orvan.mdb"_s});

    // This Browse, the first after the export, picks the exported file.
    dialogs().queueFile(exported);
    import.cmdOrvanDBBrowse->click();
    // A second Browse starts at the file chosen before.
    dialogs().queueFile(QString());
    import.cmdOrvanDBBrowse->click();
    // Three file dialogs are recorded: the first had no start folder, the second started in the
    // data folder, and the third started at the file chosen before.
    const auto& asked = dialogs().fileDialogs();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].folder, QString());
    EXPECT_EQ(asked[1].folder, dataFolder);
    // The folder and the file name are joined so that a failure shows both. The third dialog has
    // an empty folder and the whole path as its file name.
    EXPECT_EQ(asked[2].folder + u"|"_s + asked[2].fileName, u"|"_s + exported);
    EXPECT_EQ(import.txtNetDBPath->text(), exported);
}

TEST_F(OrvanWindowsTest, AFailedRegisterIsReportedWithoutTheSuccessMessage)
{
    makeSchool();
    frmLangOption& window = registrationWith(u"12"_s, u"English"_s);
    window.cmdGo->click();
    tick(window, 1);
    // A trigger aborts any insert into SchoolInfo, so the register fails part way and its message,
    // disk full, must reach the box.
    openSchool()->execute(u"CREATE TRIGGER refuse BEFORE INSERT ON SchoolInfo "
                          "BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s);
    dialogs().queueAnswer(Answer::Ok);
    window.cmdSave->click();
    ASSERT_EQ(dialogs().boxes().size(), 1u);
    EXPECT_TRUE(dialogs().boxes()[0].prompt.contains(u"disk full"_s));
    // The box names the window and the routine where the failure happened.
    EXPECT_TRUE(dialogs().boxes()[0].prompt.contains(u"Location: frmLangOption\r\nProcedure: SaveRegistration Routine"_s));
    // No registration is stored, and the window still moves on to the list.
    EXPECT_EQ(count(*openSchool(), u"SELECT count(*) FROM Orvan_LearnerRegistration"_s), 0);
    EXPECT_TRUE(LearnerListWindow().isVisible());
}

TEST(OrvanSchoolTablesTest, TheStartUpCheckCoversEverySchoolTableTheQueriesRead)
{
    QStringList hostNames;
    for (const schooldb::HostTable& table : schooldb::hostTables())
        hostNames << table.name;
    // Every host table named in the sources under src/assessment and src/common must be in
    // OrvanSchoolTables(), so the start-up check covers every table the queries read.
    const QSet<QString> needed = schoolTablesNamedBySources({u"src/assessment"_s, u"src/common"_s}, hostNames);
    EXPECT_EQ(SchoolTableListFaults(needed, OrvanSchoolTables(),
                                    {"OrvanSchoolTables()", "src/assessment/startup/OrvanSchoolTables.cpp"}),
              std::vector<std::string>{});
}

// A school database that cannot be used now or with this password is no
// foreign file: the user is told the real reason, in plain words where the
// user can act on it (try again in a moment; the installation's password).
TEST_F(OrvanWindowsTest, ContinueWithASchoolDatabaseThatCannotBeUsedNamesTheReason)
{
    makeSchool({}, false);
    const QString locked = gSchoolDbPath;
    const QString otherPassword = tempPath(u"other password.mdb"_s);
    // A school built with a password other than the installation's.
    schooldb::buildTestSchool({otherPassword, u"another"_s, db::VerifierStrength::Fast});
    const QString damagedCheck = tempPath(u"damaged check.mdb"_s);
    schooldb::makeTestSchool(damagedCheck);
    // Overwriting the verifier row gives a file whose password check cannot be read.
    open(damagedCheck, settings::DatabasePassword())
        ->execute(u"UPDATE "_s + QString::fromLatin1(db::kVerifierTable) + u" SET Verifier = 'torn'"_s);
    // held keeps the first school in use, as another user's program would, until release.
    HeldSchoolFile held(locked);

    // Each unusable file gets its own box: in use, another password, or an unreadable check under
    // an error-numbered title.
    const struct {
        QString path;
        QString title;
        QString said;
    } cases[] = {
        {locked, u"OrvanMain"_s, db::databaseInUseNotice()},
        {otherPassword, u"User Message"_s,
         u"The school database belongs to an installation with another database password (the installation's "
         "Database Password setting), so it cannot be opened here. Nothing was changed."_s},
        {damagedCheck, u"Error : %1"_s.arg(db::ErrorNumber::UnrecognizedFormat),
         u"its password check cannot be read"_s},
    };
    ASSERT_TRUE(m_startup->Form_Load());
    m_startup->show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        dialogs().clear();
        dialogs().queueAnswer(Answer::Ok);
        m_startup->txtNetDBPath->setText(c.path);
        m_startup->cmdNetDBOpen->click();
        ASSERT_EQ(dialogs().boxes().size(), 1u);
        const auto& box = dialogs().boxes()[0];
        EXPECT_EQ(box.title, c.title);
        EXPECT_TRUE(box.prompt.contains(c.said)) << box.prompt.toStdString();
        // Only the box titled Error carries the location and procedure lines. The two plain-worded
        // messages do not.
        EXPECT_EQ(box.prompt.contains(u"Location: frmSelectdatabase\r\nProcedure: Load Network Database Routine"_s),
                  box.title.startsWith(u"Error"_s))
            << box.prompt.toStdString();
        EXPECT_TRUE(m_startup->isVisible());
        EXPECT_EQ(settings::GetSetting(u"TandroEmis"_s, u"Startup"_s, u"Database"_s), QString());
    }
    // Released before the school is opened to check that nothing was written into it.
    held.release();
    EXPECT_FALSE(openSchool()->tableExists(table::LearnerRegistration)) << "nothing is written into a refused file";
}

TEST_F(OrvanWindowsTest, ASchoolDatabaseThatCannotBeOpenedEndsTheProgram)
{
    makeSchool();
    frmLangOption& window = registrationWith(u"12"_s, u"English"_s);
    // QPointer becomes null if the window is deleted, so the check passes whether the window was
    // deleted or only hidden.
    QPointer<frmLangOption> alive(&window);
    // The file is removed after the registration window is up, so Go finds no database.
    QFile::remove(gSchoolDbPath);
    dialogs().queueAnswer(Answer::Ok);
    window.cmdGo->click();
    ASSERT_EQ(dialogs().boxes().size(), 1u);
    EXPECT_EQ(dialogs().boxes()[0].prompt, u"Not a valid Hollin database"_s);
    EXPECT_EQ(dialogs().boxes()[0].title, u"OrvanMain"_s);
    // A plain box, with no picture.
    EXPECT_EQ(dialogs().boxes()[0].picture, dialogs::Picture::None);
    const frmLangOption* left = alive.data();
    EXPECT_TRUE(left == nullptr || !left->isVisible());
    EXPECT_FALSE(QFile::exists(gSchoolDbPath)) << "nothing is created";
}

// A school database that cannot be opened ends OrvanMain, unless a window
// keeps unsaved work at its question: the program then stays, and goes on as
// before once the file is back. A later Register moves on to the list.
TEST_F(OrvanWindowsTest, AProgramThatStaysAfterANoGoesOnAsBefore)
{
    // The learner is placed in an earlier year than the current one.
    frmOrvan_Learners& list = listOfOneLearner(2025);
    const QString moved = tempPath(u"moved.mdb"_s);
    bool stayed = false;
    // The chooser is modal. This timer runs inside its loop and drives it step by step.
    QTimer::singleShot(0, [&] {
        auto* chooser = dynamic_cast<frmOrvan_Assesssor*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        chooser->lstAvailable->setCurrentRow(0);
        chooser->cmdSelect->click();
        // With the file moved away, the chooser's Save cannot open the school.
        ASSERT_TRUE(QFile::rename(gSchoolDbPath, moved));
        // Ok answers the failure box, and No answers the question about unsaved work, so the
        // program stays.
        dialogs().queueAnswer(Answer::Ok);
        dialogs().queueAnswer(Answer::No);
        chooser->cmdSave->click();
        EXPECT_TRUE(AskedUnsavedQuestion(dialogs()));
        stayed = chooser->isVisible();
        // With the file back, the same Save succeeds and clears the mark on its button.
        ASSERT_TRUE(QFile::rename(moved, gSchoolDbPath));
        chooser->cmdSave->click();
        EXPECT_FALSE(IsButtonMarked(chooser->cmdSave));
        chooser->cmdDone->click();
        // A window still waiting for the user would keep the test waiting.
        chooser->hide();
    });
    list.cmdAssignLearnerAssessor->click();
    // The chooser was still shown after the No.
    ASSERT_TRUE(stayed);
    EXPECT_EQ(dialogs().prompts().front(), u"Not a valid Hollin database"_s);
    // The failed connection did not end the program.
    EXPECT_FALSE(ConnectionEndedProgram());
    EXPECT_TRUE(list.isVisible());

    list.cmdBack->click();
    // A later register moves to the list, which holds the earlier learner and the new one, two
    // rows in all.
    frmLangOption& window = registrationWith(u"12"_s, u"English"_s);
    window.cmdGo->click();
    tick(window, 1);
    dialogs().clear();
    dialogs().queueAnswer(Answer::Ok);
    window.cmdSave->click();
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"Learner registered Successfuly."_s});
    EXPECT_TRUE(LearnerListWindow().isVisible());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(LearnerListWindow().lblCount->text(), u"2"_s);
}

TEST_F(OrvanWindowsTest, TheLearnerListListsEveryRegistrationAndShowsTheSelectedLearnersAssessor)
{
    makeSchool();
    const auto school = openSchool();
    // Three learners across two data years, one of them Absent.
    db::executeScript(*school, uR"(
        INSERT INTO Orvan_LearnerRegistration (ID, Name, IDNo, Status, LOLT, DataYear, RegistrationDate)
        VALUES (100001, 'Andile Sipho', '1801015800081', '1', 'English', 2026, '2026/03/01'),
               (100061, 'Botha Anna', '1802020800082', '1', 'Afrikaans', 2025, '2025/03/01'),
               (100076, 'Dlamini Zanele', '1803030800083', 'Absent', 'IsiZulu', 2026, '2026/03/02');
    )"_s);
    // Two assessor rows: an archived staff member for 100061 in the current year, and assessor A
    // for 100076 in an earlier year.
    school->execute(u"INSERT INTO Orvan_Assessor (DataYear, LNID, Assessor) VALUES (2026, 100061, ?), "
                    "(2025, 100076, ?)"_s,
                    {fx::ArchivedAssessor, fx::AssessorA});
    ShowLearnerList();
    frmOrvan_Learners& list = LearnerListWindow();
    ASSERT_EQ(list.lblCount->text(), u"3"_s);
    // Row 3 shows its stored Status text as it is.
    EXPECT_EQ(list.gridLearner->GetCellText(10, 3), u"Absent"_s);

    list.gridLearner_Click(1, 2);
    EXPECT_EQ(list.selectedLearnerId(), 100061);
    // The frame's caption names the selected learner, with one space on each side.
    EXPECT_EQ(list.frameAssessor->title(), u" Assessor for: Botha Anna "_s);
    const auto archived = school->query(u"SELECT SName, Initials FROM StaffMembers WHERE StaffID = ?"_s,
                                        {fx::ArchivedAssessor});
    const QChar noBreak(0x00A0);
    EXPECT_EQ(list.grdAssessor->GetCellText(1, 1), u" "_s + noBreak + archived.text(u"SName"_s) + u"  "_s +
                                                       archived.text(u"Initials"_s) + noBreak + u"(Archived)"_s);
    EXPECT_EQ(list.lblAssessorCount->text(), u"1"_s);
    list.gridLearner_Click(1, 3);
    EXPECT_EQ(list.lblAssessorCount->text(), u"0"_s) << "an earlier year's assessor is not shown";

    // Search by name and by the hidden identity number.
    const struct {
        QRadioButton* option;
        QString text;
        qint64 found;
    } searches[] = {{list.optSearchName, u"  an "_s, 100001},
                    {list.optSearchName, u"ZAN"_s, 100076},
                    {list.optSearchID, u"1802"_s, 100061}};
    for (const auto& s : searches) {
        s.option->setChecked(true);
        list.txtSearch->setText(s.text);
        list.cmdSearch->click();
        EXPECT_EQ(list.selectedLearnerId(), s.found) << s.text.toStdString();
    }
    // The search text stays in the box after the search.
    EXPECT_EQ(list.txtSearch->text(), u"1802"_s);
    dialogs().queueAnswer(Answer::Ok);
    list.txtSearch->setText(u"nobody"_s);
    list.cmdSearch->click();
    // A search with no match gets this prompt.
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"Your search word was not found."_s});
    dialogs().clear();

    // Enter in the search box searches, and presses no other button.
    list.optSearchName->setChecked(true);
    list.txtSearch->setText(u"sipho"_s);
    list.txtSearch->setFocus();
    // Return in the search box runs the search.
    QTest::keyClick(list.txtSearch, Qt::Key_Return);
    EXPECT_EQ(list.selectedLearnerId(), 100001);
    ExpectEnterInTextBoxesPressesNoButton(list);
    EXPECT_TRUE(dialogs().boxes().empty());
}

// The assessor panel's caption comes with the first selection; nothing in the
// list's window moves for it, nor for a selection after.
TEST_F(OrvanWindowsTest, TheLearnerListStandsStillAsLearnersAreSelected)
{
    makeSchool();
    registerTwoLearners();
    openSchool()->execute(u"INSERT INTO Orvan_Assessor (DataYear, LNID, Assessor) VALUES (2026, 100076, ?)"_s,
                          {fx::AssessorA});
    ASSERT_TRUE(ShowLearnerList());
    frmOrvan_Learners& list = LearnerListWindow();
    QApplication::processEvents();
    // The place of every control is recorded once the window has laid out, before any selection.
    const std::map<QString, QRect> places = ControlPlaces(list);
    // There is no caption before the first selection; the first click adds it.
    ASSERT_TRUE(list.frameAssessor->title().isEmpty());
    QTableView* view = list.gridLearner->view();
    // Rows 1, 2 and then 1 again: a first selection, a change, and a return.
    for (int row : {1, 2, 1}) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row - 1, 0)).center());
        QApplication::processEvents();
        ASSERT_FALSE(list.frameAssessor->title().isEmpty());
        // No control moved from its recorded place.
        EXPECT_EQ(MovedControls(places, ControlPlaces(list)), std::vector<QString>{});
    }
    EXPECT_EQ(list.selectedLearnerId(), 100001);
}

// A header click sorts the list; the selected learner's row stays the active
// one wherever the sort put it, and the assessor panel is not read again.
TEST_F(OrvanWindowsTest, TheSelectedLearnerStaysTheActiveRowAfterASort)
{
    makeSchool();
    db::executeScript(*openSchool(), uR"(
        INSERT INTO Orvan_LearnerRegistration (ID, Name, IDNo, Status, LOLT, DataYear, RegistrationDate)
        VALUES (100001, 'Andile Sipho', '1801015800081', '1', 'English', 2026, '2026/03/01'),
               (100061, 'Botha Anna', '1802020800082', '1', 'Afrikaans', 2026, '2026/03/01'),
               (100076, 'Dlamini Zanele', '1803030800083', '1', 'IsiZulu', 2026, '2026/03/02');
        INSERT INTO Orvan_Assessor (DataYear, LNID, Assessor) VALUES (2026, 100001, 5001);
    )"_s);
    ShowLearnerList();
    frmOrvan_Learners& list = LearnerListWindow();
    grid::GridSheet& sheet = *list.gridLearner;
    // Row 1 is selected by its name cell.
    list.gridLearner_Click(ListCol::Name, 1);
    ASSERT_EQ(list.selectedLearnerId(), 100001);
    const QString panel = list.grdAssessor->GetCellText(1, 1);
    ASSERT_FALSE(panel.trimmed().isEmpty());
    // The assessor rows are deleted after the panel was filled. If the sort read the panel again,
    // the panel would come out empty.
    openSchool()->execute(u"DELETE FROM Orvan_Assessor"_s);

    // By name, twice: from Z to A the first learner is the last row.
    QHeaderView* header = sheet.view()->horizontalHeader();
    // A point 4 px into the name column's header section, halfway down the header.
    const QPoint name(header->sectionViewportPosition(ListCol::Name - 1) + 4, header->height() / 2);
    // The second click reverses the order, leaving it from Z to A.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, name);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, name);
    ASSERT_EQ(sheet.GetCellText(ListCol::Name, 1), u"Dlamini Zanele"_s);
    // Learner 100001 was in row 1. In Z-to-A order it is in row 3, and it is still the active row.
    EXPECT_EQ(grid::GridSheetReader(sheet).ActiveRow(), 3);
    EXPECT_EQ(sheet.GetCellText(ListCol::Id, grid::GridSheetReader(sheet).ActiveRow()).trimmed(), u"100001"_s);
    EXPECT_EQ(list.selectedLearnerId(), 100001);
    // The panel's text is unchanged.
    EXPECT_EQ(list.grdAssessor->GetCellText(1, 1), panel);
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_F(OrvanWindowsTest, TheListsStepsOpenOverItAndItsPanelShowsTheAssessorJustChosen)
{
    makeSchool();
    registerTwoLearners();
    ShowLearnerList();
    frmOrvan_Learners& list = LearnerListWindow();
    list.gridLearner_Click(1, 2);
    ASSERT_EQ(list.selectedLearnerId(), 100076);
    ASSERT_EQ(list.lblAssessorCount->text(), u"0"_s);

    // The chooser is the selected learner's, modal over the list; what is
    // saved there shows in the list's panel once it closes.
    qint64 chooserLearner = 0;
    QString chosen;
    QTimer::singleShot(0, [&] {
        auto* chooser = dynamic_cast<frmOrvan_Assesssor*>(QApplication::activeModalWidget());
        if (chooser == nullptr)
            return;
        // Only a chooser over the list that offers someone to choose is used.
        if (chooser->parentWidget() == &list && chooser->lstAvailable->count() > 0) {
            chooserLearner = chooser->recordID();
            chooser->lstAvailable->setCurrentRow(0);
            chosen = chooser->lstAvailable->item(0)->text().trimmed();
            chooser->cmdSelect->click();
            chooser->cmdSave->click();
        }
        // Done closes the chooser in every case, so the modal loop ends.
        chooser->cmdDone->click();
    });
    list.cmdAssignLearnerAssessor->click();
    EXPECT_EQ(chooserLearner, 100076);
    ASSERT_FALSE(chosen.isEmpty());
    EXPECT_EQ(list.selectedLearnerId(), 100076);
    // The list's panel now shows the one assessor that was saved.
    EXPECT_EQ(list.lblAssessorCount->text(), u"1"_s);
    EXPECT_TRUE(list.grdAssessor->GetCellText(1, 1).contains(chosen)) << list.grdAssessor->GetCellText(1, 1).toStdString();

    // The progress window lists the list's learners in the list's order.
    QStringList progressLearners;
    QTimer::singleShot(0, [&] {
        auto* progress = qobject_cast<frmProgress*>(QApplication::activeModalWidget());
        if (progress == nullptr)
            return;
        // Column 1 of the progress sheet holds the learner IDs.
        for (int row = 1; progress->parentWidget() == &list && row <= progress->gridLearner->RowCount(); ++row)
            progressLearners << progress->gridLearner->GetCellText(1, row);
        progress->cmdDone->click();
    });
    list.cmdProgress->click();
    // The same order as the list: 100001, then 100076.
    EXPECT_EQ(progressLearners, (QStringList{u"100001"_s, u"100076"_s}));
    EXPECT_TRUE(dialogs().boxes().empty());

    // The export window opens over the list, and its Exit ends the program.
    bool exportOverList = false;
    QTimer::singleShot(0, [&] {
        auto* exporting = qobject_cast<frmDatabase*>(QApplication::activeModalWidget());
        if (exporting == nullptr)
            return;
        exportOverList = exporting->parentWidget() == &list;
        // If Cancel leaves the window up, reject closes it so that exec returns.
        exporting->cmdCancel->click();
        if (exporting->isVisible())
            exporting->reject();
    });
    list.cmdExport->click();
    EXPECT_TRUE(exportOverList);
    // The export's Cancel ended the program: no top-level window is left visible.
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible()) << widget->objectName().toStdString();
}

TEST_F(OrvanWindowsTest, AnEmptyLearnerListAnswersSearchAndAssign)
{
    makeSchool();
    ShowLearnerList();
    frmOrvan_Learners& list = LearnerListWindow();
    EXPECT_EQ(list.lblCount->text(), u"0"_s);
    EXPECT_EQ(list.lblCurrentYear->text(), u"2026"_s);
    // One answer for each of the two boxes the two clicks raise.
    dialogs().queueAnswer(Answer::Ok);
    dialogs().queueAnswer(Answer::Ok);
    list.cmdSearch->click();
    list.cmdAssignLearnerAssessor->click();
    EXPECT_EQ(dialogs().prompts(),
              (std::vector<QString>{u"You have no items to search for."_s, u"Please select an Learner to continue."_s}));
}

// Another user's program holds the school database (a long save, a copy
// being taken): the step says so, and the window stays as it was, with
// everything the user ticked or typed.
bool toldDatabaseInUse(const ScriptedDialogs& dialogs)
{
    // True only when exactly one box was shown, with the in-use notice, the OrvanMain title and no
    // picture.
    return dialogs.boxes().size() == 1 && dialogs.boxes()[0].prompt == db::databaseInUseNotice() &&
           dialogs.boxes()[0].title == u"OrvanMain"_s && dialogs.boxes()[0].picture == dialogs::Picture::None;
}

TEST_F(OrvanWindowsTest, RegisterAndSampledLearnersWaitForAnotherUserAndKeepTheTicks)
{
    makeSchool();
    gAppTitle = u"OrvanMain"_s;
    frmLangOption& window = registrationWith(u"12"_s, u"English"_s);
    window.cmdGo->click();
    ASSERT_EQ(window.gridLearner->RowCount(), 13);
    // The cells are edited as a user would edit them.
    UserEditsCell(*window.gridLearner, 7, 2, u"1"_s);
    UserEditsCell(*window.gridLearner, 1, 3, u"Renamed Learner"_s);

    // While held, both Register and Sampled Learners must report that the file is in use.
    HeldSchoolFile held(gSchoolDbPath);
    dialogs().queueAnswer(Answer::Ok);
    window.cmdSave->click();
    EXPECT_TRUE(toldDatabaseInUse(dialogs())) << dialogs().boxes().size();
    EXPECT_FALSE(ConnectionEndedProgram());
    // The window stays with the tick in row 2 and the new name in row 3.
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.gridLearner->GetCellText(7, 2), u"1"_s);
    EXPECT_EQ(window.gridLearner->GetCellText(1, 3), u"Renamed Learner"_s);

    dialogs().clear();
    dialogs().queueAnswer(Answer::Ok);
    window.Command1->click();
    EXPECT_TRUE(toldDatabaseInUse(dialogs())) << dialogs().boxes().size();
    EXPECT_TRUE(window.isVisible());
    // Sampled Learners did not move on to the list.
    EXPECT_FALSE(LearnerListWindow().isVisible());

    // Once the other user is done, the same Register stores the ticks.
    held.release();
    dialogs().clear();
    dialogs().queueAnswer(Answer::Ok);
    window.cmdSave->click();
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"Learner registered Successfuly."_s});
    // One registration: the only row that was ticked.
    EXPECT_EQ(count(*openSchool(), u"SELECT count(*) FROM Orvan_LearnerRegistration"_s), 1);
    EXPECT_TRUE(LearnerListWindow().isVisible());
    EXPECT_EQ(LearnerListWindow().lblCount->text(), u"1"_s);
}

TEST_F(OrvanWindowsTest, TheListsStepsWaitForAnotherUserAndKeepWhatWasChosenOrTyped)
{
    makeSchool();
    gAppTitle = u"OrvanMain"_s;
    openSchool()->execute(u"INSERT INTO Orvan_LearnerRegistration (ID, Name, IDNo, Status, LOLT, DataYear, "
                          "RegistrationDate) VALUES (100001, 'Andile Sipho', '0', '1', 'English', 2026, '2026/03/01')"_s);
    ASSERT_TRUE(ShowLearnerList());
    frmOrvan_Learners& list = LearnerListWindow();

    // The assessor's Save: the choice stays on screen, unsaved.
    frmOrvan_Assesssor chooser(&list);
    chooser.setLearnerID(100001);
    chooser.show();
    ASSERT_TRUE(chooser.isVisible());
    chooser.lstAvailable->setCurrentRow(0);
    chooser.cmdSelect->click();
    ASSERT_EQ(chooser.lstSelected->count(), 1);
    {
        HeldSchoolFile held(gSchoolDbPath);
        dialogs().queueAnswer(Answer::Ok);
        chooser.cmdSave->click();
        EXPECT_TRUE(toldDatabaseInUse(dialogs())) << dialogs().boxes().size();
    }
    EXPECT_TRUE(chooser.isVisible());
    EXPECT_EQ(chooser.lstSelected->count(), 1);
    // Nothing was stored.
    EXPECT_EQ(count(*openSchool(), u"SELECT count(*) FROM Orvan_Assessor"_s), 0);
    // Deselecting and saving again leaves no unsaved choice, so close asks nothing.
    chooser.lstSelected->setCurrentRow(0);
    chooser.cmdDeselect->click();
    chooser.cmdSave->click();  // leaves the window with nothing to ask
    chooser.close();

    // The import: the path stays for another try, the scores as they were.
    const QString returned = tempPath(u"returned.mdb"_s);
    // The returned file is a copy of the template, made readable and writable for its owner.
    QFile::copy(QStringLiteral(HOLLIN_ORVAN_TEMPLATE), returned);
    QFile::setPermissions(returned, QFile::ReadOwner | QFile::WriteOwner);
    frmSelectOrvanDB import(&list);
    import.show();
    import.txtNetDBPath->setText(returned);
    {
        HeldSchoolFile held(gSchoolDbPath);
        dialogs().clear();
        dialogs().queueAnswer(Answer::Ok);
        import.cmdOpenOrvanDB->click();
        EXPECT_TRUE(toldDatabaseInUse(dialogs())) << dialogs().boxes().size();
    }
    EXPECT_TRUE(import.isVisible());
    // The path stays in the box for another try.
    EXPECT_EQ(import.txtNetDBPath->text(), returned);
    import.close();

    // The export: no file, the name stays.
    frmDatabase exportWindow(&list);
    exportWindow.txtDatabaseName->setText(u"Term 1"_s);
    {
        HeldSchoolFile held(gSchoolDbPath);
        dialogs().clear();
        dialogs().queueAnswer(Answer::Ok);
        exportWindow.cmdOk->click();
        EXPECT_TRUE(toldDatabaseInUse(dialogs())) << dialogs().boxes().size();
    }
    EXPECT_EQ(exportWindow.txtDatabaseName->text(), u"Term 1"_s);
    // No file was written into the data folder.
    EXPECT_TRUE(QDir(tempPath(u"data/Hollin/Data"_s)).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // The progress: the list stays, no window opens.
    const ClosesShownWindows<frmProgress> progress;
    {
        HeldSchoolFile held(gSchoolDbPath);
        dialogs().clear();
        dialogs().queueAnswer(Answer::Ok);
        list.cmdProgress->click();
        EXPECT_TRUE(toldDatabaseInUse(dialogs())) << dialogs().boxes().size();
    }
    // No progress window opened.
    EXPECT_EQ(progress.shown(), 0);
    EXPECT_TRUE(list.isVisible());
}

// Another user holding the school database while OrvanMain opens its
// connection is no sign of a foreign file: the step says the database is in
// use, and the program goes on.
TEST_F(OrvanWindowsTest, AFileHeldAtTheOpenIsInUseNotForeign)
{
    makeSchool();
    gAppTitle = u"OrvanMain"_s;
    frmLangOption& window = registrationWith(u"12"_s, u"English"_s);
    // The session connection is dropped, so Go must open a new one while the file is held.
    ForgetSessionConnection();
    {
        HeldSchoolFile held(gSchoolDbPath);
        dialogs().queueAnswer(Answer::Ok);
        window.cmdGo->click();
        // One wait on the held file, then the in-use box.
        EXPECT_EQ(held.waits(), 1);
        EXPECT_TRUE(toldDatabaseInUse(dialogs())) << dialogs().prompts().front().toStdString();
    }
    EXPECT_FALSE(ConnectionEndedProgram());
    EXPECT_TRUE(window.isVisible());
}

// "Assign Learner Assessor" on a school database another user holds: one
// plain box after one wait, no chooser, and the list as it was. The click
// after the holder is done opens the chooser.
TEST_F(OrvanWindowsTest, AssigningAnAssessorOnAHeldFileIsToldOnceAfterOneWait)
{
    frmOrvan_Learners& list = listOfOneLearner(2026);
    const ClosesShownWindows<frmOrvan_Assesssor> choosers;
    {
        HeldSchoolFile held(gSchoolDbPath);
        dialogs().queueAnswer(Answer::Ok);
        AsUserAction([&list] { list.cmdAssignLearnerAssessor->click(); });
        EXPECT_EQ(held.waits(), 1);
        EXPECT_TRUE(toldDatabaseInUse(dialogs())) << dialogs().boxes().size();
    }
    // No chooser opened while the file was held.
    EXPECT_EQ(choosers.shown(), 0);
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(list.selectedLearnerId(), 100001);

    dialogs().clear();
    // After release, the same click opens one chooser and no box.
    AsUserAction([&list] { list.cmdAssignLearnerAssessor->click(); });
    EXPECT_EQ(choosers.shown(), 1);
    EXPECT_TRUE(dialogs().boxes().empty());
}

// Ticks and names typed in the registration window are the user's work until
// a Register stores them.
TEST_F(OrvanWindowsTest, TicksNotRegisteredAreDroppedOnlyAfterTheQuestion)
{
    makeSchool();
    frmLangOption& window = registrationWith(u"12"_s, u"English"_s);
    window.cmdGo->click();
    // Four ways out: Done and closing the window, from the registration window and then from the
    // list.
    const std::function<void()> ways[] = {
        [&window] { window.cmdDone->click(); },
        [&window] { window.windowHandle()->close(); },
        [] { LearnerListWindow().cmdDone->click(); },
        [] { LearnerListWindow().windowHandle()->close(); },
    };
    // Each pass ticks row 4 again as the user and answers No.
    for (const auto& leave : ways) {
        window.show();
        UserEditsCell(*window.gridLearner, 7, 4, u"1"_s);
        dialogs().clear();
        dialogs().queueAnswer(Answer::No);
        // The last two ways leave from the list, so Command1 opens the list first. The address
        // comparison picks ways[2] and ways[3].
        if (&leave >= &ways[2]) {
            window.Command1->click();
            ASSERT_TRUE(LearnerListWindow().isVisible());
        }
        leave();
        // Each way asks the question about unsaved work once. After the No, one of the two windows
        // stays, and the tick is still there.
        EXPECT_TRUE(AskedUnsavedQuestion(dialogs()));
        EXPECT_EQ(dialogs().boxes().size(), 1u);
        EXPECT_TRUE(window.isVisible() || LearnerListWindow().isVisible());
        EXPECT_EQ(window.gridLearner->GetCellText(7, 4), u"1"_s);
        if (LearnerListWindow().isVisible())
            LearnerListWindow().cmdBack->click();
    }

    // Nothing to ask right after a Register, nor after a GO.
    dialogs().clear();
    dialogs().queueAnswer(Answer::Ok);
    // A register stores the ticks, so the window may be left afterwards without asking.
    window.cmdSave->click();
    LearnerListWindow().cmdBack->click();
    dialogs().clear();
    EXPECT_TRUE(window.mayDropUnregistered());
    // A user tick followed by a new Go replaces the sample, and closing the window then asks
    // nothing.
    UserEditsCell(*window.gridLearner, 7, 5, u"1"_s);
    SeedSampleRandomForTesting(seedDrawingClass(0));
    window.cmdGo->click();
    ASSERT_TRUE(window.isVisible());
    window.windowHandle()->close();
    EXPECT_TRUE(dialogs().boxes().empty());
    EXPECT_FALSE(window.isVisible());
}

// Yes lets the ticks go and the program end.
TEST_F(OrvanWindowsTest, YesDropsTheTicksAndEndsTheProgram)
{
    makeSchool();
    frmLangOption& window = registrationWith(u"12"_s, u"English"_s);
    window.cmdGo->click();
    UserEditsCell(*window.gridLearner, 7, 4, u"1"_s);
    // Yes lets the tick go. Every window then closes and nothing is stored.
    dialogs().queueAnswer(Answer::Yes);
    window.cmdDone->click();
    EXPECT_TRUE(AskedUnsavedQuestion(dialogs()));
    EXPECT_EQ(dialogs().boxes().size(), 1u);
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible()) << widget->objectName().toStdString();
    EXPECT_EQ(count(*openSchool(), u"SELECT count(*) FROM Orvan_LearnerRegistration"_s), 0);
}

// An administrator may give the installation a database password of its own:
// the school opens with it, the exported file is protected by it, and a file
// returned from an installation with another password is refused.
TEST_F(OrvanWindowsTest, TheInstallationsOwnPasswordCarriesTheWholeRoundTrip)
{
    const QString own = u"Thuto#Keys9"_s;
    // The installation's password is set before the school is made, so the school uses it.
    setInstallationPassword(own);
    makeSchool({}, false);
    gAppTitle = u"OrvanMain"_s;
    // Two passes: the first Continue adds the tables to the new school and the second finds them
    // there. Both must open with the installation's password and show no box.
    for (const char* which : {"new school", "existing school"}) {
        SCOPED_TRACE(which);
        // Fresh windows and a fresh connection for each pass, so the second pass starts as a new
        // run of the program.
        ForgetOrvanWindows();
        ForgetSessionConnection();
        m_startup = MakeOrvanStartupWindow();
        continueWith(gSchoolDbPath);
        EXPECT_TRUE(dialogs().boxes().empty()) << dialogs().boxes().front().prompt.toStdString();
        EXPECT_TRUE(RegistrationWindow().isVisible());
        EXPECT_EQ(RegistrationWindow().cmdLangOption->count(), 5);
    }
    openSchool()->execute(u"INSERT INTO Orvan_LearnerRegistration (ID, Name, IDNo, Status, LOLT, DataYear, "
                          "RegistrationDate) VALUES (100001, 'Andile Sipho', '0', '1', 'English', 2026, '2026/03/01')"_s);
    openSchool()->execute(u"INSERT INTO SchoolInfo (SchoolName, EmisCode) VALUES (?, ?)"_s,
                          {fx::SchoolName.toString(), fx::EmisCode.toString()});

    frmDatabase exporting;
    dialogs().queueAnswer(Answer::Ok);
    exporting.txtDatabaseName->setText(u"Term 1"_s);
    exporting.cmdOk->click();
    const QString exported = tempPath(u"data/Hollin/Data/Term 1.mdb"_s);
    ASSERT_EQ(dialogs().prompts(), std::vector<QString>{u"Export successful \r\n"_s + exported});
    // The exported file does not open with another password. The next line opens it with the
    // installation's own password.
    EXPECT_THROW(open(exported, u"Pim@zug"_s), db::DbError);
    // A score row is written into the export for the import to bring back.
    open(exported, own)->execute(u"INSERT INTO Orvan_AssessmentScore (DataYear, LNID, SubjectGroup, keyquestion, "
                                 "Score) VALUES (2026, 100001, 0, 1001, 1)"_s);

    frmSelectOrvanDB import;
    import.show();
    import.txtNetDBPath->setText(exported);
    dialogs().clear();
    dialogs().queueAnswer(Answer::Ok);
    import.cmdOpenOrvanDB->click();
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"Import successful "_s});
    // The import added the one score row.
    EXPECT_EQ(count(*openSchool(), u"SELECT count(*) FROM Orvan_AssessmentScore"_s), 1);

    // A file exported where the installation keeps the default password.
    const QString foreign = tempPath(u"other installation.mdb"_s);
    QFile::copy(exported, foreign);
    // Storing a verifier for another password makes the copy look like a file from another
    // installation.
    db::StorePasswordVerifier(*open(foreign, own), u"Pim@zug"_s, db::VerifierStrength::Fast);
    import.show();
    import.txtNetDBPath->setText(foreign);
    dialogs().clear();
    dialogs().queueAnswer(Answer::Ok);
    import.cmdOpenOrvanDB->click();
    EXPECT_EQ(dialogs().prompts(),
              std::vector<QString>{u"This assessment file belongs to an installation with another database password "
                                   "(the installation's Database Password setting), so it cannot be opened here. "
                                   "Nothing was changed."_s});
    EXPECT_EQ(dialogs().boxes()[0].title, u"OrvanMain"_s);
    EXPECT_TRUE(import.isVisible());
    // Still one score row: nothing was imported.
    EXPECT_EQ(count(*openSchool(), u"SELECT count(*) FROM Orvan_AssessmentScore"_s), 1);
}

TEST_F(OrvanWindowsTest, TheLearnerListPrintsWithItsGridLines)
{
    makeSchool();
    openSchool()->execute(u"INSERT INTO Orvan_LearnerRegistration (ID, Name, Gender, Class, LOLT, DOB, LSENStatus, "
                          "GradeYears, Status, IDNo) VALUES (100001, 'Andile Sipho', 'MALE', '1A', 'English', "
                          "'20180101', 'Non LSEN', '1', '1', '1801015800081')"_s);
    ShowLearnerList();
    frmOrvan_Learners& list = LearnerListWindow();
    const QString pdf = tempPath(u"learners.pdf"_s);
    bool presetSeen = false;
    // The print dialog is modal, so it is checked and driven from the timer.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frm2012PrintGrids*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        // The dialog came preset with the list's grid, with printing on and with page numbers at
        // the bottom right.
        presetSeen = dialog->pGrid == list.gridLearner && dialog->pPrintGrid &&
                     dialog->cboPrintPNo->currentText() == u"Bottom - Right"_s;
        // Prints to the PDF printer. Yes and the file name answer the questions the print asks.
        dialog->cboPrinter->setCurrentText(print::pdfPrinterName());
        dialogs().queueAnswer(Answer::Yes);
        dialogs().queueFile(pdf);
        dialog->cmdPrint->click();
        dialog->close();
    });
    list.cmdPrintLearnerList->click();
    EXPECT_TRUE(presetSeen);
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 1);
    for (const QString& word : {u"Orvan Instrument -Learnere List"_s, u"2026/03/03"_s, u"Andile Sipho"_s,
                                u"Sampled"_s, u"Non LSEN"_s, u"Page 1 of 1"_s})
        EXPECT_TRUE(pages[0].contains(word)) << word.toStdString();
    EXPECT_FALSE(pages[0].contains(u"1801015800081"_s)) << "the hidden identity number stays off the paper";
    EXPECT_FALSE(pages[0].split(QRegularExpression(u"\\s+"_s)).contains(u"K"_s)) << "the key column has no heading";
}

}  // namespace

// Each window of OrvanMain prints each line of its sheets' texts whole: each
// cell that wraps its text is given a long one, and the print grows the
// cell's rows on paper until every line is drawn.
TEST_F(OrvanWindowsTest, EveryWindowPrintsEachLineOfItsTextsWhole)
{
    // Long enough to wrap over several lines in any cell that wraps its text.
    const QString longText = u"Assessed in the second week of the term in the reading corner of the classroom, "
                             u"with the teacher of the class and the learner's parent present, after the learner "
                             u"was absent for most of the first term and moved from another school in the "
                             u"district."_s;
    makeSchool();
    gAppTitle = u"OrvanMain"_s;
    registerTwoLearners();
    ASSERT_TRUE(ShowLearnerList());
    frmOrvan_Learners& list = LearnerListWindow();
    list.gridLearner_Click(1, 1);
    // The chooser and the progress window are made directly over the list, so that each window's
    // print button can be reached.
    frmOrvan_Assesssor chooser(&list);
    chooser.setLearnerID(100001);
    chooser.show();
    frmProgress progress(&list);
    progress.show();
    // Fills the progress sheet for the two learners.
    ASSERT_TRUE(progress.LoadProgress({100001, 100076}));
    const struct {
        const char* window;
        QPushButton* print;
    } windows[] = {
        {"the learner list", list.cmdPrintLearnerList},
        {"the assessor chooser", chooser.cmdPrint},
        {"the assessment progress", progress.cmdPrint},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        // Each window's print must give an empty list.
        EXPECT_EQ(PrintedLineCutsOfWindow(dialogs(), *w.print, tempPath(u"window.pdf"_s), longText), QStringList());
    }
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_F(OrvanWindowsTest, BothWindowsOpenShowingEveryColumnOfTheirList)
{
    makeSchool();
    RegistrationWindow().show();
    ShowLearnerList();
    const std::pair<QWidget*, grid::GridSheet*> windows[] = {
        {&RegistrationWindow(), RegistrationWindow().gridLearner},
        {&LearnerListWindow(), LearnerListWindow().gridLearner},
    };
    for (const auto& [window, list] : windows) {
        SCOPED_TRACE(window->objectName().toStdString());
        // The width of the free area of the screen the window is on.
        const int available = window->screen()->availableGeometry().width();
        // Either the sheet is at least as wide as all its columns, or the window already fills the
        // screen's free width, with 1 px of slack.
        EXPECT_TRUE(list->width() >= WholeSheetWidth(*list) || window->frameGeometry().width() >= available - 1)
            << "the list's " << list->width() << " px of " << WholeSheetWidth(*list) << " px at a window "
            << window->width() << " px wide on a screen of " << available;
    }
}

// The registration window, the learner list and the progress window open
// with every caption whole in this desktop's font.
TEST_F(OrvanWindowsTest, TheLearnerWindowsOpenWithEveryCaptionWhole)
{
    makeSchool();
    RegistrationWindow().show();
    ShowLearnerList();
    EXPECT_EQ(CutCaptions(RegistrationWindow()), std::vector<QString>{});
    EXPECT_EQ(CutCaptions(LearnerListWindow()), std::vector<QString>{});
    std::optional<std::vector<QString>> progressCut;
    // progressCut stays empty if no progress window appeared, and an empty optional does not equal
    // an empty vector, so the check then fails.
    QTimer::singleShot(0, [&progressCut] {
        auto* progress = qobject_cast<frmProgress*>(QApplication::activeModalWidget());
        if (progress == nullptr)
            return;
        progressCut = CutCaptions(*progress);
        progress->cmdDone->click();
    });
    LearnerListWindow().cmdProgress->click();
    EXPECT_EQ(progressCut, std::vector<QString>{});
}

// Every window of OrvanMain opens inside the screen it is shown on: at its
// designed size where the screen holds it, otherwise at the screen's free
// size with every button on the screen and its sheets scrolled. The ctest
// run shows them on a 1024x768 and a 1600x1000 screen too.
TEST_F(OrvanWindowsTest, EveryWindowOpensInsideTheScreen)
{
    OpeningSizes sizes;
    makeSchool();
    registerTwoLearners();
    ASSERT_TRUE(m_startup->Form_Load());
    m_startup->show();
    ExpectOpenedInsideTheScreen(*m_startup, sizes.of(*m_startup));
    // The disclaimer button opens the About window as a child of the start-up window.
    m_startup->cmdDisclaimer->click();
    const auto about = m_startup->findChild<frmAbout*>();
    ASSERT_NE(about, nullptr);
    ExpectOpenedInsideTheScreen(*about, sizes.of(*about));
    about->close();

    continueWith(gSchoolDbPath);
    ExpectOpenedInsideTheScreen(RegistrationWindow(), sizes.of(RegistrationWindow()));
    ASSERT_TRUE(ShowLearnerList());
    frmOrvan_Learners& list = LearnerListWindow();
    ExpectOpenedInsideTheScreen(list, sizes.of(list));
    // A learner is selected so that the assign step opens its chooser.
    list.gridLearner_Click(1, 1);

    // The list's steps, each modal over it.
    for (QPushButton* step : {list.cmdAssignLearnerAssessor, list.cmdExport, list.cmdImport, list.cmdProgress,
                              list.cmdPrintLearnerList})
        ExpectModalOpensInsideTheScreen(*step, sizes);
    // None of the steps raised a box.
    EXPECT_TRUE(dialogs().boxes().empty());
}

// A start-up window that the desktop placed low on the screen stays inside
// it when the choice of "On the Network" adds the path to the window.
TEST_F(OrvanWindowsTest, TheStartUpWindowGrowingNearTheBottomStaysInsideTheScreen)
{
    ASSERT_TRUE(m_startup->Form_Load());
    m_startup->show();
    const QRect area = m_startup->screen()->availableGeometry();
    // Moves the window so that its frame's bottom sits on the bottom of the free area.
    m_startup->move(m_startup->x(), area.bottom() + 1 - m_startup->frameGeometry().height());
    // Waits until the move has taken effect.
    ASSERT_TRUE(QTest::qWaitFor([&] { return area.contains(m_startup->frameGeometry()) &&
                                             m_startup->frameGeometry().bottom() == area.bottom(); }));
    const int before = m_startup->height();
    // Choosing On the Network makes the window taller.
    m_startup->optNetDB->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_startup->height() > before; }));
    QApplication::processEvents();
    // The grown frame still lies inside the free area.
    EXPECT_TRUE(area.contains(m_startup->frameGeometry()))
        << m_startup->frameGeometry().bottom() << " below the free area's " << area.bottom();
}

