/*
 * Drives the export, import and progress windows end to end. frmDatabase copies the template into
 * a new assessment file under a temporary home folder. The helpers write answers into it as an
 * assessor would. frmSelectOrvanDB brings the file back into the school database, and frmProgress
 * reports each learner's state. Every message box and file picker is answered through the
 * dialogs() queue, which each step fills before acting and clears after checking. Modal windows
 * are driven from a zero-delay timer, which only fires once exec has started its event loop.
 */
#include "AssessmentFiles.h"

#include "assessment/exchange/frmDatabase.h"
#include "assessment/exchange/frmSelectOrvanDB.h"
#include "assessment/progress/frmProgress.h"
#include "assessment/tables/AssessmentContent.h"
#include "common/ButtonMark.h"
#include "common/SessionState.h"
#include "platform/db/ExecuteScript.h"
#include "platform/grid/GridSheet.h"
#include "support/EnterInTextBoxes.h"
#include "support/EnterOnButtons.h"
#include "support/XlrdReadBack.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
namespace Answer = dialogs::Answer;

namespace {

class ExchangeWindowsTest : public AssessmentFilesTest {
protected:
    void SetUp() override
    {
        AssessmentFilesTest::SetUp();
        // Exports land under this folder, and the title set next is the title of the success and
        // refusal boxes.
        gAppFolder = tempPath(u"home"_s);
        gAppTitle = u"OrvanMain"_s;
    }
    void TearDown() override
    {
        // Cleared so a later test does not inherit this test's folder or title.
        gAppFolder.clear();
        gAppTitle.clear();
        AssessmentFilesTest::TearDown();
    }

    // Types the name into a fresh export window shown modally and presses OK
    // once the window is up; the window's result.
    int exportAs(const QString& name)
    {
        frmDatabase window;
        // If OK leaves the window open, as it does for a refused name, reject ends exec so the
        // test cannot hang.
        QTimer::singleShot(0, &window, [&window, name] {
            window.txtDatabaseName->setText(name);
            window.cmdOk->click();
            if (window.isVisible())
                window.reject();
        });
        return window.exec();
    }

    void importFrom(frmSelectOrvanDB& window, const QString& file)
    {
        // The queued file answers the picker that Browse opens; Open then imports it.
        dialogs().queueFile(file);
        window.cmdOrvanDBBrowse->click();
        window.cmdOpenOrvanDB->click();
    }

    // The progress sheet's rows: learner, language, mathematics.
    static QStringList progressRows(const frmProgress& window)
    {
        const grid::GridSheet& sheet = *window.gridLearner;
        QStringList rows;
        // Sheet rows start at 1, and columns 1 to 3 hold learner, language and mathematics.
        for (int row = 1; row <= sheet.RowCount(); ++row)
            rows << sheet.GetCellText(1, row) + u"|"_s + sheet.GetCellText(2, row) + u"|"_s + sheet.GetCellText(3, row);
        return rows;
    }

