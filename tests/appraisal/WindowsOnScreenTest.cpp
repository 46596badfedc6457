#include "appraisal/devneeds/NeedsTestSchool.h"
#include "appraisal/paging/PagedStandardWindow.h"
#include "appraisal/register/EducatorWindows.h"
#include "appraisal/register/ForgetRegisterWindows.h"
#include "appraisal/register/frmTelvo_Educators.h"
#include "appraisal/scoresheets/frmTelvo_SummativeScoreSheet.h"
#include "appraisal/shell/TelvoMainStartup.h"
#include "appraisal/shell/frmLogin.h"
#include "appraisal/shell/frmdatabase.h"
#include "common/frmSelectdatabase.h"
#include "support/EnumeratorName.h"
#include "support/InsideTheScreen.h"
#include "support/StartupStateReset.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
namespace fx = schooldb::fixture;

namespace {

// Every window of TelvoMain opens inside the screen it is shown on: at its
// designed size where the screen holds it, otherwise at the screen's free
// size with every button on the screen and its sheets scrolled. The ctest
// run shows them on a 1024x768 screen too, under Xvfb and offscreen.
class WindowsOnScreenTest : public NeedsTestSchool {
protected:
    void SetUp() override
    {
        NeedsTestSchool::SetUp();
        registerEducatorWindows();
        registerSummativeScoreSheetWindow();
        qputenv("Temp", tempPath(QString()).toUtf8());
    }
    void TearDown() override
    {
        qunsetenv("Temp");
        ForgetProgramStartup();
        NeedsTestSchool::TearDown();
    }

    // The window that a command of the program shows, found among the
    // shown ones by its class.
    template <typename Window>
    static Window* shownWindow()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<Window*>(widget); window != nullptr && window->isVisible())
                return window;
        return nullptr;
    }

    OpeningSizes sizes;
};

}  // namespace

TEST_F(WindowsOnScreenTest, EveryPerEducatorWindowAtEachPostLevel)
{
    const int educators[] = {fx::SpecialEducator, fx::HodA, fx::DeputyA, fx::Principal, fx::PostLevel5};
    for (int edId : educators) {
        for (int standard = 1; standard <= 7; ++standard) {
            storeFinalScore(edId, standard, 20);
            if (edId != fx::SpecialEducator && edId != fx::HodA)
                chooseAll(edId, standard);
        }
    }
    // The educator's own self appraisal, with an appraiser to notify: the
    // widest command column.
    addAppraiser(fx::Profile6Educator, fx::HodA);
    signIn(fx::user::Profile6);
    std::unique_ptr<QDialog> own = makeEducatorWindow(EducatorWindow::SelfAppraisal, fx::Profile6Educator);
    own->show();
    ExpectOpenedInsideTheScreen(*own, sizes.of(*own));
    own.reset();

    signIn(fx::user::Principal);
    for (int kind = 0; kind < EducatorWindowCount; ++kind) {
        for (int edId : educators) {
            // The work plan has no post level 1; the register never opens it.
            if (static_cast<EducatorWindow>(kind) == EducatorWindow::Workplan && edId == fx::SpecialEducator)
                continue;
            SCOPED_TRACE(testing::Message() << "window " << EnumeratorName(static_cast<EducatorWindow>(kind))
                                            << ", educator " << edId);
            std::unique_ptr<QDialog> window = makeEducatorWindow(static_cast<EducatorWindow>(kind), edId);
            window->show();
            QCoreApplication::sendPostedEvents();
            ExpectOpenedInsideTheScreen(*window, sizes.of(*window));
        }
    }
    EXPECT_TRUE(dialogs().boxes().empty());
}

// The print dialog stands over the widest window, the work plan.
TEST_F(WindowsOnScreenTest, ThePrintDialogOverTheWorkPlan)
{
    signIn(fx::user::Principal);
    std::unique_ptr<QDialog> plan = makeEducatorWindow(EducatorWindow::Workplan, fx::HodA);
    plan->show();
    ExpectOpenedInsideTheScreen(*plan, sizes.of(*plan));
    ExpectModalOpensInsideTheScreen(*static_cast<appraisal::PagedStandardWindow&>(*plan).cmdPrint, sizes);
}

TEST_F(WindowsOnScreenTest, TheStartUpSignInRegisterSummativeAndTableSetUpWindows)
{
    const std::unique_ptr<frmSelectdatabase> startup = MakeTelvoStartupWindow();
    ASSERT_TRUE(startup->Form_Load());
    startup->show();
    ExpectOpenedInsideTheScreen(*startup, sizes.of(*startup));
    // The path box that comes with the choice keeps the window inside too.
    startup->optNetDB->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(startup->screen()->availableGeometry().contains(startup->frameGeometry()));
    ExpectModalOpensInsideTheScreen(*startup->cmdDisclaimer, sizes);

    frmLogin login(MainFormLaunchers{});
    login.setAttribute(Qt::WA_DeleteOnClose, false);
    login.show();
    ExpectOpenedInsideTheScreen(login, sizes.of(login));

    signIn(fx::user::Principal);
    ASSERT_TRUE(ShowEducatorRegister());
    frmTelvo_Educators* educators = shownWindow<frmTelvo_Educators>();
    ASSERT_NE(educators, nullptr);
    ExpectOpenedInsideTheScreen(*educators, sizes.of(*educators));

    showSummativeScoreSheet();
    auto* summative = shownWindow<scoresheets::frmTelvo_SummativeScoreSheet>();
    ASSERT_NE(summative, nullptr);
    ExpectOpenedInsideTheScreen(*summative, sizes.of(*summative));

    dialogs().queueAnswer(dialogs::Answer::Ok);
    const QPointer<frmdatabase> setUp = frmdatabase::Show();
    ASSERT_NE(setUp, nullptr);
    ExpectOpenedInsideTheScreen(*setUp, sizes.of(*setUp));
    dialogs().clear();
}
