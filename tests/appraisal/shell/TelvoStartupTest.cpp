/*
 * Drives TelvoMain's start-up window through its Continue button against school databases on disk.
 * It checks what follows: whether the sign-in window shows, which message boxes appear, whether
 * the path is remembered, and whether the file's bytes stay as they were. The fixture puts a copy
 * of the built template into a temporary program folder and makes a test school; TearDown forgets
 * the session connection, the program start-up and the school path, so that each test starts
 * fresh. Message boxes are recorded by dialogs(), and any answer they need must be queued before
 * the click that raises them. Two further tests compare the school tables the sources name with
 * TelvoSchoolTables().
 */
#include "appraisal/shell/AppraisalSchema.h"
#include "appraisal/shell/TelvoMainStartup.h"
#include "appraisal/shell/TelvoSchoolTables.h"
#include "appraisal/shell/TelvoTemplate.h"
#include "appraisal/shell/frmLogin.h"
#include "common/ConnectionScope.h"
#include "common/SessionState.h"
#include "common/frmSelectdatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/files/ProgramFolder.h"
#include "platform/settings/Settings.h"
#include "schooldb/HostSchema.h"
#include "schooldb/SchoolBuilder.h"
#include "schooldb/TestSchool.h"
#include "support/ReadOnlyFile.h"
#include "support/SchoolTablesRead.h"
#include "support/StartupStateReset.h"
#include "support/TestEnvironment.h"
#include "support/UnfinishedSave.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

namespace {

// TelvoMain's own start-up: the template beside the program, the sign-in
// after Continue, and the end of the program with its last visible window.
class TelvoStartupTest : public HollinTest {
protected:
    // The template is copied into the folder before setProgramFolderForTesting points there, so
    // the start-up finds Telvo.mdb beside the program; the folder's name holds an apostrophe and a
    // blank.
    void SetUp() override
    {
        HollinTest::SetUp();
        const QString programFolder = tempPath(QStringLiteral("Program Files/Hollin's"));
        QDir().mkpath(programFolder);
        ASSERT_TRUE(QFile::copy(QStringLiteral(HOLLIN_TELVO_TEMPLATE), programFolder + QStringLiteral("/Telvo.mdb")));
        files::setProgramFolderForTesting(programFolder);
        qputenv("Temp", tempPath(QString()).toUtf8());
        schoolPath = tempPath(QStringLiteral("school.mdb"));
        schooldb::makeTestSchool(schoolPath);
    }
    // Clears the process-wide state a start-up leaves behind, so that a later test neither reuses
    // this test's connection nor its school path.
    void TearDown() override
    {
        qunsetenv("Temp");
        ForgetSessionConnection();
        ForgetProgramStartup();
        gSchoolDbPath.clear();
        HollinTest::TearDown();
    }

    // The start-up window shown with the school in its path box, and
    // Continue pressed by a user who may only read the file.
    std::unique_ptr<frmSelectdatabase> continueAsAReader()
    {
        auto startup = MakeTelvoStartupWindow();
        EXPECT_TRUE(startup->Form_Load());
        startup->show();
        startup->optNetDB->click();
        startup->txtNetDBPath->setText(schoolPath);
        // The file can only be read while readOnly is in scope, that is, during the click below;
        // once this function returns it is writable again, which the unfinished-save test relies
        // on for its second Continue.
        const ReadOnlyFile readOnly(schoolPath);
        // Queued before the click, since the click raises a box (the read-only notice or an error)
        // that must be answered.
        dialogs().queueAnswer(dialogs::Answer::Ok);
        startup->cmdNetDBOpen->click();
        return startup;
    }

    // Hidden windows do not count, so a window that the start-up has closed or hidden gives
    // nullptr.
    static QWidget* visibleWindowNamed(const QString& name)
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == name && window->isVisible())
                return window;
        }
        return nullptr;
    }

    QString schoolPath;
};

