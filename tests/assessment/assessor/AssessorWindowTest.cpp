/*
 * Drives the assessor-data dialog frmOrvan_Assesssor against a test school and checks what it
 * shows, what it refuses, what it saves and what it exports. Before building the school, SetUp
 * sets the running program and the current year. TearDown destroys any open window first, then
 * puts the globals back. open() replaces m_window on every call, and stored() reads back the saved
 * assessor rows for one learner and year. The fixture's dialogs() answers message boxes from a
 * queue and records each prompt, so the tests can tell exactly which boxes appeared.
 */
#include "assessment/AssessmentFixture.h"
#include "common/SessionState.h"

#include "assessment/assessor/frmOrvan_Assesssor.h"
#include "common/ButtonMark.h"
#include "common/ProgramIdentity.h"
#include "platform/grid/GridSheet.h"
#include "schooldb/TestSchool.h"
#include "support/ExportToFile.h"
#include "support/XlrdReadBack.h"

#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;
namespace fixture = schooldb::fixture;
namespace Answer = dialogs::Answer;

namespace {

// The fixture learner used by default in open() and stored().
constexpr qint64 Learner = fixture::learner::BornFirstDay;

// Gathers the item texts in row order so that a whole list can be compared in one expectation; an
// empty list gives an empty QStringList.
QStringList textsOf(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

class AssessorWindowTest : public AssessmentTest {
protected:
    void SetUp() override
    {
        AssessmentTest::SetUp();
        SetRunningProgram(HollinProgram::OrvanMain);
        // The expected year cell and the DataYear filter in stored() both rely on this value.
        gCurrentYear = u"2026"_s;
        makeSchool();
    }
    void TearDown() override
    {
        // The window goes first, while the year and program it was built under are still set.
        m_window.reset();
        gCurrentYear.clear();
        SetRunningProgram(HollinProgram::TelvoMain);
        AssessmentTest::TearDown();
    }

    // Each call destroys the previous window, so a reference returned by an earlier call must not
    // be used after the next one.
    frmOrvan_Assesssor& open(qint64 learner = Learner)
    {
        m_window = std::make_unique<frmOrvan_Assesssor>();
        // The id is set before show() so the window already knows which learner to load when it
        // appears.
        m_window->setLearnerID(learner);
        m_window->show();
        return *m_window;
    }
    // Opens a new school connection for each statement.
    static void execute(const QString& sql, const db::Params& params = {}) { openSchool()->execute(sql, params); }
    static QList<qint64> stored(qint64 learner = Learner)
    {
        // Rows saved for other years are left out, such as the earlier-year row inserted in the
        // save test.
        const db::Recordset rs =
            openSchool()->query(u"SELECT Assessor FROM Orvan_Assessor WHERE LNID = ? AND DataYear = 2026"_s, {learner});
        QList<qint64> assessors;
        for (const auto& row : rs.rows())
            assessors << row[0].toLongLong();
        return assessors;
    }

    std::unique_ptr<frmOrvan_Assesssor> m_window;
};

TEST_F(AssessorWindowTest, ShowsTheLearnersParticulars)
{
    // Gives race and citizenship known values so their grid cells can be checked.
    execute(u"UPDATE Learner_Info SET Race = 'African', Citizenship = 'South African' WHERE ID = ?"_s, {Learner});
    frmOrvan_Assesssor& window = open();
    EXPECT_EQ(window.objectName(), u"frmOrvan_Assesssor"_s);
    EXPECT_EQ(window.windowTitle(), u"Orvan Instrument - Assessor Data"_s);
    EXPECT_EQ(window.lstAvailable->objectName(), u"lstAvailableAssessor"_s);
    const grid::GridSheet& sheet = *window.gridDetails;
    const db::Recordset learner =
        openSchool()->query(u"SELECT FName, SName, IDNo, Gender FROM Learner_Info WHERE ID = ?"_s, {Learner});
    // Each entry is a column, a row and the expected cell text. Every value starts with the space
    // the grid puts in front of it, and an empty QString means the cell is blank.
    const struct {
        int col;
        int row;
        QString text;
    } cells[] = {
        {1, 1, u"Orvan  Assessment Year"_s},
        {6, 1, u" 2026"_s},
        {2, 2, u" "_s + learner.text(u"FName"_s) + u" "_s + learner.text(u"SName"_s)},
        {2, 3, u" 2017/12/10"_s},
        {6, 3, u" South African"_s},
        {2, 4, u" IsiZulu"_s},
        {6, 4, u" "_s + learner.text(u"IDNo"_s)},
        {2, 5, u" English"_s},
        {4, 5, u" "_s + learner.text(u"Gender"_s)},
        {2, 6, u" 1"_s},
        {4, 6, u" African"_s},
        {2, 7, u" 1A"_s},
        {5, 7, u" None"_s},
        {7, 8, QString()},
    };
    // Streaming the column and row names the failing cell in the message.
    for (const auto& cell : cells)
        EXPECT_EQ(sheet.GetCellText(cell.col, cell.row), cell.text) << cell.col << "," << cell.row;

    // A home language without a name shows its stored code; none shows nothing.
    execute(u"UPDATE Learner_Info SET HomeLanguage = 13 WHERE ID = ?"_s, {Learner});
    // This open() destroys the first window, so `window` is not used again.
    EXPECT_EQ(open().gridDetails->GetCellText(2, 4), u" 13"_s);
    execute(u"UPDATE Learner_Info SET HomeLanguage = NULL, Class = 999, LSENStatus = 2 WHERE ID = ?"_s, {Learner});
    frmOrvan_Assesssor& bare = open();
    // With no home language stored, the cell is blank rather than showing a code.
    EXPECT_EQ(bare.gridDetails->GetCellText(2, 4), QString());
    EXPECT_EQ(bare.gridDetails->GetCellText(2, 7), QString());
    EXPECT_EQ(bare.gridDetails->GetCellText(5, 7), QString());
    // None of the three opens above may have raised a message box.
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_F(AssessorWindowTest, ALearnerThatCannotBeShownOpensNoWindow)
{
    // These are a learner whose language has no name, a learner who has left, and an id the test
    // expects to find nothing for.
    for (const qint64 learner : {qint64{fixture::learner::LanguageWithoutName}, qint64{fixture::learner::Left},
                                 qint64{999999}}) {
        m_window = std::make_unique<frmOrvan_Assesssor>();
        m_window->setLearnerID(learner);
        // The queued Ok dismisses the load error box.
        dialogs().queueAnswer(Answer::Ok);
        // exec() ends as Rejected without the dialog ever becoming visible.
        EXPECT_EQ(m_window->exec(), QDialog::Rejected);
        EXPECT_FALSE(m_window->isVisible());
        EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"Error Loading Selected Learner"_s});
        // Clearing here keeps the next pass's prompt check limited to its own box.
        dialogs().clear();
    }
}

TEST_F(AssessorWindowTest, OneCurrentAssessorAtMostIsSavedForTheYear)
{
    // An archived assessor is saved for the current year, and AssessorA is saved only for an
    // earlier year. That earlier row does not keep AssessorA out of the available list.
    execute(u"INSERT INTO Orvan_Assessor (DataYear, LNID, Assessor) VALUES (2026, ?, ?), (2025, ?, ?)"_s,
            {Learner, fixture::ArchivedAssessor, Learner, fixture::AssessorA});
    frmOrvan_Assesssor& window = open();
    EXPECT_EQ(textsOf(window.lstAvailable), (QStringList{u"Erasmus  K"_s, u"Mabaso  N"_s}));
    // The archived entry is wrapped in non-breaking spaces and carries an archived tag.
    const QChar nbsp(0x00A0);
    EXPECT_EQ(textsOf(window.lstSelected), QStringList{nbsp + u"Chetty  R"_s + nbsp + u"(Archived)"_s});

    // Two assessors are never chosen.
    window.lstAvailable->setCurrentRow(0);
    // Ok answers the refusal that comes because one assessor is already selected.
    dialogs().queueAnswer(Answer::Ok);
    window.cmdSelect->click();
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"You cannot have more than one Assessor"_s});
    dialogs().clear();

    // The archived assessor leaves only when the user agrees.
    window.lstSelected->setCurrentRow(0);
    // Yes confirms the removal. The archived assessor is dropped rather than moved back, so the
    // available list still holds two entries.
    dialogs().queueAnswer(Answer::Yes);
    window.cmdDeselect->click();
    ASSERT_EQ(dialogs().boxes().size(), 1u);
    EXPECT_EQ(dialogs().boxes()[0].prompt,
              u"This Learner has been Archived and as such will not be moved to the 'Available' List'.\r\n\r\n"
              u"Continue ?"_s);
    dialogs().clear();
    EXPECT_EQ(window.lstSelected->count(), 0);
    EXPECT_EQ(window.lstAvailable->count(), 2);

    // Row 1 is AssessorA. With the selected list now empty the choice is allowed, and it marks the
    // save button as unsaved.
    window.lstAvailable->setCurrentRow(1);
    window.cmdSelect->click();
    EXPECT_TRUE(IsButtonMarked(window.cmdSave));
    // Saving clears the mark and leaves one current-year row, which replaces the archived
    // assessor.
    window.cmdSave->click();
    EXPECT_FALSE(IsButtonMarked(window.cmdSave));
    EXPECT_EQ(stored(), QList<qint64>{fixture::AssessorA});

    // A fresh window reads the saved choice back from the database.
    frmOrvan_Assesssor& again = open();
    EXPECT_EQ(textsOf(again.lstSelected), QStringList{u"Mabaso  N"_s});
    EXPECT_EQ(textsOf(again.lstAvailable), QStringList{u"Erasmus  K"_s});
    EXPECT_TRUE(dialogs().boxes().empty());
}

