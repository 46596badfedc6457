#include "common/ButtonMark.h"
#include "common/ModDatabaseConnection.h"
#include "common/StartupFolders.h"
#include "common/frmSelectdatabase.h"
#include "platform/db/DbError.h"
#include "platform/settings/Settings.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <unistd.h>

namespace {

class StartupWindowTest : public HollinTest {
protected:
    void SetUp() override
    {
        HollinTest::SetUp();
        m_savedTemp = qgetenv("Temp");
        m_savedTmpdir = qgetenv("TMPDIR");
        qputenv("Temp", tempPath(QString()).toUtf8());
    }
    void TearDown() override
    {
        restore("Temp", m_savedTemp);
        restore("TMPDIR", m_savedTmpdir);
        gSchoolDbPath.clear();
        gTempFolder.clear();
        gTempFile.clear();
        HollinTest::TearDown();
    }

    std::unique_ptr<frmSelectdatabase> makeWindow()
    {
        StartupProgram program;
        program.productWord = QStringLiteral("Telvo");
        program.moduleName = QStringLiteral("Educator Performance Appraisal");
        program.version = QStringLiteral("1.1.0");
        program.continueProcedure = QStringLiteral("Continue Routine");
        program.installTables = [this] {
            ++installs;
            if (failInstall)
                throw db::DbError(db::ErrorNumber::NotValidPassword, QStringLiteral("Not a valid password."));
        };
        program.handOver = [this] { ++handOvers; };
        auto window = std::make_unique<frmSelectdatabase>(program);
        return window;
    }