    // Where an export named "Term 1" is written: home/Data/<name>.mdb.
    const QString m_exported = tempPath(u"home/Data/Term 1.mdb"_s);
};

TEST_F(ExchangeWindowsTest, RoundTripFromExportThroughTheAssessorsAnswersToProgress)
{
    QWidget startup;
    startup.setObjectName(u"frmSelectdatabase"_s);  // the hidden start-up window
    dialogs().queueAnswer(Answer::Ok);
    // The spaces around the name are trimmed, giving "Term 1.mdb" in the success message.
    EXPECT_EQ(exportAs(u" Term 1 "_s), QDialog::Accepted);
    ASSERT_EQ(dialogs().boxes().size(), 1u);
    EXPECT_EQ(dialogs().boxes()[0].prompt, u"Export successful \r\n"_s + m_exported);
    EXPECT_EQ(dialogs().boxes()[0].title, u"OrvanMain"_s);
    dialogs().clear();
    EXPECT_EQ(gOrvanDbPath, m_exported);
    EXPECT_EQ(countRows(m_exported, u"Orvan_LearnerRegistration"_s), 3);
    EXPECT_EQ(settings::GetSetting(u"TandroEmis"_s, u"Startup"_s, u"LibraryDatabase"_s),
              tempPath(u"home/Library/Term 1library.mdb"_s));

    // The assessor's answers, as the assessor's tool writes them.
    addAnswers(m_exported, 101, assessment::SubjectGroup::Mathematics, FirstMathematicsKey, 39);
    addAnswers(m_exported, 101, assessment::SubjectGroup::Language, FirstLanguageKey, 47);
    addAnswers(m_exported, 102, assessment::SubjectGroup::Mathematics, FirstMathematicsKey, 38);
    addAnswers(m_exported, 102, assessment::SubjectGroup::Language, FirstLanguageKey, 48);

    frmSelectOrvanDB import;
    import.show();
    dialogs().queueAnswer(Answer::Ok);
    importFrom(import, m_exported);
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"Import successful "_s});
    dialogs().clear();
    EXPECT_FALSE(import.isVisible());
    // 39 + 47 + 38 + 48 = 172, the count the replace question quotes later.
    EXPECT_EQ(countRows(m_school, u"Orvan_AssessmentScore"_s), 39 + 47 + 38 + 48);

    frmProgress progress;
    ASSERT_TRUE(progress.LoadProgress({101, 102, 103}));
    EXPECT_EQ(progressRows(progress), (QStringList{u"101|Incompleted|Completed"_s, u"102|Completed|Incompleted"_s,
                                                   u"103|No Assessment Data|No Assessment Data"_s}));
    grid::GridSheet& sheet = *progress.gridLearner;
    // Row 1, column 2 is learner 101's incomplete language (amber), column 3 its completed
    // mathematics (green), and row 3 is learner 103 with no data (red).
    sheet.setCursorCol(2);
    sheet.setCursorRow(1);
    EXPECT_EQ(sheet.CellBackColour(), QColor(255, 191, 0));
    sheet.setCursorCol(3);
    EXPECT_EQ(sheet.CellBackColour(), QColor(0, 255, 0));
    sheet.setCursorRow(3);
    EXPECT_EQ(sheet.CellBackColour(), QColor(255, 0, 0));

    // A second assessor's file replaces the first import whole; the window
    // shown again still holds the last path.
    const QString second = makeTemplate(u"second.mdb"_s);
    // The second file carries this school's name and code, so it passes the school check and
    // reaches the replace question.
    nameTheSchool(second);
    addAnswers(second, 103, assessment::SubjectGroup::Mathematics, FirstMathematicsKey, 39);
    import.show();
    EXPECT_EQ(import.txtNetDBPath->text(), m_exported);
    // Answers are queued in the order the boxes appear: Yes to replace, then Ok to the success
    // message.
    dialogs().queueAnswer(Answer::Yes);
    dialogs().queueAnswer(Answer::Ok);
    importFrom(import, second);
    ASSERT_EQ(dialogs().boxes().size(), 2u);
    EXPECT_EQ(dialogs().boxes()[0].prompt, u"The school database already holds 172 answers and 0 final scores from an "
                                           u"earlier import. Replace them with the 39 answers and 0 final scores of "
                                           u"this file?"_s);
    EXPECT_EQ(dialogs().boxes()[0].title, u"User Question?"_s);
    EXPECT_EQ(dialogs().boxes()[1].prompt, u"Import successful "_s);
    dialogs().clear();
    frmProgress again;
    ASSERT_TRUE(again.LoadProgress({101, 102, 103}));
    // Replacement removes the whole first import, so 101 and 102 lose everything and 103's 39
    // mathematics answers complete that group.
    EXPECT_EQ(progressRows(again), (QStringList{u"101|No Assessment Data|No Assessment Data"_s,
                                                u"102|No Assessment Data|No Assessment Data"_s,
                                                u"103|No Assessment Data|Completed"_s}));

    // The export of the sheet.
    const QString xls = tempPath(u"progress.xls"_s);
    // The queued path answers the save picker that Export opens.
    dialogs().queueFile(xls);
    again.cmdExport->click();
    ReadBook book;
    readWithXlrd(xls, &book);
    EXPECT_EQ(book.sheetNames, QStringList{u"Orvan Assessment Progress "_s});
    // The read-back book counts from 0, with a header row, so (3, 2) is learner 103's mathematics
    // cell and (3, 0) its learner number.
    EXPECT_TRUE(book.cells.contains(textCell(3, 2, u"Completed"_s))) << book.cells.size();
    // The states keep their colours, and the learner numbers stay text.
    EXPECT_EQ(book.lookAt(3, 2).fill, u"#00ff00"_s);
    EXPECT_EQ(book.lookAt(3, 1).fill, u"#ff0000"_s);
    EXPECT_TRUE(book.cells.contains(textCell(3, 0, u"103"_s)));
}