// An assessor chosen before midnight of 31 December and saved after it is
// stored under the year the window read its lists in.
TEST_F(AssessorWindowTest, AChoiceSavedAfterNewYearsMidnightKeepsTheYearItWasReadIn)
{
    // The lists are read one minute before the year turns, and the save happens after it.
    setNow(QDateTime(QDate(2026, 12, 31), QTime(23, 59)));
    frmOrvan_Assesssor& window = open();
    window.lstAvailable->setCurrentRow(0);
    window.cmdSelect->click();
    setNow(QDateTime(QDate(2027, 1, 1), QTime(0, 1)));
    window.cmdSave->click();
    EXPECT_TRUE(dialogs().boxes().empty());
    // stored() filters on the year set in SetUp, so finding one row shows the later clock did not
    // move the saved year.
    EXPECT_EQ(stored().size(), 1);
    EXPECT_FALSE(IsButtonMarked(window.cmdSave));
}

TEST_F(AssessorWindowTest, AFailedSaveStaysUnsavedAndOutputIsRefused)
{
    // The trigger aborts every insert into the assessor table, so the save has to fail.
    execute(u"CREATE TRIGGER refuse BEFORE INSERT ON Orvan_Assessor BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    frmOrvan_Assesssor& window = open();
    window.lstAvailable->setCurrentRow(0);
    window.cmdSelect->click();
    dialogs().queueAnswer(Answer::Ok);
    window.cmdSave->click();
    ASSERT_EQ(dialogs().boxes().size(), 1u);
    // The error text ends with the location and procedure lines.
    EXPECT_TRUE(dialogs().boxes()[0].prompt.endsWith(u"Location: frmOrvan_Assesssor\r\nProcedure: Save Assessor Routine"_s));
    // After the failure the button stays marked and nothing is stored.
    EXPECT_TRUE(IsButtonMarked(window.cmdSave));
    EXPECT_TRUE(stored().isEmpty());
    dialogs().clear();

    // Print and export both refuse to run while there is unsaved data.
    for (QPushButton* output : {window.cmdPrint, window.cmdExport}) {
        dialogs().queueAnswer(Answer::Ok);
        output->click();
        EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"You must first save your Data."_s});
        dialogs().clear();
    }
}

