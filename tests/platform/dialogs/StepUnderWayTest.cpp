#include "platform/dialogs/DialogHost.h"
#include "platform/dialogs/StepUnderWay.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QObject>
#include <QTest>

#include <memory>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using StepUnderWayTest = HollinTest;

// Notes, while each dialog waits for its answer, whether a step is under way.
class StepNotingHost : public dialogs::DialogHost {
public:
    int messageBox(const dialogs::MessageBoxRequest&) override
    {
        underWay.push_back(dialogs::StepUnderWay::any());
        return dialogs::Answer::Ok;
    }
    QString fileDialog(const dialogs::FileDialogRequest&) override
    {
        underWay.push_back(dialogs::StepUnderWay::any());
        return {};
    }
    std::vector<bool> underWay;
};

TEST_F(StepUnderWayTest, EveryBoxAndFileDialogIsAStepWhileItWaits)
{
    auto noting = std::make_unique<StepNotingHost>();
    StepNotingHost& host = *noting;
    auto scripted = dialogs::setHost(std::move(noting));
    dialogs::host().messageBox(dialogs::MessageBoxRequest());
    dialogs::chooseFile(dialogs::FileDialogRequest());
    dialogs::host().fileDialog(dialogs::FileDialogRequest());
    const bool afterwards = dialogs::StepUnderWay::any();
    const std::vector<bool> underWay = host.underWay;
    dialogs::setHost(std::move(scripted));

    EXPECT_EQ(underWay, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(afterwards);
}

// What waits for the steps runs from the event loop after the outermost has
// returned, or at the loop's next turn when none is under way; it is dropped
// when its context has gone.
TEST_F(StepUnderWayTest, WhatWaitsRunsFromTheEventLoopOnceTheOutermostStepHasReturned)
{
    QObject context;
    std::vector<QString> ran;
    std::optional<QObject> gone;
    gone.emplace();
    {
        const dialogs::StepUnderWay print;
        {
            const dialogs::StepUnderWay box;
            dialogs::AfterSteps(&context, [&] { ran.push_back(u"kept in the box"_s); });
            dialogs::AfterSteps(&*gone, [&] { ran.push_back(u"its context gone"_s); });
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(ran.empty()) << "the print is still under way";
    }
    gone.reset();
    EXPECT_TRUE(ran.empty()) << "the print's callers are still on the stack";
    dialogs::AfterSteps(&context, [&] { ran.push_back(u"no step under way"_s); });
    EXPECT_EQ(ran.size(), 0u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran.size() >= 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, (std::vector<QString>{u"kept in the box"_s, u"no step under way"_s}));
}

}  // namespace
