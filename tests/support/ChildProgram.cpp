#include "support/ChildProgram.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include <signal.h>

namespace {

const QString RoleOption = QStringLiteral("--hollin-test-role");

constexpr int TellingWait = 60000;  // ms, only against a hang

std::map<std::string, TestRole>& roles()
{
    static std::map<std::string, TestRole> registered;
    return registered;
}

}  // namespace

TestRoleRegistration::TestRoleRegistration(const char* name, TestRole role) { roles()[name] = role; }

int RunRequestedTestRole()
{
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3 || arguments[1] != RoleOption)
        return -1;
    const auto role = roles().find(arguments[2].toStdString());
    if (role == roles().end()) {
        std::fprintf(stderr, "no test role %s\n", qPrintable(arguments[2]));
        return 100;
    }
    // The settings of the test that started the child, not the user's.
    const QString config = qEnvironmentVariable("HOLLIN_TEST_CONFIG");
    if (!config.isEmpty()) {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QDir(config).filePath(QStringLiteral("user")));
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, QDir(config).filePath(QStringLiteral("system")));
    }
    return role->second(arguments.mid(3));
}

ChildProgram::ChildProgram(const QString& role, const QStringList& arguments)
{
    m_process.setProgram(QCoreApplication::applicationFilePath());
    m_process.setArguments(QStringList{RoleOption, role} + arguments);
    // What goes wrong in the child shows beside the test's own output.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    EXPECT_TRUE(m_process.waitForStarted(-1)) << m_process.errorString().toStdString();
}

ChildProgram::~ChildProgram()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(-1);
    }
}

QString ChildProgram::readLine()
{
    const QDeadlineTimer hang(TellingWait);
    while (!m_process.canReadLine() && m_process.waitForReadyRead(static_cast<int>(hang.remainingTime()))) {
    }
    return QString::fromUtf8(m_process.readLine()).trimmed();
}

void ChildProgram::sendSignal(int number)
{
    // An ended child's id is 0 once it is reaped, and a signal to 0 goes to
    // the test's whole process group: ctest, the tests beside this one, the
    // script that runs them.
    const auto id = static_cast<pid_t>(m_process.processId());
    if (m_process.state() != QProcess::Running || id <= 0) {
        ADD_FAILURE() << "The child had ended before signal " << number << " was sent.";
        return;
    }
    ::kill(id, number);
}

ChildProgram::End ChildProgram::waitForEnd()
{
    m_process.waitForFinished(-1);
    return {m_process.exitStatus() == QProcess::CrashExit, m_process.exitCode()};
}

bool ChildProgram::endsWithin(int msecs)
{
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(msecs);
}

int TellingDialogs::messageBox(const dialogs::MessageBoxRequest& request)
{
    QEventLoop box;
    QTimer::singleShot(0, &box, &QEventLoop::quit);
    box.exec();
    int answer = dialogs::dismissAnswer(request.style);
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    TellParent(QStringLiteral("box: ") + request.prompt);
    return answer;
}

QString TellingDialogs::fileDialog(const dialogs::FileDialogRequest&)
{
    if (m_files.empty())
        return {};
    QString file = m_files.front();
    m_files.pop_front();
    return file;
}

void TellParent(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}
