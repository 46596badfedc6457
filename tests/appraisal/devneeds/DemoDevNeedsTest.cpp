/*
 * Runs the development needs window of the demo school from start to finish, signed in as the demo
 * appraiser. SetUp finds the educator that the demo's educator account links to. openNeeds reaches
 * that educator's window through the register, so each test starts from the same educator. One
 * test types a recommendation, saves it through both of Save's dialogs, and reopens the window to
 * find the need kept. The other test builds the window directly and checks the summary's counts
 * and sums against the year's stored appraiser scores.
 */
#include "appraisal/DemoSchool.h"
#include "appraisal/devneeds/NeedSheet.h"
#include "appraisal/devneeds/frmTelvo_IdentifiedDevNeeds.h"
#include "common/ButtonMark.h"
#include "common/ConnectionScope.h"
#include "common/SessionState.h"
#include "platform/db/Connection.h"
#include "platform/grid/GridSheet.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace devneeds;
namespace Answer = dialogs::Answer;

namespace {

// The demo school as the README's run command makes it, and the appraiser
// of the README opening the development needs of the educator it appraises:
// the educator of the "educator" account, which has the appraiser's scores
// of the year.
class DemoDevNeedsTest : public DemoSchoolTest {
protected:
    void SetUp() override
    {
        DemoSchoolTest::SetUp();
        // The sign-in comes first, so every window opened later runs as the appraiser. The query
        // maps the educator account to its educator through GlobalSec's LinkID, and keeps EdID and
        // SName for openNeeds to hand to the register.
        SignInDemoAccount(u"appraiser"_s);
        const ConnectionScope scope;
        const db::Recordset educator = scope.connection().query(
            u"SELECT e.EdID, e.SName FROM GlobalSec AS g JOIN Educators AS e ON e.EdID = g.LinkID "
            u"WHERE g.UserName = 'educator'"_s);
        m_educator = educator.field(u"EdID"_s).toLongLong();
        m_name = educator.text(u"SName"_s);
    }

    frmTelvo_IdentifiedDevNeeds* openNeeds()
    {
        // Returns null when the register gives no window, and callers assert on that. Otherwise
        // the window is activated and waited on, because the typing below goes to
        // QApplication::focusWidget and would miss a window that is not active yet.
        auto* window =
            openThroughRegister<frmTelvo_IdentifiedDevNeeds>(EducatorWindow::DevelopmentNeeds, m_educator, m_name);
        if (window == nullptr)
            return nullptr;
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([window] { return window->isActiveWindow(); }));
        return window;
    }

    qint64 m_educator = 0;
    QString m_name;
};

}  // namespace

TEST_F(DemoDevNeedsTest, TheAppraiserTypesANeedSavesItAndFindsItAgain)
{
    frmTelvo_IdentifiedDevNeeds* window = openNeeds();
    ASSERT_NE(window, nullptr);
    // The per-item sheet's blocks are the needs proposed from the educator's scores, and each must
    // be New before any save.
    const std::vector<NeedBlock> proposed = SheetNeedBlocks(*window->gridPS, PerItemSheet());
    ASSERT_FALSE(proposed.empty()) << "the demo educator's low scores propose needs";
    for (const NeedBlock& block : proposed)
        EXPECT_EQ(block.state, NeedState::New);
    ASSERT_FALSE(SheetNeedBlocks(*window->gridSubjects, PerSubjectSheet()).empty());
    EXPECT_FALSE(IsButtonMarked(window->cmdSave));

    // Typed key by key into the first need's recommendation, and left with Tab.
    grid::GridSheet& grid = *window->gridPS;
    // The keys go to whatever has focus, so the sheet's view is focused on cell 2,7, the first
    // need's recommendation field, before the text is typed.
    grid.SetActiveCell(2, 7);
    grid.view()->setFocus();
    for (const QChar ch : u"Workshop"_s)
        QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    // Tab ends the edit, which commits the typed text into the cell and marks Save.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(grid.GetCellText(2, 7), u"Workshop"_s);
    EXPECT_TRUE(IsButtonMarked(window->cmdSave));

    // Two answers are queued for Save: Yes to its question and Ok to its closing message.
    dialogs().queueAnswer(Answer::Yes);
    dialogs().queueAnswer(Answer::Ok);
    window->cmdSave->click();
    EXPECT_EQ(dialogs().prompts().back(), u"Your Information has been Saved."_s);
    // Done closes this window, so the next openNeeds builds the window again and shows what was
    // stored.
    window->cmdDone->click();

    frmTelvo_IdentifiedDevNeeds* again = openNeeds();
    ASSERT_NE(again, nullptr);
    const std::vector<NeedBlock> shown = SheetNeedBlocks(*again->gridPS, PerItemSheet());
    // The same number of blocks comes back. The first is now Existing and holds the typed text,
    // and its marker cell is empty.
    ASSERT_EQ(shown.size(), proposed.size());
    EXPECT_EQ(shown[0].state, NeedState::Existing);
    EXPECT_EQ(shown[0].texts.value(0), u"Workshop"_s);
    EXPECT_EQ(again->gridPS->GetCellText(1, 6), QString()) << "kept needs carry no marker";
}

TEST_F(DemoDevNeedsTest, TheDemoEducatorsWindowShowsTheYearsScoresUnderTheirStandards)
{
    // Built without the register and shown directly; no prompt may appear while it loads.
    const std::unique_ptr<QDialog> made = makeEducatorWindow(EducatorWindow::DevelopmentNeeds, m_educator);
    auto* window = dynamic_cast<frmTelvo_IdentifiedDevNeeds*>(made.get());
    ASSERT_NE(window, nullptr);
    window->show();
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{});

    // Only the summary of the educator's post level is visible, and the loop keeps whichever of
    // the three that is.
    const grid::GridSheet* summary = nullptr;
    for (const grid::GridSheet* each : {window->gridEducatorAndScoresPL1, window->gridEducatorAndScoresPL2,
                                        window->gridEducatorAndScoresPL345})
        if (each->isVisible())
            summary = each;
    ASSERT_NE(summary, nullptr);
    // Every item of the post level is scored: each group's total is the sum
    // of its scores, and none is empty.
    int scored = 0;
    double total = 0;
    double totals = 0;
    // From column 2 on, each number read in row 7 counts as one scored item and adds to total, and
    // each number in row 8 adds to totals. Cells that give no number add nothing.
    for (int col = 2; col <= summary->ColCount(); ++col) {
        double value = 0;
        if (summary->GetCellNumber(col, 7, value)) {
            ++scored;
            total += value;
        }
        if (summary->GetCellNumber(col, 8, value))
            totals += value;
    }
    // The stored side is the count and sum of this year's positive AnnualAppraiser scores for the
    // educator. The shown count and sum must match them, and the row 8 totals must add up to the
    // same sum.
    const db::Recordset stored =
        ConnectionScope().connection().query(u"SELECT COUNT(*), SUM(AnnualAppraiser) FROM Telvo_Educator_Appraisal "
                                             u"WHERE DataYear = ? AND EdID = ? AND AnnualAppraiser > 0"_s,
                                             {gCurrentYear.toLongLong(), m_educator});
    EXPECT_EQ(scored, stored.field(0).toLongLong());
    EXPECT_EQ(total, stored.field(1).toDouble());
    EXPECT_EQ(totals, total);
}