TEST_F(TelvoStartupTest, ContinueAddsTheTablesRemembersThePathAndOpensTheSignIn)
{
    auto startup = MakeTelvoStartupWindow();
    ASSERT_TRUE(startup->Form_Load());
    EXPECT_EQ(startup->windowTitle(), QStringLiteral("Telvo (Ver 1.1.0)"));
    startup->show();
    startup->optNetDB->click();
    startup->txtNetDBPath->setText(schoolPath);
    startup->cmdNetDBOpen->click();

    // Continue hides the start-up window rather than destroying it; the window is still loaded
    // when the sign-in closes.
    EXPECT_FALSE(startup->isVisible());
    // The path is stored only after a Continue that succeeds; the refusal tests below expect it to
    // stay empty.
    EXPECT_EQ(frmSelectdatabase::LoadDatabaseSetting(), schoolPath);
    auto* login = qobject_cast<frmLogin*>(visibleWindowNamed(QStringLiteral("frmLogin")));
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->windowTitle(), QStringLiteral("User Login  (DB Ver 12.04)"));

    // A connection of its own shows that the tables were written to the file, not only seen
    // through the session's connection.
    db::Connection school;
    school.open(schoolPath, settings::DatabasePassword());
    for (const QString& table : appraisal::TelvoTableNames())
        EXPECT_TRUE(school.tableExists(table)) << table.toStdString();

    // Closing the last visible window ends the program, though the start-up
    // window is still loaded behind it.
    QApplication::setQuitOnLastWindowClosed(true);
    // Counts the signal, so the test can tell that the program ended because its last window
    // closed and not because the guard fired.
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    // Posted with a zero timer, so the click runs inside the event loop that exec starts below; a
    // click made now would close the window before that loop exists.
    QTimer::singleShot(0, login->cmdExit, &QPushButton::click);
    // A program that would not end is ended after a while. The guard goes
    // with this test: left running, it would end the event loop of whatever
    // modal window a later test of this process shows.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QApplication::exit(99); });
    guard.start(10000);
    // exec gives 0 when the last window closes, and 99 when the guard ends it after ten seconds.
    EXPECT_EQ(QApplication::exec(), 0);
    guard.stop();
    // Restored, so that windows which later tests close do not end their event loops.
    QApplication::setQuitOnLastWindowClosed(false);
    EXPECT_EQ(lastClosed.count(), 1);
}

// An administrator may give the installation a database password of its own:
// a school protected by it opens, whether its appraisal tables are there yet
// or not, and the template beside the program opens with it too.
TEST_F(TelvoStartupTest, TheInstallationsOwnPasswordOpensNewAndExistingSchools)
{
    setInstallationPassword(QStringLiteral("Thuto#Keys9"));
    const QString school = tempPath(QStringLiteral("own password.mdb"));
    schooldb::makeTestSchool(school);
    // The first pass meets a school without the appraisal tables and adds them; the second finds
    // them already there. ForgetSessionConnection makes each pass open the file afresh.
    for (const char* which : {"new school", "existing school"}) {
        SCOPED_TRACE(which);
        ForgetSessionConnection();
        auto startup = MakeTelvoStartupWindow();
        ASSERT_TRUE(startup->Form_Load());
        startup->show();
        startup->optNetDB->click();
        startup->txtNetDBPath->setText(school);
        startup->cmdNetDBOpen->click();
        // GoogleTest builds the streamed message only when the expectation fails, so front() is
        // called only when a box exists.
        EXPECT_TRUE(dialogs().boxes().empty()) << dialogs().boxes().front().prompt.toStdString();
        QWidget* login = visibleWindowNamed(QStringLiteral("frmLogin"));
        ASSERT_NE(login, nullptr);
        // Closed, so that the next pass cannot find the previous pass's sign-in window.
        login->close();
    }
    db::Connection opened;
    opened.open(school, QStringLiteral("Thuto#Keys9"));
    for (const QString& table : appraisal::TelvoTableNames())
        EXPECT_TRUE(opened.tableExists(table)) << table.toStdString();
    // A wrong password must fail, which shows that the school really is protected by the
    // installation's password.
    EXPECT_THROW(db::Connection().open(school, QStringLiteral("Pim@zug")), db::DbError);
}

TEST_F(TelvoStartupTest, ASignedInUserReachesTheRegister)
{
    auto startup = MakeTelvoStartupWindow();
    ASSERT_TRUE(startup->Form_Load());
    startup->optNetDB->click();
    startup->txtNetDBPath->setText(schoolPath);
    startup->cmdNetDBOpen->click();
    auto* login = qobject_cast<frmLogin*>(visibleWindowNamed(QStringLiteral("frmLogin")));
    ASSERT_NE(login, nullptr);

    const schooldb::Account& account = schooldb::fixture::account(schooldb::fixture::user::Profile3);
    login->txtUser->setText(account.userName);
    login->txtPassword->setText(account.password);
    // After a successful sign-in the register window shows and gUserID holds the account's id as
    // text.
    login->cmdContinue->click();
    EXPECT_NE(visibleWindowNamed(QStringLiteral("frmTelvo_Educators")), nullptr);
    EXPECT_EQ(gUserID, QString::number(account.userId));
}

