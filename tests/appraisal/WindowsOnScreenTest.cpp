#include "EveryEducatorWindowSchool.h"

#include "appraisal/paging/PagedStandardWindow.h"
#include "appraisal/register/ForgetRegisterWindows.h"
#include "appraisal/register/frmTelvo_Educators.h"
#include "appraisal/shell/TelvoMainStartup.h"
#include "appraisal/shell/frmLogin.h"
#include "appraisal/shell/frmdatabase.h"
#include "common/frmSelectdatabase.h"
#include "platform/grid/GridSheet.h"
#include "support/InsideTheScreen.h"
#include "support/SheetReach.h"
#include "support/ShownWindows.h"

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
class WindowsOnScreenTest : public EveryEducatorWindowSchool {
protected:
    void SetUp() override
    {
        EveryEducatorWindowSchool::SetUp();
        qputenv("Temp", tempPath(QString()).toUtf8());
    }
    void TearDown() override
    {
        qunsetenv("Temp");
        EveryEducatorWindowSchool::TearDown();
    }

    OpeningSizes sizes;
};

}  // namespace

TEST_F(WindowsOnScreenTest, EveryPerEducatorWindowAtEachPostLevel)
{
    seedEducatorsYear();
    // The educator's own self appraisal, with an appraiser to notify: the
    // widest command column.
    addAppraiser(fx::Profile6Educator, fx::HodA);
    signIn(fx::user::Profile6);
    std::unique_ptr<QDialog> own = makeEducatorWindow(EducatorWindow::SelfAppraisal, fx::Profile6Educator);
    own->show();
    ExpectOpenedInsideTheScreen(*own, sizes.of(*own));
    own.reset();

    forEachPerEducatorWindow([&](QDialog& window) { ExpectOpenedInsideTheScreen(window, sizes.of(window)); });
    EXPECT_TRUE(dialogs().boxes().empty());
}

// Each window made as small as it lets the user make it: the user still
// sees, or scrolls to, every designed column of its sheets and the foot of
// their rows.
TEST_F(WindowsOnScreenTest, EveryPerEducatorWindowAtItsSmallest)
{
    for (int standard = 1; standard <= 7; ++standard) {
        storeFinalScore(fx::Principal, standard, 20);
        chooseAll(fx::Principal, standard);
    }
    signIn(fx::user::Principal);
    for (const EducatorWindow kind : EducatorWindowKinds()) {
        SCOPED_TRACE(testing::Message() << "window " << EnumeratorName(kind));
        std::unique_ptr<QDialog> window = showWindow(kind, fx::Principal);
        if (window == nullptr)
            continue;
        // Resized at once to the least size the window allows; its layout
        // follows in the posted events.
        window->resize(1, 1);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(ColumnsOutOfReach(*window), std::vector<QString>{});
        for (const grid::GridSheet* sheet : window->findChildren<grid::GridSheet*>()) {
            if (sheet->isVisible()) {
                EXPECT_TRUE(RowsInReach(*sheet)) << sheet->objectName().toStdString() << " cannot be scrolled down";
            }
        }
    }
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
    frmTelvo_Educators* educators = ShownWindow<frmTelvo_Educators>();
    ASSERT_NE(educators, nullptr);
    ExpectOpenedInsideTheScreen(*educators, sizes.of(*educators));

    showSummativeScoreSheet();
    auto* summative = ShownWindow<scoresheets::frmTelvo_SummativeScoreSheet>();
    ASSERT_NE(summative, nullptr);
    ExpectOpenedInsideTheScreen(*summative, sizes.of(*summative));

    dialogs().queueAnswer(dialogs::Answer::Ok);
    const QPointer<frmdatabase> setUp = frmdatabase::Show();
    ASSERT_NE(setUp, nullptr);
    ExpectOpenedInsideTheScreen(*setUp, sizes.of(*setUp));
    dialogs().clear();
}
