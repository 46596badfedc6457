#pragma once

#include "platform/dialogs/DialogHost.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <deque>

// This test binary, started again as a child process that plays a role: a
// program killed half-way through a write, a program that the system asks to
// end. A test starts the child, reads what it tells on its output, sends it
// signals, and sees how it ended.

// A role, run by name with the arguments the test gave; its result is the
// child's exit status.
using TestRole = int (*)(const QStringList& arguments);

// Registers a role; a test file holds one of these at namespace scope.
struct TestRoleRegistration {
    TestRoleRegistration(const char* name, TestRole role);
};

// In the test binary's main: when it was started as a child, runs the role
// asked for and gives its exit status; -1 otherwise.
int RunRequestedTestRole();

class ChildProgram {
public:
    // Starts the child playing the role; the child's settings are the test's.
    ChildProgram(const QString& role, const QStringList& arguments = {});
    ~ChildProgram();

    // The next line the child tells, waiting for it; empty once the child
    // has ended without a further line, or when it told nothing for a minute
    // (a bound for a child that hangs, never a measure).
    QString readLine();
    // Signals the child while it runs. A child that has ended is not
    // signalled (its id may then name the test's own process group), and the
    // test fails.
    void sendSignal(int number);
    // Lets the child go on where it holds (HoldUntilTheTestGoesOn).
    void goOn();

    struct End {
        bool bySignal = false;
        int code = 0;  // the exit status, or the signal that ended the child
    };
    // Waits until the child has ended.
    End waitForEnd();
    // Whether the child ends within the time given (a bound for a child that
    // must not hang, never a measure).
    bool endsWithin(int msecs);

private:
    QProcess m_process;
};

// In a child: answers every box from the answers given, each from an event
// loop of its own as a real box runs one, and tells each box on the output
// as "box: " and its prompt once it is answered. A box without an answer
// left is dismissed. File dialogs give the files given, in turn. The box
// numbered `held` (from 1) is held until the test goes on, before its answer.
class TellingDialogs : public dialogs::DialogHost {
public:
    explicit TellingDialogs(std::deque<int> answers, std::deque<QString> files = {}, int held = 0)
        : m_answers(std::move(answers)), m_files(std::move(files)), m_held(held)
    {
    }

    int messageBox(const dialogs::MessageBoxRequest& request) override;
    QString fileDialog(const dialogs::FileDialogRequest& request) override;

private:
    std::deque<int> m_answers;
    std::deque<QString> m_files;
    int m_held = 0;
    int m_boxes = 0;
};

// In a child: tells a line on the output at once, its line breaks as spaces.
void TellParent(const QString& line);

// In a child: tells "held: " and what is held, and waits in an event loop of
// its own until the test lets it go on; what came meanwhile (a signal, say)
// is delivered before it returns, while the caller still holds.
void HoldUntilTheTestGoesOn(const QString& what);
