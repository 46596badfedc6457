#include "appraisal/register/ForgetRegisterWindows.h"
#include "appraisal/shell/TelvoMainStartup.h"
#include "common/frmSelectdatabase.h"
#include "support/StartupStateReset.h"
#include "support/TestEnvironment.h"

#include <QDialog>

#include <vector>

#include <gtest/gtest.h>

// Every per-educator window the register can open has its factory once
// TelvoMain's start-up has run.
class EducatorWindowsAtStartupTest : public HollinTest {
protected:
    // Other tests of the process may have registered windows of their own.
    void SetUp() override
    {
        HollinTest::SetUp();
        ForgetRegisterWindows();
    }
    void TearDown() override
    {
        ForgetRegisterWindows();
        ForgetProgramStartup();
        HollinTest::TearDown();
    }
};

TEST_F(EducatorWindowsAtStartupTest, EveryKindOfTheRegisterHasItsWindow)
{
    std::vector<EducatorWindow> kinds;
    for (int kind = 0; kind < EducatorWindowCount; ++kind)
        kinds.push_back(static_cast<EducatorWindow>(kind));
    for (EducatorWindow kind : kinds)
        EXPECT_EQ(makeEducatorWindow(kind, 1001), nullptr) << static_cast<int>(kind);
    const std::unique_ptr<frmSelectdatabase> startup = MakeTelvoStartupWindow();
    for (EducatorWindow kind : kinds)
        EXPECT_NE(makeEducatorWindow(kind, 1001), nullptr) << static_cast<int>(kind);
}
