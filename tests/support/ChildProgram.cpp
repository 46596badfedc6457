#include "support/ChildProgram.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QSettings>
#include <QSocketNotifier>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include <signal.h>
#include <unistd.h>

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

void ChildProgram::goOn()
{
    m_process.write("go on\n");
    m_process.waitForBytesWritten(TellingWait);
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
    if (++m_boxes == m_held)
        HoldUntilTheTestGoesOn(request.prompt);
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
    // One line for the test however many the text holds (a box's prompt).
    std::fputs(qPrintable(line.simplified() + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

void HoldUntilTheTestGoesOn(const QString& what)
{
    TellParent(QStringLiteral("held: ") + what);
    QEventLoop held;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &held, [&held] {
        char byte = 0;
        while (::read(STDIN_FILENO, &byte, 1) == 1 && byte != '\n') {
        }
        held.quit();
    });
    held.exec();
    // A signal the test sent before it let the child go on has been handled
    // by now (the main thread, free to take it, is the one given a signal
    // sent to the process), but what the handler wrote for the event loop is
    // read at the loop's next turn.
    QCoreApplication::processEvents();
}
