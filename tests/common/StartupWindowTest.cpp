/*
 * Tests the window that picks the school database at startup: where the home and temporary folders
 * are made, how the "On the Network" option fills its path box and marks Continue, and what
 * Continue does with good, empty, damaged, foreign, read-only or differently passworded files. The
 * fixture builds each window from a StartupProgram whose installTables and handOver callbacks only
 * count their calls, and installTables can be made to throw, so the installs and handOvers
 * counters show how far Continue got. Dialog answers are queued before the click that raises them,
 * and the prompts and boxes are read afterwards. The Temp and TMPDIR variables and the g-prefixed
 * path globals are shared state; TearDown puts them back so no test sees another's.
 */
#include "common/ButtonMark.h"
#include "common/CopyMissingTables.h"
#include "common/SessionState.h"
#include "common/StartupFolders.h"
#include "common/frmSelectdatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ExecuteScript.h"
#include "platform/db/PasswordVerifier.h"
#include "platform/files/ProgramFolder.h"
#include "platform/settings/Settings.h"
#include "support/EnterInTextBoxes.h"
#include "support/EnterOnButtons.h"
#include "support/ReadOnlyFile.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class StartupWindowTest : public HollinTest {
protected:
    // Saves Temp and TMPDIR before changing Temp, so TearDown can restore the values this process
    // started with.
    void SetUp() override
    {
        HollinTest::SetUp();
        // qgetenv gives a null QByteArray for an unset variable, which restore uses to tell
        // "unset" from "set to empty".
        m_savedTemp = qgetenv("Temp");
        m_savedTmpdir = qgetenv("TMPDIR");
        // Points Temp at this test's own scratch folder, so SetupTempFolder makes its folder there
        // and not in the real system folder.
        qputenv("Temp", tempPath(QString()).toUtf8());
    }
    void TearDown() override
    {
        restore("Temp", m_savedTemp);
        restore("TMPDIR", m_savedTmpdir);
        // Form_Load, Continue and Browse all write these globals; clearing them keeps one test's
        // paths out of the next.
        gSchoolDbPath.clear();
        gAppFolder.clear();
        gTempFolder.clear();
        gTempFile.clear();
        HollinTest::TearDown();
    }

    // Each call gives a fresh window that Form_Load has not yet run on; callers load, show and
    // click it themselves.
    std::unique_ptr<frmSelectdatabase> makeWindow()
    {
        StartupProgram program;
        program.productWord = QStringLiteral("Telvo");
        program.moduleName = QStringLiteral("Educator Performance Appraisal");
        program.version = QStringLiteral("1.1.0");
        program.continueProcedure = QStringLiteral("Continue Routine");
        program.schoolTables = {QStringLiteral("GlobalSec"), QStringLiteral("Educators")};
        // The callbacks capture this, so a window made here must not outlive the fixture.
        program.installTables = [this] {
            ++installs;
            // With failInstall set, installing throws a database error;
            // FailedContinueExplainsAndStoresNothing expects it as an error box titled with its
            // number.
            if (failInstall)
                throw db::DbError(db::ErrorNumber::NotValidPassword, QStringLiteral("Not a valid password."));
        };
        program.handOver = [this] { ++handOvers; };
        auto window = std::make_unique<frmSelectdatabase>(program);
        return window;
    }

    // The window shown as the user leaves it after choosing "On the
    // Network", with the path typed when one is given.
    std::unique_ptr<frmSelectdatabase> shownOnTheNetwork(const QString& path = QString())
    {
        auto window = makeWindow();
        // EXPECT rather than ASSERT, because a helper that returns a value cannot use ASSERT; a
        // failed load is still reported.
        EXPECT_TRUE(window->Form_Load());
        window->show();
        window->optNetDB->click();
        // With no path given, the box keeps whatever the stored setting put into it.
        if (!path.isEmpty())
            window->txtNetDBPath->setText(path);
        return window;
    }

    // A small school database with the tables the program reads.
    QString makeSchool(const QString& name, const QString& password = settings::DatabasePassword())
    {
        // Builds the file with the installation's password by default and the fast verifier
        // strength, then reopens it to add the two tables named in schoolTables, so Continue finds
        // a school database it accepts.
        const QString path = tempPath(name);
        db::Connection::create(path, password, db::VerifierStrength::Fast);
        db::Connection connection;
        connection.open(path, password);
        db::executeScript(connection, QStringLiteral("CREATE TABLE GlobalSec (UserID INTEGER, UserName TEXT);"
                                                "CREATE TABLE Educators (EdID INTEGER, SName TEXT);"));
        return path;
    }

    // Restores a variable to how SetUp found it: unset when it was unset, else its old bytes.
    static void restore(const char* name, const QByteArray& value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    // Counters read by the tests; installs counts installTables calls and handOvers counts
    // handOver calls.
    int installs = 0;
    int handOvers = 0;
    bool failInstall = false;

private:
    QByteArray m_savedTemp;
    QByteArray m_savedTmpdir;
};

