#pragma once

#include "common/RecordWindow.h"
#include "support/ChildProgram.h"

#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

// A program that the system asks to end while a window holds work not yet
// saved: the test is the system, the child the program.

namespace system_end {

inline const QString UnsavedQuestion =
    QStringLiteral("box: You have NOT saved your data. Are you sure you want to continue without saving?");

// A window with an edit not yet saved, as any window that tracks edits.
class UnsavedWorkWindow : public RecordWindow {
public:
    UnsavedWorkWindow()
    {
        trackEdits(&m_save);
        unsaved().markUnsaved();
    }

protected:
    bool Form_Load() override { return true; }

private:
    QPushButton m_save{this};
};

// The child: runs the program (its whole run, `run`) with the unsaved
// window shown modally over it, as the register shows its windows. The
// arguments: the base of the program's temporary folder, then the answers
// to its boxes, "Yes" or "No". Tells "ready" once the program runs, and
// "ended" with the program's exit status.
inline int RunWithUnsavedWork(const QStringList& arguments, int (*run)())
{
    qputenv("Temp", QFile::encodeName(arguments.value(0)));
    std::deque<int> answers;
    for (const QString& answer : arguments.mid(1))
        answers.push_back(answer == QStringLiteral("Yes") ? dialogs::Answer::Yes : dialogs::Answer::No);
    dialogs::setHost(std::make_unique<TellingDialogs>(std::move(answers)));
    UnsavedWorkWindow window;
    QTimer::singleShot(0, &window, [&window] {
        TellParent(QStringLiteral("ready"));
        window.exec();
    });
    const int code = run();
    TellParent(QStringLiteral("ended %1").arg(code));
    return 0;
}

// The role of the program that `run` runs whole.
template <int (*run)()>
int RunWithUnsavedWorkOf(const QStringList& arguments)
{
    return RunWithUnsavedWork(arguments, run);
}

// The test: the system asks the program to end, by each signal it sends for
// that. No to the question keeps the program and the work: the next request
// asks again; Yes ends the program as Exit does.
inline void ExpectEndAskedBySignalsAsksAboutUnsavedWork(const QString& role, const QString& tempFolder)
{
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGHUP");
        ChildProgram child(role, {tempFolder, QStringLiteral("No"), QStringLiteral("Yes")});
        ASSERT_EQ(child.readLine(), QStringLiteral("ready"));
        child.sendSignal(signal);
        EXPECT_EQ(child.readLine(), UnsavedQuestion);
        child.sendSignal(signal);
        EXPECT_EQ(child.readLine(), UnsavedQuestion) << "the program stays after No, with its work";
        EXPECT_EQ(child.readLine(), QStringLiteral("ended 0"));
        const ChildProgram::End end = child.waitForEnd();
        EXPECT_FALSE(end.bySignal) << "ended by signal " << end.code;
        EXPECT_EQ(end.code, 0);
    }
}

}  // namespace system_end