    static void restore(const char* name, const QByteArray& value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    int installs = 0;
    int handOvers = 0;
    bool failInstall = false;

private:
    QByteArray m_savedTemp;
    QByteArray m_savedTmpdir;
};

TEST_F(StartupWindowTest, HomeFolderDevelopmentException)
{
    const struct {
        const char* programFolder;
        const char* home;
    } cases[] = {
        {"D:\\Hollin.Dev\\bin", "D:\\Hollin\\TandroEmis"},
        {"d:\\hollin.dev\\Release", "D:\\Hollin\\TandroEmis"},
        {"D:\\Hollin.Dev", "D:\\Hollin.Dev"},
        {"D:\\Hollin.Devices\\x", "D:\\Hollin.Devices\\x"},
        {"/opt/hollin/bin", "/opt/hollin/bin"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HomeFolderFor(QString::fromLatin1(c.programFolder)), QString::fromLatin1(c.home));
}

TEST_F(StartupWindowTest, TemporaryFolderIsMadeUnderTempThenTmpdirThenTheSystemFolder)
{
    EXPECT_TRUE(SetupTempFolder().isEmpty());
    EXPECT_EQ(gTempFolder, tempPath(QStringLiteral("TandroHollin/")));
    EXPECT_EQ(gTempFile, tempPath(QStringLiteral("TandroHollin/TempFile")));
    EXPECT_TRUE(QFileInfo(gTempFolder).isDir());

    // An existing folder is used unchanged.
    QFile marker(gTempFolder + QStringLiteral("keep.txt"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    EXPECT_TRUE(SetupTempFolder().isEmpty());
    EXPECT_TRUE(marker.exists());

    QDir(tempPath(QString())).mkdir(QStringLiteral("alt"));
    qunsetenv("Temp");
    qputenv("TMPDIR", tempPath(QStringLiteral("alt")).toUtf8());
    EXPECT_TRUE(SetupTempFolder().isEmpty());
    EXPECT_EQ(gTempFolder, tempPath(QStringLiteral("alt/TandroHollin/")));

    qunsetenv("TMPDIR");
    EXPECT_TRUE(SetupTempFolder().isEmpty());
    EXPECT_EQ(gTempFolder, QDir::tempPath() + QStringLiteral("/TandroHollin/"));
}

TEST_F(StartupWindowTest, TemporaryFolderThatCannotBeUsedEndsTheProgramWithItsMessage)
{
    qputenv("Temp", tempPath(QStringLiteral("no such folder")).toUtf8());
    auto window = makeWindow();
    dialogs().queueAnswer(dialogs::Answer::Ok);
    EXPECT_FALSE(window->Form_Load());
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{QStringLiteral("Unable to Find the Temp Folder !")});
    EXPECT_TRUE(gTempFolder.isEmpty());

    // A base that exists but takes no new folder.
    QDir(tempPath(QString())).mkdir(QStringLiteral("locked"));
    QFile::setPermissions(tempPath(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    qputenv("Temp", tempPath(QStringLiteral("locked")).toUtf8());
    const QString message = SetupTempFolder();
    QFile::setPermissions(tempPath(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                 QFileDevice::ExeOwner);
    if (getuid() != 0) {  // root writes anywhere
        EXPECT_TRUE(message.startsWith(QStringLiteral("Unable to Create Folder !\n"))) << message.toStdString();
    }
}

TEST_F(StartupWindowTest, OptionFillsThePathFromTheSettingAndMarksContinue)
{
    auto window = makeWindow();
    ASSERT_TRUE(window->Form_Load());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Telvo (Ver 1.1.0)"));
    EXPECT_EQ(window->lblTitle->text(), QStringLiteral("Educator Performance Appraisal (Telvo) for School based Educators"));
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

    settings::SaveSetting(QStringLiteral("TandroEmis"), QStringLiteral("Startup"), QStringLiteral("Database"),
                          QStringLiteral("/srv/school/Hollin.mdb"));
    auto second = makeWindow();
    ASSERT_TRUE(second->Form_Load());
    second->optNetDB->click();
    EXPECT_EQ(second->txtNetDBPath->text(), QStringLiteral("/srv/school/Hollin.mdb"));
    EXPECT_TRUE(IsButtonMarked(second->cmdNetDBOpen));
}

TEST_F(StartupWindowTest, ContinueWithAnEmptyBoxOnlyAsks)
{
    auto window = makeWindow();
    ASSERT_TRUE(window->Form_Load());
    window->show();
    window->optNetDB->click();
    dialogs().queueAnswer(dialogs::Answer::Ok);
    window->cmdNetDBOpen->click();
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{QStringLiteral("Please browse for your school database.")});
    EXPECT_EQ(installs, 0);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(StartupWindowTest, SuccessfulContinueStoresThePathHidesAndHandsOver)
{
    auto window = makeWindow();
    ASSERT_TRUE(window->Form_Load());
    window->show();
    window->optNetDB->click();
    const QString path = tempPath(QStringLiteral("school with blank's.mdb"));
    window->txtNetDBPath->setText(path);
    window->cmdNetDBOpen->click();
    EXPECT_EQ(gSchoolDbPath, path);
    EXPECT_EQ(installs, 1);
    EXPECT_EQ(handOvers, 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(IsButtonMarked(window->cmdNetDBOpen));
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
    window->txtNetDBPath->setText(tempPath(QStringLiteral("other school.mdb")));
    dialogs().queueAnswer(dialogs::Answer::Ok);
    window->cmdNetDBOpen->click();
    ASSERT_EQ(dialogs().boxes().size(), 1U);
    EXPECT_EQ(dialogs().boxes().front().title, QStringLiteral("Error : 3031"));
    EXPECT_TRUE(dialogs().boxes().front().prompt.endsWith(QStringLiteral("Procedure: Continue Routine")));
    EXPECT_EQ(handOvers, 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(IsButtonMarked(window->cmdNetDBOpen));
    EXPECT_TRUE(frmSelectdatabase::LoadDatabaseSetting().isEmpty());
}

TEST_F(StartupWindowTest, BrowseTakesTheChosenFileAndACancelKeepsTheLastChoice)
{
    auto window = makeWindow();
    ASSERT_TRUE(window->Form_Load());
    settings::SaveSetting(QStringLiteral("TandroEmis"), QStringLiteral("Startup"), QStringLiteral("Database"),
                          QStringLiteral("/srv/stored.mdb"));
    window->optNetDB->click();

    dialogs().queueFile(QString());  // cancelled on first use: the box is emptied
    window->cmdNetDBBrowse->click();
    EXPECT_TRUE(window->txtNetDBPath->text().isEmpty());
    EXPECT_EQ(dialogs().fileDialogs().front().filter, QStringLiteral("Database Files (*.mdb)|*.mdb"));

    dialogs().queueFile(QStringLiteral("/srv/chosen.mdb"));
    window->cmdNetDBBrowse->click();
    EXPECT_EQ(window->txtNetDBPath->text(), QStringLiteral("/srv/chosen.mdb"));
    EXPECT_EQ(gSchoolDbPath, QStringLiteral("/srv/chosen.mdb"));

    dialogs().queueFile(QString());
    window->cmdNetDBBrowse->click();
    EXPECT_EQ(window->txtNetDBPath->text(), QStringLiteral("/srv/chosen.mdb"));
}

}  // namespace