TEST_F(StartupWindowTest, HomeFolderIsTheUsersDataFolderWhereverTheProgramLies)
{
    // Moves the user's data folder into the scratch area, so the expected home folder is
    // data/Hollin there.
    qputenv("XDG_DATA_HOME", tempPath(QStringLiteral("data")).toUtf8());
    // One Windows-style and one Unix-style program folder; the home folder must be the same for
    // both, showing it does not depend on where the program lies.
    for (const char* programFolder : {"D:\\Hollin.Dev\\bin", "/opt/hollin/bin"}) {
        files::setProgramFolderForTesting(QString::fromLatin1(programFolder));
        const auto window = makeWindow();
        ASSERT_TRUE(window->Form_Load());
        EXPECT_EQ(gAppFolder, tempPath(QStringLiteral("data/Hollin"))) << programFolder;
    }
}

TEST_F(StartupWindowTest, TemporaryFolderIsMadeUnderTempThenTmpdirThenTheSystemFolder)
{
    // An empty string from SetupTempFolder means success; any other string is the message for the
    // user.
    EXPECT_TRUE(SetupTempFolder().isEmpty());
    // The folder path ends with a separator, and the temporary file is TempFile inside it.
    EXPECT_EQ(gTempFolder, tempPath(QStringLiteral("TandroHollin/")));
    EXPECT_EQ(gTempFile, tempPath(QStringLiteral("TandroHollin/TempFile")));
    EXPECT_TRUE(QFileInfo(gTempFolder).isDir());

    // An existing folder is used unchanged.
    QFile marker(gTempFolder + QStringLiteral("keep.txt"));
    // A file put in the folder must survive a second call, showing an existing folder is reused
    // and not emptied.
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    EXPECT_TRUE(SetupTempFolder().isEmpty());
    EXPECT_TRUE(marker.exists());

    QDir(tempPath(QString())).mkdir(QStringLiteral("alt"));
    // TMPDIR is consulted only once Temp is unset, so Temp is removed here.
    qunsetenv("Temp");
    qputenv("TMPDIR", tempPath(QStringLiteral("alt")).toUtf8());
    EXPECT_TRUE(SetupTempFolder().isEmpty());
    EXPECT_EQ(gTempFolder, tempPath(QStringLiteral("alt/TandroHollin/")));

    qunsetenv("TMPDIR");
    EXPECT_TRUE(SetupTempFolder().isEmpty());
    // QDir::tempPath has no trailing separator, so the expected path adds one before the folder
    // name.
    EXPECT_EQ(gTempFolder, QDir::tempPath() + QStringLiteral("/TandroHollin/"));
}

