/*
 * Opens each post level's score sheet in the demo school as the admin, going through the register.
 * It checks which grid is used and the total of final scores, then prints the sheet to a PDF.
 * appraised() reads the expected educator and total from the same database the sheet reads. The
 * expectations therefore follow the demo data instead of fixed numbers.
 */
#include "appraisal/DemoSchool.h"
#include "appraisal/scoresheets/frmTelvo_ScoreSheets.h"
#include "common/ConnectionScope.h"
#include "common/SessionState.h"
#include "platform/db/Connection.h"
#include "platform/grid/GridSheet.h"
#include "support/PrintToPdf.h"
#include "support/TestEnvironment.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The demo school as the README's run command makes it, seen by its admin,
// who sees every current educator.
class DemoScoreSheetTest : public DemoSchoolTest {
protected:
    void SetUp() override
    {
        DemoSchoolTest::SetUp();
        // This runs after the base SetUp, so the demo school exists before the admin signs in.
        SignInDemoAccount(u"admin"_s);
    }

    // A current educator of the post level with final scores this year, its
    // name and the sum of its final scores.
    struct Appraised {
        qint64 edId = 0;
        QString name;
        qint64 total = 0;
    };
    Appraised appraised(const QString& postLevel)
    {
        // Only current educators with final scores this year are joined. Ordering by EdID picks
        // the lowest such educator.
        const db::Recordset rs = ConnectionScope().connection().query(
            u"SELECT e.EdID, e.SName, SUM(f.FinalScore) AS Total FROM Educators e "
                       u"INNER JOIN Telvo_Educator_FinalScore f ON f.EdID = e.EdID AND f.DataYear = ? "
                       u"WHERE e.Status = 'C' AND e.PostLevel = ? GROUP BY e.EdID, e.SName ORDER BY e.EdID"_s,
                       {gCurrentYear.toLongLong(), postLevel});
        Appraised found;
        // When no educator matches, edId stays 0, and the test's ASSERT_NE stops it.
        if (!rs.eof())
            found = {rs.field(0).toLongLong(), rs.text(u"SName"_s), rs.field(2).toLongLong()};
        return found;
    }
};

TEST_F(DemoScoreSheetTest, EverySheetOpensForAnAppraisedEducatorAndPrints)
{
    const std::vector<std::pair<QString, QString>> levels{
        {u"01"_s, u"gridScoreSheetPL1"_s}, {u"02"_s, u"gridScoreSheetPL2"_s},
        {u"03"_s, u"gridScoreSheetPL3"_s}, {u"04"_s, u"gridScoreSheetPL4"_s}};
    for (const auto& [postLevel, gridName] : levels) {
        SCOPED_TRACE(postLevel.toStdString());
        const Appraised educator = appraised(postLevel);
        ASSERT_NE(educator.edId, 0);
        auto* window = openThroughRegister<scoresheets::frmTelvo_ScoreSheets>(EducatorWindow::ScoreSheets,
                                                                              educator.edId, educator.name);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->gridScoreSheet->objectName(), gridName);
        // The printed total has two decimals, so a total of 57 is sought as "57.00".
        const QString total = QString::number(educator.total) + u".00"_s;
        // Sheet 4 keeps its total in another row, allTotalRow; the other sheets use totalRow.
        // Column 4 of that row holds the sum.
        const int totalRow = window->sheet().sheet == 4 ? window->sheet().allTotalRow() : window->sheet().totalRow();
        EXPECT_EQ(window->gridScoreSheet->GetCellText(4, totalRow).toDouble(), educator.total);

        // Each level prints to its own file, named after the post level.
        const QString printed = PrintToPdf(dialogs(), *window->cmdPrint, tempPath(u"sheet%1.pdf"_s.arg(postLevel)));
        for (const QString& expected :
             {u"Telvo Instrument - Score Sheet for Individual Educator"_s, educator.name, total, u"PRINCIPAL:"_s})
            EXPECT_TRUE(printed.contains(expected)) << expected.toStdString() << "\n" << printed.toStdString();
    }
}

}  // namespace
