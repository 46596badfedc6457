#include "appraisal/DemoSchool.h"
#include "appraisal/devneeds/DevNeedsWindows.h"
#include "appraisal/devneeds/frmTelvo_IdentifiedDevNeeds.h"
#include "appraisal/register/EducatorWindows.h"
#include "common/ModDatabaseConnection.h"
#include "platform/db/Connection.h"
#include "platform/grid/GridSheet.h"
#include "support/TestEnvironment.h"

#include <QDialog>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using devneeds::frmTelvo_IdentifiedDevNeeds;

namespace {

// The demo school as the README's run command makes it: the educator of the
// "educator" account has the appraiser's scores of the year.
class DemoDevNeedsTest : public HollinTest {
protected:
    void SetUp() override
    {
        HollinTest::SetUp();
        gSchoolDbPath = tempPath(u"DemoSchool.mdb"_s);
        BuildDemoSchool(gSchoolDbPath);
        registerDevNeedsWindows();
        m_educator = SignInDemoAccount(u"educator"_s);
    }
    void TearDown() override
    {
        registerEducatorWindow(EducatorWindow::DevelopmentNeeds, {});
        HollinTest::TearDown();
        CloseConnection();
        for (QString* identity : {&gSchoolDbPath, &gUserID, &gProfID, &gUserLinkID, &gCurrentYear})
            identity->clear();
    }

    qint64 m_educator = 0;
};

}  // namespace

TEST_F(DemoDevNeedsTest, TheDemoEducatorsWindowShowsTheYearsScoresUnderTheirStandards)
{
    const std::unique_ptr<QDialog> made = makeEducatorWindow(EducatorWindow::DevelopmentNeeds, m_educator, nullptr);
    auto* window = dynamic_cast<frmTelvo_IdentifiedDevNeeds*>(made.get());
    ASSERT_NE(window, nullptr);
    window->show();
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{});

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
    for (int col = 2; col <= summary->ColCount(); ++col) {
        double value = 0;
        if (summary->GetCellNumber(col, 7, value)) {
            ++scored;
            total += value;
        }
        if (summary->GetCellNumber(col, 8, value))
            totals += value;
    }
    OpenConnection();
    const db::Recordset stored = Db().query(u"SELECT COUNT(*), SUM(AnnualAppraiser) FROM Telvo_Educator_Appraisal "
                                            u"WHERE DataYear = ? AND EdID = ? AND AnnualAppraiser > 0"_s,
                                            {gCurrentYear.toLongLong(), m_educator});
    CloseConnection();
    EXPECT_EQ(scored, stored.field(0).toLongLong());
    EXPECT_EQ(total, stored.field(1).toDouble());
    EXPECT_EQ(totals, total);
}
