/*
 * Tests that openMailDraft hands a mailto link to the desktop only when a mail program is set, and
 * that neither this process's error output nor Qt's log carries the draft's text. SetUp puts a
 * tools folder of the test's own first on PATH, with a scripted xdg-open, and setMailProgram
 * writes xdg-mime for each test. openCapturingErrors points file descriptor 2 at a file around the
 * call, so output from any child that inherits it is caught as well.
 */
#include "platform/dialogs/MailDraft.h"
#include "support/TestEnvironment.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The desktop's own mail tools replaced by scripts in a folder of their own
// on PATH: xdg-mime names the given mail program (none when empty), xdg-open
// complains about the link on its error output, as the real one does, then
// notes the link it was given.
class MailDraftTest : public HollinTest {
protected:
    void SetUp() override
    {
        HollinTest::SetUp();
        // Kept so TearDown can restore PATH for the tests that follow.
        m_savedPath = qgetenv("PATH");
        m_tools = tempPath(u"tools"_s);
        ASSERT_TRUE(QDir().mkpath(m_tools));
        // The tools folder comes first, so its scripts shadow any xdg tools in /usr/bin or /bin.
        qputenv("PATH", QFile::encodeName(m_tools) + ":/usr/bin:/bin");
        // The link goes to a .part file and is then renamed, so the .given file appears whole or
        // not at all.
        writeTool(u"xdg-open"_s, "#!/bin/sh\necho \"no method available for opening '$1'\" >&2\n"
                                 "printf '%s' \"$1\" > \"$0.part\" && mv \"$0.part\" \"$0.given\"\n");
    }
    void TearDown() override
    {
        qputenv("PATH", m_savedPath);
        HollinTest::TearDown();
    }

    void setMailProgram(const QByteArray& desktopFile)
    {
        // An empty name gives a script that prints nothing, which reads as no default mail
        // program.
        writeTool(u"xdg-mime"_s, "#!/bin/sh\n" + (desktopFile.isEmpty() ? QByteArray() : "echo " + desktopFile + "\n"));
    }

    // What the draft's hand-over wrote to this process's error output, up to
    // the moment the file `waitFor` (when given) appears.
    QByteArray openCapturingErrors(const QUrl& link, bool* opened, const QString& waitFor = {})
    {
        const QString capture = tempPath(u"stderr.txt"_s);
        // Flushed before the swap so earlier buffered output stays out of the capture.
        std::fflush(stderr);
        const int saved = ::dup(STDERR_FILENO);
        const int file = ::open(QFile::encodeName(capture).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(file, STDERR_FILENO);
        ::close(file);
        *opened = dialogs::openMailDraft(link);
        // The hand-over may finish later than the call, so the capture waits up to 30 seconds for
        // the file. With no waitFor, the loop is skipped.
        QDeadlineTimer deadline(30000);
        while (!waitFor.isEmpty() && !QFileInfo::exists(waitFor) && !deadline.hasExpired())
            QThread::yieldCurrentThread();
        // Flushed before restoring, so buffered output lands in the capture file.
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        return fileBytes(capture);
    }

    QString given() const { return m_tools + u"/xdg-open.given"_s; }

    // The surname in the subject stands for the draft's private text that the tests search for.
    const QUrl draft{u"mailto:head@school.example?subject=Appraisal%20of%20Ms%20Dlamini"
                     u"&body=Score%203%3A%20Needs%20support%20with%20discipline"_s};

private:
    void writeTool(const QString& name, const QByteArray& script)
    {
        QFile tool(m_tools + u"/"_s + name);
        ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
        tool.write(script);
        tool.close();
        tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QByteArray m_savedPath;
    QString m_tools;
};

// Filled by recordMessage with every Qt message logged while it is installed.
std::vector<QString> messagesSeen;

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message) { messagesSeen.push_back(message); }

TEST_F(MailDraftTest, WithoutAMailProgramTheDraftIsNeitherHandedOverNorLogged)
{
    setMailProgram({});
    messagesSeen.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    // Starts true so that a false result can only come from openMailDraft.
    bool opened = true;
    const QByteArray errors = openCapturingErrors(draft, &opened);
    qInstallMessageHandler(previous);

    EXPECT_FALSE(opened);
    EXPECT_FALSE(errors.contains("Dlamini")) << errors.constData();
    for (const QString& message : messagesSeen)
        EXPECT_FALSE(message.contains(u"Dlamini"_s)) << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(given()));
}

TEST_F(MailDraftTest, TheDesktopsMailProgramGetsTheDraftAndItsComplaintsGoNowhere)
{
    setMailProgram("thunderbird.desktop");
    bool opened = false;
    const QByteArray errors = openCapturingErrors(draft, &opened, given());
    EXPECT_TRUE(opened);
    // The script saw exactly the encoded link, byte for byte.
    EXPECT_EQ(fileBytes(given()), draft.toEncoded());
    EXPECT_FALSE(errors.contains("Dlamini")) << errors.constData();
}

}  // namespace
