#include "common/EndRequest.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

// A second request delivered while the first one's question waits in its
// own event loop (as a second kill or log-out comes) is the same request:
// the question is not asked over itself. Once answered, the next request
// asks again.
TEST(EndRequestTest, ARequestWhileTheQuestionWaitsIsTheSameRequest)
{
    int questions = 0;
    bool requestedAgain = false;
    std::optional<bool> whileAsked;
    bool userEnds = false;
    EndRequest* request = nullptr;
    EndRequest end([&] {
        ++questions;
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
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(whileAsked, std::optional<bool>(false));

    userEnds = true;
    EXPECT_TRUE(end.ask());
    EXPECT_EQ(questions, 2);
}

}  // namespace