TEST_F(StartupWindowTest, TemporaryFolderIsTheUsersOwn)
{
    // Made closed to others; one of the user's that others may enter is closed.
    ASSERT_TRUE(SetupTempFolder().isEmpty());
    const QString own = tempPath(QStringLiteral("TandroHollin"));
    // In QFileDevice::Permissions the group bits are 0x0010 to 0x0040 and the other bits 0x0001 to
    // 0x0004, so this mask catches any access by anyone but the owner.
    const QFileDevice::Permissions othersFlags(0x00FF);
    EXPECT_EQ(QFileInfo(own).permissions() & othersFlags, QFileDevice::Permissions());
    // Opens the existing folder to others; the next call must keep the same folder but close it
    // again.
    QFile::setPermissions(own, QFileInfo(own).permissions() | QFileDevice::ReadOther | QFileDevice::ExeOther);
    ASSERT_TRUE(SetupTempFolder().isEmpty());
    EXPECT_EQ(gTempFolder, own + QStringLiteral("/"));
    EXPECT_EQ(QFileInfo(own).permissions() & othersFlags, QFileDevice::Permissions());

    // A link in the folder's place is not the user's folder.
    const QString base = tempPath(QStringLiteral("linked"));
    QDir().mkpath(base + QStringLiteral("/elsewhere"));
    // A symbolic link sits where the folder would be; SetupTempFolder must choose another name
    // beginning "TandroHollin-" that is a real folder, not a link.
    ASSERT_TRUE(QFile::link(base + QStringLiteral("/elsewhere"), base + QStringLiteral("/TandroHollin")));
    qputenv("Temp", base.toUtf8());
    ASSERT_TRUE(SetupTempFolder().isEmpty());
    EXPECT_NE(gTempFolder, base + QStringLiteral("/TandroHollin/"));
    EXPECT_TRUE(gTempFolder.startsWith(base + QStringLiteral("/TandroHollin-")));
    EXPECT_FALSE(QFileInfo(gTempFolder.chopped(1)).isSymLink());
}

TEST_F(StartupWindowTest, AFolderOfAnotherUserWithAPlantedLinkIsPassedBy)
{
    // Another user's folder of the program's name, holding a link from the
    // export log to a file of the victim's.
    const QString base = tempPath(QStringLiteral("shared"));
    // The folder has the program's own folder name under the base that Temp will name, so
    // SetupTempFolder finds it first.
    const QString foreign = base + QStringLiteral("/TandroHollin");
    QDir().mkpath(foreign);
    const QString victim = tempPath(QStringLiteral("victim.txt"));
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the victim's own file");
    }
    // A planted link named like the export log points at the victim's file; writing through it
    // would change that file.
    ASSERT_TRUE(QFile::link(victim, foreign + QStringLiteral("/LOGFILE.TXT")));
    const uid_t nobody = 65534;
    // Giving the folder to another user needs root, so the test skips when lchown fails.
    if (::lchown(QFile::encodeName(foreign).constData(), nobody, nobody) != 0)
        GTEST_SKIP() << "this user cannot give a folder to another user (not root), so no foreign folder can be made";
    ::chmod(QFile::encodeName(foreign).constData(), 0777);

    qputenv("Temp", base.toUtf8());
    ASSERT_TRUE(SetupTempFolder().isEmpty());
    // The foreign folder is passed by, and the first fallback name is the program's folder name
    // followed by a dash and the effective user id.
    EXPECT_EQ(gTempFolder, base + QStringLiteral("/TandroHollin-%1/").arg(::geteuid()));
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(gTempFolder).constData(), &info), 0);
    EXPECT_EQ(info.st_uid, ::geteuid());
    // The folder made must be owned by this user with no group or other permission bits.
    EXPECT_EQ(info.st_mode & 077, 0U);

    // A second folder name taken by the other user too: a fresh one.
    ::lchown(QFile::encodeName(gTempFolder.chopped(1)).constData(), nobody, nobody);
    ASSERT_TRUE(SetupTempFolder().isEmpty());
    EXPECT_TRUE(gTempFolder.startsWith(base + QStringLiteral("/TandroHollin-%1-").arg(::geteuid())));
    ASSERT_EQ(::lstat(QFile::encodeName(gTempFolder).constData(), &info), 0);
    EXPECT_EQ(info.st_uid, ::geteuid());
    // The victim's file still holding its first bytes shows nothing wrote through the planted
    // link.
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("the victim's own file"));
}

