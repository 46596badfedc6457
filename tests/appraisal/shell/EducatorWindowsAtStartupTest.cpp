#include "appraisal/register/EducatorWindowKinds.h"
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
    const std::vector<EducatorWindow> kinds = EducatorWindowKinds();
    for (EducatorWindow kind : kinds)
        EXPECT_EQ(makeEducatorWindow(kind, 1001), nullptr) << EnumeratorName(kind);
    const std::unique_ptr<frmSelectdatabase> startup = MakeTelvoStartupWindow();
    for (EducatorWindow kind : kinds)
        EXPECT_NE(makeEducatorWindow(kind, 1001), nullptr)
            << EnumeratorName(kind) << " has no window after the start-up";
}