TEST_F(ExchangeWindowsTest, BadNamesAndTakenNamesAreRefusedAndNothingIsLeft)
{
    // Each refused name paired with the one message it must show.
    const QString characters = u"A database name may not hold any of these characters: / \\ : * ? \" < > |"_s;
    const struct {
        QString name;
        QString says;
    } bad[] = {
        {QString(), u"Please enter a Database name."_s},
        {u"   "_s, u"Please enter a Database name."_s},
        {u"../x"_s, characters},
        {u"a/b"_s, characters},
        {u".hidden"_s, u"A database name may not begin or end with a dot."_s},
    };
    for (const auto& c : bad) {
        dialogs().queueAnswer(Answer::Ok);
        // A refused name keeps the window open, so the timer's reject makes exec return Rejected.
        EXPECT_EQ(exportAs(c.name), QDialog::Rejected);
        EXPECT_EQ(dialogs().prompts(), std::vector<QString>{c.says}) << c.name.toStdString();
        dialogs().clear();
    }
    // Neither "../x" nor "a/b" left a file behind.
    EXPECT_FALSE(QFileInfo::exists(tempPath(u"home/x.mdb"_s)));
    EXPECT_FALSE(QFileInfo::exists(tempPath(u"home/Data/a"_s)));

    dialogs().queueAnswer(Answer::Ok);
    ASSERT_EQ(exportAs(u"Term 1"_s), QDialog::Accepted);
    dialogs().clear();
    // The hash proves that the second attempt with a taken name leaves the exported file
    // unchanged.
    const QByteArray first = fileHash(m_exported);
    frmDatabase window;
    QTimer::singleShot(0, &window, [&window] {
        window.txtDatabaseName->setText(u"Term 1"_s);
        window.cmdOk->click();
        // After the taken-name message the name box is emptied.
        EXPECT_TRUE(window.txtDatabaseName->text().isEmpty());
        window.reject();
    });
    dialogs().queueAnswer(Answer::Ok);
    window.exec();
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"This database name already exists. Please supply another name."_s});
    EXPECT_EQ(fileHash(m_exported), first);
}

TEST_F(ExchangeWindowsTest, EnterInANameOrPathBoxDoesOnlyThatBoxsAction)
{
    {
        frmDatabase window;
        int exits = 0;
        // What OrvanMain's end does to a window shown modally.
        QObject::connect(&window, &frmDatabase::exitRequested, &window, [&window, &exits] {
            ++exits;
            window.reject();
        });
        QTimer::singleShot(0, &window, [&window] {
            ExpectEnterInTextBoxesPressesNoButton(window);
            // Enter on the focused Exit leaves; it exports nothing.
            window.txtDatabaseName->setText(u"Term 1"_s);
            window.cmdCancel->setFocus();
            // Return on the focused Exit must raise exactly one exit request; the accept fallback
            // would make the Rejected check fail.
            QTest::keyClick(window.cmdCancel, Qt::Key_Return);
            if (window.isVisible())
                window.accept();
        });
        EXPECT_EQ(window.exec(), QDialog::Rejected);
        EXPECT_EQ(exits, 1);
    }
    // Leaving through Exit exported nothing.
    EXPECT_FALSE(QFileInfo::exists(m_exported));
    {
        frmDatabase window;
        QTimer::singleShot(0, &window, [&window] {
            window.txtDatabaseName->setText(u"Term 1"_s);
            window.txtDatabaseName->setFocus();
            // Enter in the name box exports, so one Ok is queued for the success message.
            QTest::keyClick(window.txtDatabaseName, Qt::Key_Return);
            if (window.isVisible())
                window.reject();
        });
        dialogs().queueAnswer(Answer::Ok);
        EXPECT_EQ(window.exec(), QDialog::Accepted);
    }
    EXPECT_TRUE(QFileInfo::exists(m_exported));
    dialogs().clear();

    frmSelectOrvanDB import;
    import.show();
    ExpectEnterInTextBoxesPressesNoButton(import);
    // Enter in the import window's text boxes showed no message box.
    EXPECT_TRUE(dialogs().boxes().empty());
    ExpectEnterPressesEveryFocusedButton(import);
}

TEST_F(ExchangeWindowsTest, AnExportThatCannotBeMadeIsReportedAndLeavesNoFile)
{
    QFile templateFile(assessment::OrvanTemplatePath());
    ASSERT_TRUE(templateFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // 4096 bytes of 'x' make the template a file that cannot be opened as a database.
    templateFile.write(QByteArray(4096, 'x'));
    templateFile.close();
    dialogs().queueAnswer(Answer::Ok);
    // One Ok for the open failure and one for the creation error.
    dialogs().queueAnswer(Answer::Ok);
    EXPECT_EQ(exportAs(u"Term 1"_s), QDialog::Rejected);
    ASSERT_EQ(dialogs().boxes().size(), 2u);
    EXPECT_TRUE(dialogs().boxes()[0].prompt.contains(u"DatabaseTest Routine\r\n\r\nDatabase cannot be opened."_s));
    EXPECT_TRUE(dialogs().boxes()[0].prompt.contains(u"Location: Central Module"_s));
    EXPECT_TRUE(dialogs().boxes()[0].prompt.contains(assessment::OrvanTemplatePath())) << "the damaged file is named";
    EXPECT_FALSE(dialogs().boxes()[0].prompt.contains(u".part"_s));
    EXPECT_EQ(dialogs().boxes()[1].prompt, u"There was an error when creating the new database."_s);
    dialogs().clear();
    // Hidden files are listed too, so no partial copy remains in the data folder.
    EXPECT_TRUE(QDir(tempPath(u"home/Data"_s)).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // With the template gone, the window reports it as missing as soon as it is shown and returns
    // Rejected.
    QFile::remove(assessment::OrvanTemplatePath());
    frmDatabase window;
    dialogs().queueAnswer(Answer::Ok);
    EXPECT_EQ(window.exec(), QDialog::Rejected);
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"Missing File:\r\n"_s + assessment::OrvanTemplatePath() +
                                                        u"\r\n\r\nFunction not available."_s});
}