TEST_F(TelvoStartupTest, ASchoolThatCanOnlyBeReadOpensUnchangedWithItsNotice)
{
    // The tables came before their lookup indexes did, which cannot be made now.
    gSchoolDbPath = schoolPath;
    ASSERT_TRUE(appraisal::CopyMissingTelvoTables().succeeded());
    // Taken before the read-only open and compared after it, to show that nothing was written to
    // the file.
    const QByteArray before = fileBytes(schoolPath);

    const auto startup = continueAsAReader();
    // The notice is the only box, answered by the Ok that continueAsAReader queued; the sign-in
    // still opens.
    EXPECT_EQ(dialogs().prompts(),
              std::vector<QString>{
                  QStringLiteral("The school database can only be read here: nothing you change can be saved.")});
    EXPECT_NE(visibleWindowNamed(QStringLiteral("frmLogin")), nullptr);
    EXPECT_EQ(fileBytes(schoolPath), before);
}

TEST_F(TelvoStartupTest, AnUnfinishedSaveIsNamedOnceUntilAUserWhoMayWriteTheFileContinues)
{
    // Leaves the school with a save that is not finished; the test ends by checking that no
    // -journal file remains beside it.
    LeaveUnfinishedSave(schoolPath, settings::DatabasePassword());
    const QByteArray before = fileBytes(schoolPath);
    const auto startup = continueAsAReader();
    // Exactly one box; the start-up window stays, no sign-in opens, no path is stored and the file
    // is left untouched.
    ASSERT_EQ(dialogs().boxes().size(), 1U);
    EXPECT_TRUE(dialogs().boxes().front().prompt.contains(
        QStringLiteral("The database file '%1' holds an unfinished save that must be undone before it can be used: "
                       "open it once as a user who may change the file and its folder.")
            .arg(schoolPath)))
        << dialogs().boxes().front().prompt.toStdString();
    EXPECT_TRUE(startup->isVisible());
    EXPECT_EQ(visibleWindowNamed(QStringLiteral("frmLogin")), nullptr);
    EXPECT_TRUE(frmSelectdatabase::LoadDatabaseSetting().isEmpty());
    EXPECT_EQ(fileBytes(schoolPath), before);
    // Empties the recorded boxes, so the second Continue is judged on its own.
    dialogs().clear();

    // Continue by a user who may write the file undoes the save and goes on.
    startup->cmdNetDBOpen->click();
    // No answer is queued: the file is now writable, so the save is undone without any box.
    EXPECT_TRUE(dialogs().boxes().empty());
    EXPECT_NE(visibleWindowNamed(QStringLiteral("frmLogin")), nullptr);
    EXPECT_FALSE(QFile::exists(schoolPath + QStringLiteral("-journal")));
}

TEST_F(TelvoStartupTest, AFileThatIsNoSchoolDatabaseIsExplainedAndNothingIsStored)
{
    // 8192 bytes of 'L' under a .mdb name, with nothing a database would hold, so the file cannot
    // be opened as a school.
    const QString letter = tempPath(QStringLiteral("letter.mdb"));
    QFile file(letter);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(8192, 'L'));
    file.close();

    auto startup = MakeTelvoStartupWindow();
    ASSERT_TRUE(startup->Form_Load());
    startup->show();
    startup->optNetDB->click();
    // The second path names a file that does not exist; Continue must not create it, as the last
    // check shows.
    for (const QString& path : {letter, tempPath(QStringLiteral("typo.mdb"))}) {
        startup->txtNetDBPath->setText(path);
        // One Ok per pass answers that pass's error box, which makes two boxes in all.
        dialogs().queueAnswer(dialogs::Answer::Ok);
        startup->cmdNetDBOpen->click();
        EXPECT_TRUE(startup->isVisible());
        EXPECT_EQ(visibleWindowNamed(QStringLiteral("frmLogin")), nullptr);
    }
    EXPECT_EQ(dialogs().boxes().size(), 2U);
    EXPECT_TRUE(frmSelectdatabase::LoadDatabaseSetting().isEmpty());
    EXPECT_FALSE(QFile::exists(tempPath(QStringLiteral("typo.mdb"))));
}

