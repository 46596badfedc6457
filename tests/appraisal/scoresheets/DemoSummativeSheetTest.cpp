/*
 * Checks, against the demo school's own data, that the summative score sheet the admin opens lists
 * one row per appraised educator and prints them. SetUp registers the sheet window before the
 * admin signs in. The test counts the expected educators with its own query before the sheet is
 * shown. It then finds the visible sheet among the top-level widgets, compares its span of
 * educator rows with that count, and prints it to PDF. Finally it looks in the printed text for
 * the title, the school, the first educator and the totals label.
 */
#include "appraisal/DemoSchool.h"
#include "appraisal/register/EducatorWindowTestSchool.h"
#include "appraisal/scoresheets/frmTelvo_SummativeScoreSheet.h"
#include "common/ConnectionScope.h"
#include "common/SessionState.h"
#include "platform/grid/GridSheet.h"

#include <QApplication>
#include <QPushButton>

using namespace Qt::StringLiterals;
using scoresheets::frmTelvo_SummativeScoreSheet;

namespace {

// The demo school as the README's run command makes it, its summative sheet
// opened by the admin, who sees every current educator.
class DemoSummativeSheetTest : public DemoSchoolTest {
protected:
    void SetUp() override
    {
        DemoSchoolTest::SetUp();
        registerSummativeScoreSheetWindow();
        SignInDemoAccount(u"admin"_s);
    }
    void TearDown() override
    {
        // Every sheet window still open is deleted before the base TearDown runs, so none is left
        // behind when the next test searches the top-level widgets.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<frmTelvo_SummativeScoreSheet*>(widget) != nullptr)
                delete widget;
        DemoSchoolTest::TearDown();
    }

    // The educators with final scores this year that the admin's list holds.
    int appraisedEducators()
    {
        // COUNT(DISTINCT) counts an educator with several final-score rows in the current year
        // only once. Only current ('C') educators of post levels 01 to 05 are counted.
        const db::Recordset rs = ConnectionScope().connection().query(
            u"SELECT COUNT(DISTINCT e.EdID) FROM Educators e INNER JOIN Telvo_Educator_FinalScore f "
            u"ON f.EdID = e.EdID AND f.DataYear = ? WHERE e.Status = 'C' AND e.PostLevel IN ('01', '02', '03', '04', '05')"_s,
            {gCurrentYear.toLongLong()});
        return rs.field(0).toInt();
    }
};

TEST_F(DemoSummativeSheetTest, OpensWithTheAppraisedEducatorsAndPrints)
{
    const int appraised = appraisedEducators();
    // With a count of zero, an empty sheet would pass the row comparison, so the demo data must
    // hold at least one appraised educator.
    ASSERT_GT(appraised, 0);
    showSummativeScoreSheet();
    frmTelvo_SummativeScoreSheet* sheet = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<frmTelvo_SummativeScoreSheet*>(widget); shown && shown->isVisible())
            sheet = shown;
    ASSERT_NE(sheet, nullptr);
    // The educator rows run from FirstEducatorRow up to the totals row, which is not counted. That
    // gives one row per appraised educator.
    EXPECT_EQ(sheet->totalsRow() - frmTelvo_SummativeScoreSheet::FirstEducatorRow, appraised);
    const QString name = sheet->gridSchoolSummary->GetCellText(3, frmTelvo_SummativeScoreSheet::FirstEducatorRow);
    // Row 1, column 3 holds the school's name. It must not be empty, because it is searched for in
    // the printed text.
    const QString school = sheet->gridSchoolSummary->GetCellText(3, 1);
    EXPECT_FALSE(school.isEmpty());
    // Opening the sheet must not raise any message box.
    EXPECT_TRUE(dialogs().boxes().empty());

    const QString printed = PrintToPdf(dialogs(), *sheet->cmdPrint, tempPath(u"summative.pdf"_s));
    for (const QString& expected : {u"Telvo Instrument - School Summative Score Sheet"_s, school, name,
                                    u"TOTAL (For Balance purposes):"_s})
        EXPECT_TRUE(printed.contains(expected)) << expected.toStdString() << "\n" << printed.toStdString();
}

}  // namespace