TEST_F(ExchangeWindowsTest, AFailedImportIsReportedAndTheWindowStays)
{
    // Five existing answers let the test check below that failed imports leave the school data
    // untouched.
    addAnswers(m_school, 101, assessment::SubjectGroup::Language, FirstLanguageKey, 5);
    frmSelectOrvanDB import;
    import.show();
    // Importing the school database itself and importing a missing file must both fail.
    for (const QString& file : {m_school, tempPath(u"missing.mdb"_s)}) {
        dialogs().queueAnswer(Answer::Ok);
        importFrom(import, file);
        ASSERT_EQ(dialogs().boxes().size(), 1u);
        EXPECT_TRUE(dialogs().boxes()[0].title.startsWith(u"Error : "_s));
        EXPECT_TRUE(dialogs().boxes()[0].prompt.contains(u"Location: frmSelectOrvanDB"_s));
        dialogs().clear();
        EXPECT_TRUE(import.isVisible());
        // After a failure the open button stays marked and the window stays up for another try.
        EXPECT_TRUE(IsButtonMarked(import.cmdOpenOrvanDB));
    }
    EXPECT_EQ(countRows(m_school, u"Orvan_AssessmentScore"_s), 5);

    // Exit only hides the window.
    import.cmdExit->click();
    EXPECT_FALSE(import.isVisible());
}

TEST_F(ExchangeWindowsTest, AnotherSchoolsFileIsRefusedAndNoKeepsTheEarlierAnswers)
{
    addAnswers(m_school, 101, assessment::SubjectGroup::Language, FirstLanguageKey, 5);
    // Two final scores, which the replace question counts next to the five answers.
    db::executeScript(*openFile(m_school), u"INSERT INTO Orvan_FinalScore (LNID, SubjectGroup, FinalScore) "
                                      u"VALUES (101, 0, 30), (102, 1, 41);"_s);
    frmSelectOrvanDB import;
    import.show();

    const QString other = makeTemplate(u"other school.mdb"_s);
    // A different name and EMIS code are refused before any replace question is asked.
    nameTheSchool(other, u"Thuto Primary School"_s, u"500100200"_s);
    addAnswers(other, 101, assessment::SubjectGroup::Mathematics, FirstMathematicsKey, 3);
    dialogs().queueAnswer(Answer::Ok);
    importFrom(import, other);
    ASSERT_EQ(dialogs().boxes().size(), 1u);
    EXPECT_EQ(dialogs().boxes()[0].prompt, u"This assessment file belongs to another school (Thuto Primary School, "
                                           u"EMIS code 500100200). It was not imported."_s);
    EXPECT_EQ(dialogs().boxes()[0].title, u"OrvanMain"_s);
    EXPECT_TRUE(import.isVisible());
    dialogs().clear();

    const QString fresh = makeTemplate(u"fresh.mdb"_s);
    nameTheSchool(fresh);
    // No keeps the earlier import. The question compares 5 answers and 2 final scores with the
    // fresh file's 0 and 0.
    dialogs().queueAnswer(Answer::No);
    importFrom(import, fresh);
    ASSERT_EQ(dialogs().boxes().size(), 1u);
    EXPECT_EQ(dialogs().boxes()[0].prompt, u"The school database already holds 5 answers and 2 final scores from an "
                                           u"earlier import. Replace them with the 0 answers and 0 final scores of "
                                           u"this file?"_s);
    // The style's default button 2 is No, so Enter would keep the earlier data.
    EXPECT_EQ(dialogs::Style::defaultButton(dialogs().boxes()[0].style), 2) << "No is preselected";
    EXPECT_TRUE(import.isVisible());
    EXPECT_EQ(countRows(m_school, u"Orvan_AssessmentScore"_s), 5);
    EXPECT_EQ(countRows(m_school, u"Orvan_FinalScore"_s), 2);
}

}  // namespace