TEST_F(StartupWindowTest, TemporaryFolderThatCannotBeUsedEndsTheProgramWithItsMessage)
{
    // A base folder that does not exist ends Form_Load with the temp-folder message and leaves
    // gTempFolder empty.
    qputenv("Temp", tempPath(QStringLiteral("no such folder")).toUtf8());
    auto window = makeWindow();
    // The message box needs an answer queued before Form_Load raises it.
    dialogs().queueAnswer(dialogs::Answer::Ok);
    EXPECT_FALSE(window->Form_Load());
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{QStringLiteral("Unable to Find the Temp Folder !")});
    EXPECT_TRUE(gTempFolder.isEmpty());

    // A base that exists but takes no new folder.
    QDir(tempPath(QString())).mkdir(QStringLiteral("locked"));
    // Owner read and enter only, so no subfolder can be created inside.
    QFile::setPermissions(tempPath(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    qputenv("Temp", tempPath(QStringLiteral("locked")).toUtf8());
    const QString message = SetupTempFolder();
    // Write permission is given back at once so the scratch area can be removed afterwards.
    QFile::setPermissions(tempPath(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                 QFileDevice::ExeOwner);
    // Root ignores permission bits and could create the folder, so the message is checked only for
    // other users.
    if (getuid() != 0) {  // root writes anywhere
        EXPECT_TRUE(message.startsWith(QStringLiteral("Unable to Create Folder !\n"))) << message.toStdString();
    }
}

TEST_F(StartupWindowTest, OptionFillsThePathFromTheSettingAndMarksContinue)
{
    auto window = makeWindow();
    ASSERT_TRUE(window->Form_Load());
    // The title is productWord followed by the version in brackets.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Telvo (Ver 1.1.0)"));
    EXPECT_EQ(window->lblTitle->text(), QStringLiteral("Educator Performance Appraisal (Telvo) for School based Educators"));
    // isVisibleTo is used because the window itself is not shown in this test.
    EXPECT_FALSE(window->frameNetDB->isVisibleTo(window.get()));
    EXPECT_FALSE(window->optNetDB->isChecked());

    // No stored path: the frame shows an empty box, Continue stays unmarked.
    window->optNetDB->click();
    EXPECT_TRUE(window->frameNetDB->isVisibleTo(window.get()));
    EXPECT_TRUE(window->txtNetDBPath->text().isEmpty());
    EXPECT_FALSE(IsButtonMarked(window->cmdNetDBOpen));

    // Typing marks Continue at the first character; emptying keeps it marked.
    window->txtNetDBPath->setText(QStringLiteral("/"));
    EXPECT_TRUE(IsButtonMarked(window->cmdNetDBOpen));
    window->txtNetDBPath->clear();
    EXPECT_TRUE(IsButtonMarked(window->cmdNetDBOpen));

    // A path stored under TandroEmis, Startup, Database is read by a new window when the option is
    // picked, and a stored path marks Continue straight away.
    settings::SaveSetting(QStringLiteral("TandroEmis"), QStringLiteral("Startup"), QStringLiteral("Database"),
                          QStringLiteral("/srv/school/Hollin.mdb"));
    auto second = makeWindow();
    ASSERT_TRUE(second->Form_Load());
    second->optNetDB->click();
    EXPECT_EQ(second->txtNetDBPath->text(), QStringLiteral("/srv/school/Hollin.mdb"));
    EXPECT_TRUE(IsButtonMarked(second->cmdNetDBOpen));
}

TEST_F(StartupWindowTest, EnterInThePathBoxPressesNoButton)
{
    auto window = shownOnTheNetwork(makeSchool(QStringLiteral("school.mdb")));
    // Enter in the path box must not start Continue: no install and no message box follow.
    ExpectEnterInTextBoxesPressesNoButton(*window);
    EXPECT_EQ(installs, 0);
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_F(StartupWindowTest, EnterOnAFocusedButtonPressesIt)
{
    auto window = shownOnTheNetwork(makeSchool(QStringLiteral("school.mdb")));
    // Key clicks reach the focused button only in the active window, so the test waits for
    // activation.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->cmdNetDBOpen->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->cmdNetDBOpen, Qt::Key_Return);
    // One Enter on Continue runs the whole continue: one install and one hand-over.
    EXPECT_EQ(installs, 1) << "Enter on Continue continues";
    EXPECT_EQ(handOvers, 1);

    // Repeated with an empty path box, so Enter on Continue only asks and the other buttons can be
    // checked too.
    ExpectEnterPressesEveryFocusedButton(*shownOnTheNetwork());
}

TEST_F(StartupWindowTest, ContinueWithAnEmptyBoxOnlyAsks)
{
    auto window = makeWindow();
    ASSERT_TRUE(window->Form_Load());
    window->show();
    window->optNetDB->click();
    // The question about browsing needs an answer queued before the click.
    dialogs().queueAnswer(dialogs::Answer::Ok);
    window->cmdNetDBOpen->click();
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{QStringLiteral("Please browse for your school database.")});
    // With no path nothing is installed and the window stays open for another try.
    EXPECT_EQ(installs, 0);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(StartupWindowTest, SuccessfulContinueStoresThePathHidesAndHandsOver)
{
    auto window = makeWindow();
    ASSERT_TRUE(window->Form_Load());
    window->show();
    window->optNetDB->click();
    // A name with a blank and an apostrophe checks that the path is handled as given.
    const QString path = makeSchool(QStringLiteral("school with blank's.mdb"));
    window->txtNetDBPath->setText(path);
    window->cmdNetDBOpen->click();
    EXPECT_EQ(gSchoolDbPath, path);
    EXPECT_EQ(installs, 1);
    EXPECT_EQ(handOvers, 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(IsButtonMarked(window->cmdNetDBOpen));
    // The setting is read back with lower-case names and still found, so lookup does not depend on
    // the case of the names.
    EXPECT_EQ(settings::GetSetting(QStringLiteral("tandroemis"), QStringLiteral("startup"), QStringLiteral("database")),
              path);
}

TEST_F(StartupWindowTest, FailedContinueExplainsAndStoresNothing)
{
    failInstall = true;
    auto window = makeWindow();
    ASSERT_TRUE(window->Form_Load());
    window->show();
    window->optNetDB->click();
    // A sound school file, so the only failure is the throwing installTables.
    window->txtNetDBPath->setText(makeSchool(QStringLiteral("other school.mdb")));
    dialogs().queueAnswer(dialogs::Answer::Ok);
    window->cmdNetDBOpen->click();
    ASSERT_EQ(dialogs().boxes().size(), 1U);
    EXPECT_EQ(dialogs().boxes().front().title, QStringLiteral("Error : 3031"));
    // Error reports end with the procedure named by continueProcedure.
    EXPECT_TRUE(dialogs().boxes().front().prompt.endsWith(QStringLiteral("Procedure: Continue Routine")));
    EXPECT_EQ(handOvers, 0);
    EXPECT_TRUE(window->isVisible());
    // After a failure Continue is unmarked and no path is stored as the setting.
    EXPECT_FALSE(IsButtonMarked(window->cmdNetDBOpen));
    EXPECT_TRUE(frmSelectdatabase::LoadDatabaseSetting().isEmpty());
}

TEST_F(StartupWindowTest, ContinueChangesOnlyASoundSchoolDatabase)
{
    const QString empty = tempPath(QStringLiteral("empty.mdb"));
    // A file of zero bytes.
    QFile(empty).open(QIODevice::WriteOnly);

    const QString foreign = tempPath(QStringLiteral("recipes.mdb"));
    // A valid database with an empty password and none of the school tables.
    db::Connection::create(foreign, QString());
    {
        db::Connection connection;
        connection.open(foreign, QString());
        connection.execute(QStringLiteral("CREATE TABLE Recipes (Name TEXT)"));
    }

    // A school whose last page, a page of a table's rows, is overwritten.
    const QString damaged = makeSchool(QStringLiteral("damaged.mdb"));
    {
        db::Connection connection;
        connection.open(damaged, settings::DatabasePassword());
        db::executeScript(connection, QStringLiteral(
            "CREATE TABLE Notes (Note TEXT);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
            "INSERT INTO Notes SELECT printf('%0200d', i) FROM n;"));
    }
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Sixty-four bytes at the start of the last 4096 bytes of the file are overwritten with
        // the same byte.
        ASSERT_TRUE(file.seek(file.size() - 4096));
        file.write(QByteArray(64, '\x07'));
    }

    // Makes a sound school and then runs one statement against its verifier table, spoiling only
    // the password check.
    const auto withVerifier = [this](const QString& name, const QString& sql, const db::Params& params) {
        const QString path = makeSchool(name);
        db::Connection connection;
        connection.open(path, settings::DatabasePassword());
        connection.execute(sql, params);
        return path;
    };
    const QString table = QString::fromLatin1(db::kVerifierTable);
    // The verifier is replaced by text that starts like an Argon2id string but cannot be parsed.
    const QString malformed = withVerifier(QStringLiteral("malformed.mdb"),
                                           QStringLiteral("UPDATE ") + table + QStringLiteral(" SET Verifier = ?"),
                                           {QStringLiteral("$argon2id$v=19$garbage")});
    // A second verifier row, made for another password, is added beside the right one.
    const QString twoVerifiers = withVerifier(
        QStringLiteral("two verifiers.mdb"), QStringLiteral("INSERT INTO ") + table + QStringLiteral(" VALUES (?)"),
        {db::makePasswordVerifier(QStringLiteral("another"), db::VerifierStrength::Fast)});
    const QString noVerifier =
        withVerifier(QStringLiteral("no verifier.mdb"), QStringLiteral("DELETE FROM ") + table, {});
    // A sound school made with a different password from the installation's.
    const QString otherPassword = makeSchool(QStringLiteral("other password.mdb"), QStringLiteral("another"));

    // A user who typed no password is told in plain words that the file
    // belongs to another installation; the rest name the fault in a report.
    const struct {
        QString path;
        // A piece of text the message box prompt must contain for this case.
        const char* said;
        QString title;
    } cases[] = {
        {empty, "is empty", QStringLiteral("Error : 3343")},
        {foreign, "has no table GlobalSec, Educators", QStringLiteral("Error : 3078")},
        {damaged, "is damaged: SQLite's quick check found faults", QStringLiteral("Error : 3343")},
        {malformed, "is damaged: its password check cannot be read", QStringLiteral("Error : 3343")},
        {twoVerifiers, "is damaged: its password check cannot be read", QStringLiteral("Error : 3343")},
        {noVerifier, "is damaged: its password check cannot be read", QStringLiteral("Error : 3343")},
        {otherPassword,
         "The school database belongs to an installation with another database password (the installation's "
         "Database Password setting), so it cannot be opened here. Nothing was changed.",
         QStringLiteral("User Message")},
    };
    auto window = makeWindow();
    ASSERT_TRUE(window->Form_Load());
    window->show();
    window->optNetDB->click();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Each file's bytes are taken before Continue and compared after, so a refusal must leave
        // it untouched.
        const QByteArray before = fileBytes(c.path);
        window->txtNetDBPath->setText(c.path);
        dialogs().queueAnswer(dialogs::Answer::Ok);
        window->cmdNetDBOpen->click();
        ASSERT_EQ(dialogs().boxes().size(), 1U);
        const auto& box = dialogs().boxes().front();
        EXPECT_EQ(box.title, c.title);
        EXPECT_TRUE(box.prompt.contains(QString::fromUtf8(c.said))) << box.prompt.toStdString();
        // The word "Error" appears in the prompt exactly when the box is an error box, so plain
        // user messages carry no error wording.
        EXPECT_EQ(box.prompt.contains(QStringLiteral("Error")), box.title.startsWith(QStringLiteral("Error")))
            << box.prompt.toStdString();
        if (box.title.startsWith(QStringLiteral("Error"))) {
            EXPECT_TRUE(box.prompt.endsWith(QStringLiteral("Procedure: Continue Routine")));
        }
        // Cleared so the next case again finds exactly one box.
        dialogs().clear();
        EXPECT_EQ(fileBytes(c.path), before);
        // No rollback journal may be left beside the file either.
        EXPECT_FALSE(QFile::exists(c.path + QStringLiteral("-journal")));
    }
    // None of the bad files gets as far as installing or handing over.
    EXPECT_EQ(installs, 0);
    EXPECT_EQ(handOvers, 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(frmSelectdatabase::LoadDatabaseSetting().isEmpty());
}

TEST_F(StartupWindowTest, AReadOnlySchoolDatabaseIsSaidOnceAtContinue)
{
    const QString path = makeSchool(QStringLiteral("school.mdb"));
    auto window = makeWindow();
    ASSERT_TRUE(window->Form_Load());
    window->show();
    window->optNetDB->click();
    window->txtNetDBPath->setText(path);
    {
        // The file is read-only only while readOnly is in scope, which covers the Continue click.
        const ReadOnlyFile readOnly(path);
        dialogs().queueAnswer(dialogs::Answer::Ok);
        window->cmdNetDBOpen->click();
    }
    EXPECT_EQ(dialogs().prompts(),
              std::vector<QString>{
                  QStringLiteral("The school database can only be read here: nothing you change can be saved.")});
    // A read-only school is still installed, handed over and stored, after the one warning.
    EXPECT_EQ(installs, 1);
    EXPECT_EQ(handOvers, 1);
    EXPECT_EQ(frmSelectdatabase::LoadDatabaseSetting(), path);
}

TEST_F(StartupWindowTest, AReadOnlySchoolDatabaseWithoutTheProgramsTablesIsRefusedBeforeAnyWrite)
{
    const QString templatePath = tempPath(QStringLiteral("Telvo.mdb"));
    // A template database with an empty password holding the one table the program copies into the
    // school.
    db::Connection::create(templatePath, QString(), db::VerifierStrength::Fast);
    {
        db::Connection connection;
        connection.open(templatePath, QString());
        db::executeScript(connection, QStringLiteral("CREATE TABLE Telvo_Plan (Item TEXT); INSERT INTO Telvo_Plan VALUES ('a');"));
    }
    const QString path = makeSchool(QStringLiteral("school.mdb"));
    // The school lacks Telvo_Plan, so installing would have to write to it.
    const QByteArray before = fileBytes(path);

    StartupProgram program;
    program.continueProcedure = QStringLiteral("Continue Routine");
    program.schoolTables = {QStringLiteral("GlobalSec"), QStringLiteral("Educators")};
    // templatePath is captured by reference; it outlives the window because both live in this
    // test's scope.
    program.installTables = [&templatePath] {
        // A failed copy is turned into a database error, as the window expects installTables to
        // report failures by throwing.
        const TableCopyOutcome outcome = CopyMissingTables(templatePath, QString(), {QStringLiteral("Telvo_Plan")});
        if (!outcome.succeeded())
            throw db::DbError(outcome.errorNumber, outcome.errorDescription);
    };
    program.handOver = [this] { ++handOvers; };
    frmSelectdatabase window(program);
    ASSERT_TRUE(window.Form_Load());
    window.show();
    window.optNetDB->click();
    window.txtNetDBPath->setText(path);
    {
        const ReadOnlyFile readOnly(path);
        dialogs().queueAnswer(dialogs::Answer::Ok);
        window.cmdNetDBOpen->click();
    }

    // The read-only warning is the only prompt, shown once as a user message, and Continue stops
    // before handing over.
    EXPECT_EQ(dialogs().prompts(),
              std::vector<QString>{
                  QStringLiteral("The school database can only be read here: nothing you change can be saved.")});
    EXPECT_EQ(dialogs().boxes().front().title, QStringLiteral("User Message"));
    EXPECT_EQ(handOvers, 0);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(frmSelectdatabase::LoadDatabaseSetting().isEmpty());
    // The file's bytes are unchanged, so nothing was written to the read-only school.
    EXPECT_EQ(fileBytes(path), before);
}

TEST_F(StartupWindowTest, BrowseTakesTheChosenFileAndACancelKeepsTheLastChoice)
{
    auto window = makeWindow();
    ASSERT_TRUE(window->Form_Load());
    // Stored after Form_Load but before the option is picked, so the box starts with this path.
    settings::SaveSetting(QStringLiteral("TandroEmis"), QStringLiteral("Startup"), QStringLiteral("Database"),
                          QStringLiteral("/srv/stored.mdb"));
    window->optNetDB->click();

    dialogs().queueFile(QString());  // cancelled on first use: the box is emptied
    window->cmdNetDBBrowse->click();
    EXPECT_TRUE(window->txtNetDBPath->text().isEmpty());
    // The filter is in the "description|pattern" form.
    EXPECT_EQ(dialogs().fileDialogs().front().filter, QStringLiteral("Database Files (*.mdb)|*.mdb"));

    dialogs().queueFile(QStringLiteral("/srv/chosen.mdb"));
    window->cmdNetDBBrowse->click();
    EXPECT_EQ(window->txtNetDBPath->text(), QStringLiteral("/srv/chosen.mdb"));
    // Choosing a file also sets gSchoolDbPath, not only the box.
    EXPECT_EQ(gSchoolDbPath, QStringLiteral("/srv/chosen.mdb"));

    // A cancel after a choice keeps the box as it was, unlike the first cancel.
    dialogs().queueFile(QString());
    window->cmdNetDBBrowse->click();
    EXPECT_EQ(window->txtNetDBPath->text(), QStringLiteral("/srv/chosen.mdb"));
}

}  // namespace
