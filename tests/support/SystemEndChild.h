#pragma once

#include "common/RecordWindow.h"
#include "common/frm2012PrintGrids.h"
#include "platform/grid/GridSheet.h"
#include "platform/print/PrintService.h"
#include "platform/print/PrinterList.h"
#include "platform/print/PrinterQuery.h"
#include "support/ChildProgram.h"
#include "support/TestPrintService.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <deque>
#include <functional>
#include <iostream>
#include <memory>
#include <vector>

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

// What a printing program holds while the system asks it to end.
inline const QString TheServiceQuestion = QStringLiteral("the service's question");
inline const QString TheFirstBox = QStringLiteral("the first box");

// The answers to a child's boxes as the test names them: "Yes", "No", "Ok".
inline std::deque<int> BoxAnswers(const QStringList& names)
{
    std::deque<int> answers;
    for (const QString& name : names) {
        answers.push_back(name == QStringLiteral("Yes")  ? dialogs::Answer::Yes
                          : name == QStringLiteral("No") ? dialogs::Answer::No
                                                          : dialogs::Answer::Ok);
    }
    return answers;
}

// Where a child's printout to the PDF file printer goes.
inline QString PrintoutIn(const QString& tempFolder)
{
    return QDir(tempFolder).filePath(QStringLiteral("printout.pdf"));
}

// A window with unsaved work that prints its grid as every window's Print
// button does.
class PrintingWindow : public UnsavedWorkWindow {
public:
    PrintingWindow()
    {
        setWindowTitle(QStringLiteral("Work not yet saved"));
        m_grid.setColCount(2);
        m_grid.setRowCount(1);
        m_grid.SetCellText(1, 1, QStringLiteral("Row"));
    }

    // Once the service has listed its printers, chooses `printer` and holds
    // (the test readies the service meanwhile), then presses Print, holding
    // the print service's first question when asked to.
    void print(const QString& printer, bool holdTheServiceQuestion)
    {
        frm2012PrintGrids dialog(this);
        PresetStandardPrintOptions(dialog, m_grid, windowTitle(), false);
        // Connected before the dialog's event loop runs, which delivers the answer.
        QObject::connect(dialog.findChild<print::PrinterQuery*>(), &print::PrinterQuery::answered, &dialog, [&] {
            QTimer::singleShot(0, &dialog, [&] {
                dialog.cboPrinter->setCurrentText(printer);
                if (dialog.cboPrinter->currentText() != printer) {
                    TellParent(QStringLiteral("no printer ") + printer);
                    return;
                }
                HoldUntilTheTestGoesOn(QStringLiteral("Print"));
                if (holdTheServiceQuestion)
                    holdTheFirstServiceQuestion();
                dialog.cmdPrint->click();
            });
        });
        dialog.exec();
    }

private:
    // The question runs on a thread of its own while the print waits for it
    // in the window's: it is held there, in the print's wait.
    static void holdTheFirstServiceQuestion()
    {
        auto asked = std::make_shared<std::atomic<bool>>(false);
        print::setServiceWatch([asked] {
            if (asked->exchange(true))
                return;
            QMetaObject::invokeMethod(
                qApp, [] { HoldUntilTheTestGoesOn(TheServiceQuestion); }, Qt::BlockingQueuedConnection);
        });
    }

    grid::GridSheet m_grid{this};
};

// The child: runs the program (its whole run, `run`) with `window` shown
// modally over it, as the register shows its windows, and `meanwhile` run
// from its modal show. Tells "ready" once the program runs, and "ended" with
// the program's exit status.
inline int RunWithModalWindow(QDialog& window, int (*run)(), const std::function<void()>& meanwhile = {})
{
    QTimer::singleShot(0, &window, [&] {
        TellParent(QStringLiteral("ready"));
        if (meanwhile)
            QTimer::singleShot(0, &window, meanwhile);
        window.exec();
    });
    const int code = run();
    TellParent(QStringLiteral("ended %1").arg(code));
    return 0;
}

// The child of a program with unsaved work. The arguments: the base of the
// program's temporary folder, then the answers to its boxes.
inline int RunWithUnsavedWork(const QStringList& arguments, int (*run)())
{
    qputenv("Temp", QFile::encodeName(arguments.value(0)));
    dialogs::setHost(std::make_unique<TellingDialogs>(BoxAnswers(arguments.mid(1))));
    UnsavedWorkWindow window;
    return RunWithModalWindow(window, run);
}