TEST_F(AssessorWindowTest, TheExportCarriesTheAssessorSection)
{
    // A saved assessor with nothing unsaved, so the export is allowed to run.
    execute(u"INSERT INTO Orvan_Assessor (DataYear, LNID, Assessor) VALUES (2026, ?, ?)"_s,
            {Learner, fixture::AssessorB});
    frmOrvan_Assesssor& window = open();
    const QString file = tempPath(u"assessor.xls"_s);
    // ExportToFile drives the export button, writes to the given file and returns the name the
    // export offered.
    const std::optional<QString> offered = ExportToFile(dialogs(), *window.cmdExport, file);
    ASSERT_TRUE(offered);
    // The offered name includes the learner id through arg().
    EXPECT_EQ(*offered,
              u"Hollin v25.0.0 - Orvan Learner Data (LN %1)  - 2026-03-03 21-05.xls"_s.arg(Learner));
    // The assessor section goes into the file, but the on-screen grid keeps its eight rows.
    EXPECT_EQ(window.gridDetails->RowCount(), 8);

    ReadBook book;
    // Reads the written workbook back with xlrd.
    readWithXlrd(file, &book);
    EXPECT_EQ(book.sheetNames, QStringList{u"Orvan Assessor Data "_s});
    QStringList firstColumn;
    for (const ReadCell& cell : book.cells) {
        if (cell.col == 0)
            firstColumn << cell.text;
    }
    ASSERT_GE(firstColumn.size(), 2);
    // The last two first-column cells are the assessor heading and the assessor's name.
    EXPECT_EQ(firstColumn.mid(firstColumn.size() - 2), (QStringList{u" 2026 Assessor (1)"_s, u" Erasmus  K"_s}));
    EXPECT_TRUE(dialogs().boxes().empty());
}

}  // namespace
