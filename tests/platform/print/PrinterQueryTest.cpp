#include "platform/print/PrinterList.h"
#include "platform/print/PrinterQuery.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

const char* const AnswerMark = "HOLLIN_PRINTER_ANSWER_MARK";

// A question to the printing service may still be under way when the user
// ends the program; the program must not unload what the question uses
// before it has its answer. The test runs a second copy of this program,
// which ends while its question is under way, and sees that the question
// got its answer.
TEST(PrinterQueryAtTheEnd, AQuestionUnderWayIsWaitedFor)
{
    if (qEnvironmentVariableIsSet(AnswerMark)) {
        const QString mark = qEnvironmentVariable(AnswerMark);
        // A slow printing service: it answers a moment after the program ended.
        print::setPrinterQuestion([mark] {
            QThread::msleep(300);
            QFile answered(mark);
            answered.open(QIODevice::WriteOnly);
            return print::SystemPrinters{};
        });
        new print::PrinterQuery(qApp);
        return;
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString mark = folder.filePath(QStringLiteral("answered"));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(AnswerMark), mark);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=PrinterQueryAtTheEnd.AQuestionUnderWayIsWaitedFor")});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    EXPECT_TRUE(QFile::exists(mark)) << "the program ended before its printer question was answered";
}

}  // namespace