// The child of a program with unsaved work that prints. The arguments: the
// base of the program's temporary folder, the printer, what the print holds
// while the system asks the program to end (TheServiceQuestion or
// TheFirstBox), then the answers to its boxes. A printout to the PDF file
// printer goes to PrintoutIn the temporary base.
inline int RunPrintingWithUnsavedWork(const QStringList& arguments, int (*run)())
{
    const QString tempFolder = arguments.value(0);
    const QString printer = arguments.value(1);
    const QString held = arguments.value(2);
    qputenv("Temp", QFile::encodeName(tempFolder));
    dialogs::setHost(std::make_unique<TellingDialogs>(BoxAnswers(arguments.mid(3)),
                                                      std::deque<QString>{PrintoutIn(tempFolder)},
                                                      held == TheFirstBox ? 1 : 0));
    PrintingWindow window;
    return RunWithModalWindow(window, run, [&] { window.print(printer, held == TheServiceQuestion); });
}

// The roles of the program that `run` runs whole.
template <int (*run)()>
int RunWithUnsavedWorkOf(const QStringList& arguments)
{
    return RunWithUnsavedWork(arguments, run);
}
template <int (*run)()>
int RunPrintingWithUnsavedWorkOf(const QStringList& arguments)
{
    return RunPrintingWithUnsavedWork(arguments, run);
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

// The test: the system asks the program to end while its print waits in a
// loop of its own: for the print service's answer (which never comes), at
// the page-count question, at a failure box. The request is kept: the print
// goes on to its own end, then the program asks about the unsaved work, and
// ends on Yes; so for SIGTERM and SIGHUP alike, and for two at once.
inline void ExpectEndAskedDuringAPrintComesAfterIt(const QString& role, const QString& tempFolder)
{
    TestPrintService service;
    if (service.failure().isEmpty()) {
        service.addQueue(QStringLiteral("Office"));
        service.addQueue(QStringLiteral("Closed"));
        service.refuseJobs(QStringLiteral("Closed"));
    }
    struct Case {
        const char* name;
        QString printer;
        QString held;
        QStringList answers;  // to the print's box, then to the unsaved question
        std::vector<int> signalsSent;
    };
    const QString pdf = print::pdfPrinterName();
    const Case cases[] = {
        {"a service that does not answer", QStringLiteral("Office"), TheServiceQuestion,
         {QStringLiteral("Ok"), QStringLiteral("Yes")}, {SIGTERM, SIGHUP}},
        {"the page-count question", pdf, TheFirstBox, {QStringLiteral("Yes"), QStringLiteral("Yes")}, {SIGHUP}},
        {"a refusal's box", QStringLiteral("Closed"), TheFirstBox, {QStringLiteral("Ok"), QStringLiteral("Yes")},
         {SIGTERM}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.printer != pdf && !service.failure().isEmpty()) {
            std::cout << "No print service of the test's own: " << service.failure().toStdString() << "\n";
            continue;
        }
        QFile::remove(PrintoutIn(tempFolder));
        ChildProgram child(role, QStringList{tempFolder, c.printer, c.held} + c.answers);
        ASSERT_EQ(child.readLine(), QStringLiteral("ready"));
        ASSERT_EQ(child.readLine(), QStringLiteral("held: Print"));
        if (c.held == TheServiceQuestion)
            service.stop();
        child.goOn();
        const QString held = child.readLine();
        if (c.held == TheServiceQuestion) {
            ASSERT_EQ(held, QStringLiteral("held: ") + TheServiceQuestion);
        } else {
            ASSERT_TRUE(held.startsWith(QStringLiteral("held: "))) << held.toStdString();
        }
        for (const int signal : c.signalsSent)
            child.sendSignal(signal);
        child.goOn();
        QStringList told;
        for (QString line = child.readLine(); !line.isEmpty(); line = child.readLine())
            told.append(line);
        service.cont();

        // The print's last box, then the end's one question.
        ASSERT_EQ(told.size(), 3) << told.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(told[0].startsWith(QStringLiteral("box: "))) << told[0].toStdString();
        if (c.held == TheFirstBox) {
            EXPECT_EQ(told[0], QStringLiteral("box: ") + held.mid(6));
        }
        EXPECT_EQ(told[1], UnsavedQuestion);
        EXPECT_EQ(told[2], QStringLiteral("ended 0"));
        const ChildProgram::End end = child.waitForEnd();
        EXPECT_FALSE(end.bySignal) << "ended by signal " << end.code;
        EXPECT_EQ(end.code, 0);
        EXPECT_EQ(QFile::exists(PrintoutIn(tempFolder)), c.printer == pdf) << "the print ends as it would have";
    }
}

}  // namespace system_end
