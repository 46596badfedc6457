#include "platform/print/PrinterList.h"
#include "platform/print/PrinterQuery.h"
#include "platform/print/QuestionThread.h"
#include "support/ChildProgram.h"
#include "support/TestPrintService.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <iostream>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// How long after the program's end begins the slow service answers: well
// inside the end's wait, and long after an end that does not wait is over.
constexpr std::chrono::milliseconds LateAnswer = print::EndWait / 5;

// The end's wait, and a few seconds for the rest of the program's end.
constexpr int EndBound = static_cast<int>((print::EndWait + std::chrono::seconds(3)).count());

const QString EndBegins = u"the end begins"_s;

// Let go by the program's end, in the child: never freed, since a question
// that never answers still waits on it while the program unloads.
std::atomic<bool>* const endBegun = new std::atomic<bool>(false);

void tellTheEndBegins() { TellParent(EndBegins); }

void letTheQuestionAnswer()
{
    tellTheEndBegins();
    endBegun->store(true);
    endBegun->notify_all();
}

// The child: a printer question is under way when the program ends. It asks
// a service that answers a moment after the end begins ("answers"), one that
// never answers ("never"), or the real service as CUPS_SERVER names it
// ("service"), and tells the parent when its end begins. The arguments: the
// scenario, then the file the question makes once it has its answer.
int endWhileAQuestionIsUnderWay(const QStringList& arguments)
{
    const QString scenario = arguments.value(0);
    const QString mark = arguments.value(1);
    if (scenario != u"service"_s) {
        print::setPrinterQuestion([mark] {
            endBegun->wait(false);
            // A slow service: what a wait that ends too early misses.
            std::this_thread::sleep_for(LateAnswer);
            QFile answered(mark);
            answered.open(QIODevice::WriteOnly);
            return print::SystemPrinters{};
        });
    }
    new print::PrinterQuery(qApp);
    // Run before the end's own wait, which was set up by the question.
    qAddPostRoutine(scenario == u"answers"_s ? letTheQuestionAnswer : tellTheEndBegins);
    return 0;
}

const TestRoleRegistration endingRole("ends while a printer question is under way", endWhileAQuestionIsUnderWay);

// A question to the printing service may still be under way when the user
// ends the program. A quick answer is waited for, so that nothing the
// question uses is unloaded under it; a service that does not answer keeps
// the program alive no more than a moment. The test runs a second copy of
// this program, which ends while its question is under way.
TEST(PrinterQueryAtTheEnd, TheEndWaitsForAQuickAnswerAndForNoServiceThatIsSilent)
{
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
        ChildProgram child(u"ends while a printer question is under way"_s, {c.scenario, mark});
        ASSERT_EQ(child.readLine(), EndBegins);
        ASSERT_TRUE(child.endsWithin(EndBound)) << "the program's end outlasted its wait for the printer question";
        const ChildProgram::End end = child.waitForEnd();
        EXPECT_FALSE(end.bySignal) << "ended by signal " << end.code;
        EXPECT_EQ(end.code, 0);
        EXPECT_EQ(QFile::exists(mark), c.answered);
    }
}

// A printing service that answers each question only when the test lets it,
// naming one printer after the number of the question ("Printer 2").
class ServiceAnsweringInTurn {
public:
    ServiceAnsweringInTurn() : m_state(std::make_shared<State>())
    {
        print::setPrinterQuestion([state = m_state] { return state->ask(); });
    }
    ~ServiceAnsweringInTurn()
    {
        print::setPrinterQuestion({});
        answerUpTo(std::numeric_limits<int>::max());
    }

    // Lets the questions up to that number answer.
    void answerUpTo(int question)
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->answerable = question;
        m_state->changed.notify_all();
    }
    int asked() const
    {
        const std::lock_guard lock(m_state->mutex);
        return m_state->asked;
    }
    int mostAtOnce() const
    {
        const std::lock_guard lock(m_state->mutex);
        return m_state->mostAtOnce;
    }

private:
    struct State {
        print::SystemPrinters ask()
        {
            std::unique_lock lock(mutex);
            const int question = ++asked;
            mostAtOnce = std::max(mostAtOnce, ++underWay);
            changed.wait(lock, [&] { return answerable >= question; });
            --underWay;
            return {{u"Printer %1"_s.arg(question)}, {}};
        }

        std::mutex mutex;
        std::condition_variable changed;
        int asked = 0;
        int answerable = 0;
        int underWay = 0;
        int mostAtOnce = 0;
    };
    std::shared_ptr<State> m_state;
};

// The list is asked for again while the service has not answered the first
// question: the first question's answer, from before, never comes after the
// newer one, nor in its place, and the service is never asked more than one
// question at a time, however often the list is asked for meanwhile.
TEST(PrinterQueryTest, AnOlderAnswerNeverFollowsANewerOneAndOneQuestionRunsAtATime)
{
    ServiceAnsweringInTurn service;
    std::vector<std::string> answers;  // the printers each answer names
    print::PrinterQuery query;
    QObject::connect(&query, &print::PrinterQuery::answered, [&answers](const print::SystemPrinters& printers) {
        answers.push_back(printers.names.join(u", "_s).toStdString());
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.asked() == 1; }));
    for (int i = 0; i < 3; ++i)
        query.askAgain();

    service.answerUpTo(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.asked() >= 2 || !answers.empty(); }));
    service.answerUpTo(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<std::string>{"Printer 2"});
    EXPECT_EQ(service.asked(), 2);
    EXPECT_EQ(service.mostAtOnce(), 1);
}

}  // namespace
