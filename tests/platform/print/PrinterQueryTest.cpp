#include "platform/print/PrinterList.h"
#include "platform/print/PrinterQuery.h"
#include "support/TestPrintService.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <iostream>

using namespace Qt::StringLiterals;

namespace {

const char* const Scenario = "HOLLIN_PRINTER_QUESTION_SCENARIO";
const char* const AnswerMark = "HOLLIN_PRINTER_ANSWER_MARK";

// Let go by the program's end, in the child: never freed, since a question
// that never answers still waits on it while the program unloads.
std::atomic<bool>* const endBegun = new std::atomic<bool>(false);

void letTheQuestionAnswer()
{
    endBegun->store(true);
    endBegun->notify_all();
}

// The child: a printer question is under way when the program ends. It asks
// a service that answers as soon as the end begins, one that never answers,
// or the real service as CUPS_SERVER names it.
void endWhileAQuestionIsUnderWay(const QString& scenario)
{
    const QString mark = qEnvironmentVariable(AnswerMark);
    if (scenario != u"service"_s) {
        print::setPrinterQuestion([mark] {
            endBegun->wait(false);
            QFile answered(mark);
            answered.open(QIODevice::WriteOnly);
            return print::SystemPrinters{};
        });
    }
    new print::PrinterQuery(qApp);
    // Run before the end's own wait, which was set up by the question.
    if (scenario == u"answers"_s)
        qAddPostRoutine(letTheQuestionAnswer);
}

// A question to the printing service may still be under way when the user
// ends the program. A quick answer is waited for, so that nothing the
// question uses is unloaded under it; a service that does not answer keeps
// the program alive no more than a moment. The test runs a second copy of
// this program, which ends while its question is under way.
TEST(PrinterQueryAtTheEnd, TheEndWaitsForAQuickAnswerAndForNoServiceThatIsSilent)
{
    if (qEnvironmentVariableIsSet(Scenario)) {
        endWhileAQuestionIsUnderWay(qEnvironmentVariable(Scenario));
        return;
    }
    TestPrintService service;
    if (service.failure().isEmpty())
        service.stop();
    struct Case {
        QString scenario;
        bool answered;  // the question got its answer before the end
    };
    for (const Case& c : {Case{u"answers"_s, true}, Case{u"never"_s, false}, Case{u"service"_s, false}}) {
        SCOPED_TRACE(c.scenario.toStdString());
        if (c.scenario == u"service"_s && !service.failure().isEmpty()) {
            std::cout << "No stopped print service: " << service.failure().toStdString() << "\n";
            continue;
        }
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString mark = folder.filePath(u"answered"_s);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(Scenario), c.scenario);
        environment.insert(QString::fromLatin1(AnswerMark), mark);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {u"--gtest_filter=PrinterQueryAtTheEnd.TheEndWaitsForAQuickAnswerAndForNoServiceThatIsSilent"_s});
        ASSERT_TRUE(child.waitForFinished(60000)) << "the program did not end while its printer question was under way";
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
        EXPECT_EQ(QFile::exists(mark), c.answered);
    }
}

}  // namespace