// The list's name and its source file, which SchoolTableListFaults puts into the texts it gives.
const SchoolTableList TelvoList{"TelvoSchoolTables()", "src/appraisal/shell/TelvoSchoolTables.cpp"};

// The school tables that TelvoMain's queries read.
QSet<QString> tablesTelvoReads()
{
    // The host tables' names are what schoolTablesNamedBySources looks for in the sources under
    // src/appraisal and src/common.
    QStringList hostNames;
    for (const schooldb::HostTable& table : schooldb::hostTables())
        hostNames << table.name;
    QSet<QString> needed = schoolTablesNamedBySources({QStringLiteral("src/appraisal"), QStringLiteral("src/common")},
                                                      hostNames);
    // The sign-in reads the patch level with a stand-in for a school without it.
    EXPECT_TRUE(needed.remove(schooldb::table::Patches));
    return needed;
}

TEST(TelvoSchoolTablesTest, TheStartUpCheckCoversEverySchoolTableTheQueriesRead)
{
    // An empty list of faults means that the two sets agree both ways.
    EXPECT_EQ(SchoolTableListFaults(tablesTelvoReads(), appraisal::TelvoSchoolTables(), TelvoList),
              std::vector<std::string>{});
}

// A table the queries read left off the list, and one listed that none
// reads, are named with what to do and where.
TEST(TelvoSchoolTablesTest, APlantedDifferenceIsNamedWithWhereToMendIt)
{
    // One fault of each kind: StaffMembers is left off and Patches is listed. The expected texts
    // name the missing table before the extra one.
    QStringList listed = appraisal::TelvoSchoolTables();
    ASSERT_TRUE(listed.removeOne(schooldb::table::StaffMembers));
    listed << schooldb::table::Patches;
    EXPECT_EQ(SchoolTableListFaults(tablesTelvoReads(), listed, TelvoList),
              (std::vector<std::string>{
                  "the queries read StaffMembers, which TelvoSchoolTables() does not list: add it to the list in "
                  "src/appraisal/shell/TelvoSchoolTables.cpp, so that the start-up refuses a school without it",
                  "TelvoSchoolTables() lists __Patches, which no query reads: take it off the list in "
                  "src/appraisal/shell/TelvoSchoolTables.cpp"}));
}

TEST_F(TelvoStartupTest, ASchoolWithoutATableTheQueriesReadIsRefusedAndLeftAlone)
{
    auto startup = MakeTelvoStartupWindow();
    ASSERT_TRUE(startup->Form_Load());
    startup->show();
    startup->optNetDB->click();
    // Each table is dropped from a fresh school of its own, so each refusal has a single cause.
    for (const QString& table : {schooldb::table::StaffMembers, schooldb::table::SubjectSpecialisation,
                                 schooldb::table::GeneralInfo}) {
        SCOPED_TRACE(table.toStdString());
        const QString path = tempPath(QStringLiteral("without %1.mdb").arg(table));
        schooldb::makeTestSchool(path);
        {
            db::Connection school;
            school.open(path, settings::DatabasePassword());
            school.execute(QStringLiteral("DROP TABLE ") + table);
        }
        const QByteArray before = fileBytes(path);
        // Cleared and answered anew on each pass, so that each pass expects exactly one box.
        dialogs().clear();
        dialogs().queueAnswer(dialogs::Answer::Ok);
        startup->txtNetDBPath->setText(path);
        startup->cmdNetDBOpen->click();
        ASSERT_EQ(dialogs().boxes().size(), 1U);
        // The refusal must name the missing table.
        EXPECT_TRUE(dialogs().boxes().front().prompt.contains(QStringLiteral("has no table ") + table))
            << dialogs().boxes().front().prompt.toStdString();
        EXPECT_TRUE(startup->isVisible());
        EXPECT_EQ(visibleWindowNamed(QStringLiteral("frmLogin")), nullptr);
        EXPECT_EQ(fileBytes(path), before);
        EXPECT_TRUE(frmSelectdatabase::LoadDatabaseSetting().isEmpty());
    }
}

}  // namespace
