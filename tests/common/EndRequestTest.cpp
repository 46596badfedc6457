#include "common/EndRequest.h"

#include "platform/dialogs/StepUnderWay.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

// A second request delivered while the first one's question waits in its
// own event loop (as a second kill or log-out comes) is the same request:
// the question is not asked over itself, nor once more after it, though the
// question is a box and so a step under way. Once answered, the next
// request asks again.
TEST(EndRequestTest, ARequestWhileTheQuestionWaitsIsTheSameRequest)
{
    int questions = 0;
    bool requestedAgain = false;
    std::optional<bool> whileAsked;
    bool userEnds = false;
    EndRequest* request = nullptr;
    EndRequest end([&] {
        ++questions;
        const dialogs::StepUnderWay box;
        QEventLoop question;
        QTimer::singleShot(0, &question, [&] {
            if (!std::exchange(requestedAgain, true))
                whileAsked = request->ask();
            question.quit();
        });
        question.exec();
        return userEnds;
    });
    request = &end;

    EXPECT_FALSE(end.ask());  // the user keeps the work
    QCoreApplication::processEvents();
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(whileAsked, std::optional<bool>(false));

    userEnds = true;
    EXPECT_TRUE(end.ask());
    EXPECT_EQ(questions, 2);
}

// A request while a step is under way (a print, a box within it) is kept,
// once however many come, and asked from the event loop once the outermost
// step has returned, never under a step; the system hears meanwhile that the
// program does not end (a log-out is cancelled). A step begun before the
// kept request is taken up keeps it again.
TEST(EndRequestTest, ARequestDuringAStepIsAskedOnceTheOutermostStepHasReturned)
{
    int questions = 0;
    bool askedUnderAStep = false;
    EndRequest end([&] {
        ++questions;
        askedUnderAStep = askedUnderAStep || dialogs::StepUnderWay::any();
        return true;
    });
    {
        const dialogs::StepUnderWay print;
        {
            const dialogs::StepUnderWay box;
            EXPECT_FALSE(end.ask());
            EXPECT_FALSE(end.ask());
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(questions, 0) << "the print is still under way";
        EXPECT_FALSE(end.ask());
    }
    EXPECT_EQ(questions, 0) << "the print's callers are still on the stack";
    {
        const dialogs::StepUnderWay nextPrint;
        QCoreApplication::processEvents();
        EXPECT_EQ(questions, 0) << "a step under way again";
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return questions > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(questions, 1);
    EXPECT_FALSE(askedUnderAStep);
}

}  // namespace
