#include "EveryEducatorWindowSchool.h"

#include "appraisal/register/frmTelvo_Educators.h"
#include "support/PrintToPdf.h"
#include "support/ShownWindows.h"

#include <QPushButton>

using namespace Qt::StringLiterals;
namespace fx = schooldb::fixture;

namespace {

// A target as long as users type them, longer than most cells show.
const QString LongText =
    u"Visit each class of the foundation phase twice each term with its head of department, look at the books "
    u"of the learners and the planning of the teacher, give written feedback within a week of each visit, agree "
    u"with each teacher on one thing to improve before the next visit, keep a record of what was agreed and "
    u"whether it was done, report to the management team at the end of every term on what improved and what "
    u"did not, and plan the support each teacher needs next term."_s;

// Every window of TelvoMain prints each line of its sheet's texts whole:
// each cell of its sheets that wraps its text is given a long one, and the
// print grows the cell's rows on paper until every line is drawn.
class WindowsPrintWholeTest : public EveryEducatorWindowSchool {
protected:
    QStringList printedCuts(QPushButton& print)
    {
        return PrintedLineCutsOfWindow(dialogs(), print, tempPath(u"window.pdf"_s), LongText);
    }
};

}  // namespace

TEST_F(WindowsPrintWholeTest, EveryPerEducatorWindowAtEachPostLevel)
{
    seedEducatorsYear();
    forEachPerEducatorWindow([&](QDialog& window) {
        auto* print = window.findChild<QPushButton*>(u"cmdPrint"_s);
        ASSERT_NE(print, nullptr);
        EXPECT_EQ(printedCuts(*print), QStringList());
    });
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_F(WindowsPrintWholeTest, TheRegisterAndTheSummativeScoreSheet)
{
    seedEducatorsYear();
    signIn(fx::user::Principal);
    ASSERT_TRUE(ShowEducatorRegister());
    auto* educators = ShownWindow<frmTelvo_Educators>();
    ASSERT_NE(educators, nullptr);
    EXPECT_EQ(printedCuts(*educators->cmdPrintEducatorList), QStringList());

    showSummativeScoreSheet();
    auto* summative = ShownWindow<scoresheets::frmTelvo_SummativeScoreSheet>();
    ASSERT_NE(summative, nullptr);
    EXPECT_EQ(printedCuts(*summative->cmdPrint), QStringList());
    EXPECT_TRUE(dialogs().boxes().empty());
}
