/*
 * Checks the About dialog: its title for each running program, the disclaimer text, the System
 * Info button and the Grid Version button. The System Info program is read from a setting that
 * each test sets through setSysInfoProgram. The dialogs() double records message boxes and answers
 * the ones whose answers were queued beforehand. TearDown puts the running program back to
 * TelvoMain, because one test switches it.
 */
#include "common/ProgramIdentity.h"
#include "common/frmAbout.h"
#include "platform/settings/Settings.h"
#include "support/TestEnvironment.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QThread>

using namespace Qt::StringLiterals;
namespace Answer = dialogs::Answer;

namespace {

// The exact message shown when no system information program can be started.
const QString Unavailable = u"System Information Is Unavailable At This Time."_s;

class AboutBoxTest : public HollinTest {
protected:
    void TearDown() override
    {
        // Restores the program that other tests expect to be running.
        SetRunningProgram(HollinProgram::TelvoMain);
        HollinTest::TearDown();
    }

    void setSysInfoProgram(const QString& program)
    {
        settings::SaveSetting(u"TandroEmis"_s, u"Startup"_s, u"SysInfoProgram"_s, program);
    }

    // A program that leaves a mark file when it runs.
    QString markingProgram(const QString& mark)
    {
        const QString path = tempPath(u"sysinfo.sh"_s);
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\ntouch '" + mark.toLocal8Bit() + "'\n");
        script.close();
        // Without the owner's execute bit the script could not be started.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
};

TEST_F(AboutBoxTest, TitleCarriesTheProgramsVersionAndProductWord)
{
    const struct {
        HollinProgram program;
        QString title;
    } cases[] = {
        {HollinProgram::TelvoMain, u"Hollin  (Ver 1.1.0)\nTelvo"_s},
        {HollinProgram::OrvanMain, u"Hollin  (Ver 25.0.0)\nOrvan"_s},
    };
    for (const auto& c : cases) {
        SetRunningProgram(c.program);
        frmAbout about;
        EXPECT_EQ(about.windowTitle(), u"About Hollin"_s);
        EXPECT_EQ(about.lblTitle->text(), c.title);
        EXPECT_TRUE(about.lblPcInfo->text().isEmpty());
        EXPECT_EQ(about.frameDisclaimer->title(), u"Disclaimer"_s);
        EXPECT_FALSE(about.lblSupport->text().isEmpty());
        EXPECT_EQ(about.cmdOK->text(), u"OK"_s);
        EXPECT_EQ(about.cmdSysInfo->text(), u"&System Info..."_s);
        EXPECT_EQ(about.cmdGridVersion->text(), u"Grid Version"_s);
    }
}

TEST_F(AboutBoxTest, DisclaimerRunsThreeSentencesTogetherWithTwoBlanks)
{
    frmAbout about;
    // Splitting on a period and two spaces gives three parts only if the sentences are joined by
    // exactly that.
    const QStringList sentences = about.lblWarranty->text().split(u".  "_s);
    ASSERT_EQ(sentences.size(), 3);
    EXPECT_TRUE(sentences[0].contains(u"free of charge to public schools"_s));
    EXPECT_TRUE(sentences[1].contains(u"without any warranty of any kind, express or implied"_s));
    EXPECT_TRUE(sentences[2].contains(u"uninterrupted or error-free"_s));
    EXPECT_TRUE(sentences[2].endsWith(u"inability to use it."_s));
}

TEST_F(AboutBoxTest, SystemInformationUnavailableWithoutAProgramToStart)
{
    const QString cases[] = {
        QString(),                                        // none set
        tempPath(u"missing/msinfo32"_s),                  // missing
        u"/bin/true; touch "_s + tempPath(u"shell"_s),    // never handed to a shell
    };
    frmAbout about;
    about.show();
    for (const QString& program : cases) {
        // Cleared for each case, so the prompts hold only the message from this click.
        dialogs().clear();
        setSysInfoProgram(program);
        dialogs().queueAnswer(Answer::Ok);
        about.cmdSysInfo->click();
        EXPECT_EQ(dialogs().prompts(), std::vector<QString>{Unavailable}) << program.toStdString();
        EXPECT_EQ(dialogs().boxes().front().title, u"User Message"_s);
        // The message does not close the About box.
        EXPECT_TRUE(about.isVisible());
    }
    EXPECT_FALSE(QFileInfo::exists(tempPath(u"shell"_s)));
}

TEST_F(AboutBoxTest, SystemInformationProgramIsStarted)
{
    const QString mark = tempPath(u"ran"_s);
    setSysInfoProgram(markingProgram(mark));
    frmAbout about;
    about.cmdSysInfo->click();
    // When the program starts, no message box appears.
    EXPECT_TRUE(dialogs().boxes().empty());
    // The program runs on its own, so the test polls for up to 30 seconds until the mark file
    // appears.
    QDeadlineTimer deadline(30000);
    while (!QFileInfo::exists(mark) && !deadline.hasExpired())
        QThread::yieldCurrentThread();
    EXPECT_TRUE(QFileInfo::exists(mark));
}

TEST_F(AboutBoxTest, GridVersionShowsTheGridsOwnAboutBoxAndOkCloses)
{
    frmAbout about;
    about.show();
    dialogs().queueAnswer(Answer::Ok);
    about.cmdGridVersion->click();
    ASSERT_EQ(dialogs().boxes().size(), 1U);
    // The grid's About box is a message box, answered by the queued Ok.
    EXPECT_EQ(dialogs().boxes().front().title, u"About GridSheet"_s);
    EXPECT_TRUE(about.isVisible());
    about.cmdOK->click();
    // OK closes the About box itself.
    EXPECT_FALSE(about.isVisible());
}

}  // namespace
