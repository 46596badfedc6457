/*
 * Runs the demo school end to end as its admin account. Set-up signs in, reads the admin's own
 * post level, surname and ID number, and collects every register row listed under the same name,
 * so the test can tell the admin's record apart from its namesake. The test then opens the admin's
 * descriptor choice, turns one item off and saves. Next it opens the work plan, types a target and
 * a timeframe, saves, prints to PDF and exports a workbook that is read back with xlrd. Each save
 * answers Yes to the question and Ok to the confirmation.
 */
#include "appraisal/DemoSchool.h"
#include "appraisal/paging/PagedStandardWindow.h"
#include "common/ConnectionScope.h"
#include "common/SessionState.h"
#include "platform/db/Connection.h"
#include "platform/grid/GridSheet.h"
#include "support/PrintToPdf.h"
#include "support/TestEnvironment.h"
#include "support/XlrdReadBack.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;
namespace Answer = dialogs::Answer;

namespace {

// The demo school as the README's run command makes it, and the README's
// account whose own record is an educator of post level 3.
class DemoWorkplanTest : public DemoSchoolTest {
protected:
    void SetUp() override
    {
        DemoSchoolTest::SetUp();
        // This is the educator key of the signed-in account; the query below and both windows
        // opened later use it.
        m_educator = SignInDemoAccount(u"admin"_s);
        const ConnectionScope scope;
        const db::Recordset admin = scope.connection().query(
            u"SELECT PostLevel, SName, IDNumber FROM Educators WHERE EdID = ?"_s, {m_educator});
        m_postLevel = admin.text(u"PostLevel"_s);
        m_name = admin.text(u"SName"_s);
        m_idNumber = admin.text(u"IDNumber"_s);
        // Each register row with the admin's listed name is kept as its post level followed by its
        // ID number, so the test can sort the rows and compare them with the admin's own record.
        for (const EducatorListRow& row :
             RegisterQueries(scope.connection()).educatorList(ListScope::Everyone, m_educator, CurrentDataYear()))
            if (row.name == u"Maluleke T"_s)
                m_namesakes << row.postLevel + u" "_s + row.idNumber;
    }
    // The register's checks for the admin's own record, then its window.
    appraisal::PagedStandardWindow* openOwn(EducatorWindow window)
    {
        return openThroughRegister<appraisal::PagedStandardWindow>(window, m_educator, m_name);
    }
    void save(appraisal::PagedStandardWindow& window)
    {
        // Yes answers the save question and Ok dismisses the confirmation. The boxes are cleared
        // afterwards so later checks see only their own prompts.
        dialogs().queueAnswer(Answer::Yes);
        dialogs().queueAnswer(Answer::Ok);
        window.cmdSave->click();
        EXPECT_EQ(dialogs().prompts().back(), u"Your Information has been Saved."_s);
        dialogs().clear();
    }

    qint64 m_educator = 0;
    QString m_postLevel;
    QString m_name;
    QString m_idNumber;
    QStringList m_namesakes;  // the register's "Maluleke T" rows: post level and ID number
};

TEST_F(DemoWorkplanTest, TheAdminChoosesItsDescriptorsThenPlansSavesPrintsAndExports)
{
    // The admin's own record as the README tells it apart from its namesake.
    EXPECT_EQ(m_postLevel, u"03"_s);
    EXPECT_EQ(m_name, u"Maluleke"_s);
    EXPECT_EQ(m_idNumber, u"8304222258087"_s);
    m_namesakes.sort();
    // After sorting, the namesake at post level 01 comes first and the admin's own row second.
    ASSERT_EQ(m_namesakes.size(), 2) << m_namesakes.join(u", "_s).toStdString();
    EXPECT_TRUE(m_namesakes[0].startsWith(u"01 "_s)) << m_namesakes[0].toStdString();
    EXPECT_EQ(m_namesakes[1], u"03 8304222258087"_s);

    appraisal::PagedStandardWindow* choice = openOwn(EducatorWindow::Descriptors);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->txtStandardMax->text(), u"7"_s);
    // The status of the item on row 10 is set to No, so the saved choice differs from the all-Yes
    // default.
    choice->gridPL->SetCellText(6, 10, u"No"_s);
    save(*choice);
    EXPECT_EQ(choice->gridPL->GetCellText(6, 10), u"No"_s);
    choice->cmdDone->click();

    appraisal::PagedStandardWindow* plan = openOwn(EducatorWindow::Workplan);
    ASSERT_NE(plan, nullptr);
    grid::GridSheet& grid = *plan->gridPL;
    ASSERT_GT(grid.RowCount(), 10);
    // Standard 1 plans the chosen items of its heading (2), not the
    // classroom-teaching items of heading (1).
    QStringList headings;
    // Column 1 rows that start with "(" hold heading text. Duplicates are removed because each row
    // of a heading's block repeats the heading.
    for (int row = 1; row <= grid.RowCount(); ++row)
        if (grid.GetCellText(1, row).startsWith(u"("_s))
            headings << grid.GetCellText(1, row);
    headings.removeDuplicates();
    EXPECT_EQ(headings, QStringList{u"(2) Support for the learning school"_s});
    grid.SetCellText(7, 9, u"Every learner reads a book a week"_s);
    grid.SetCellText(8, 9, u"Term 2"_s);
    save(*plan);
    EXPECT_EQ(grid.GetCellText(7, 9), u"Every learner reads a book a week"_s);

    // The printout is simplified so that layout blanks and line breaks do not split the phrases
    // searched for.
    const QString printed = PrintToPdf(dialogs(), *plan->cmdPrint, tempPath(u"plan.pdf"_s)).simplified();
    EXPECT_TRUE(printed.contains(u"Term 2"_s)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(m_name)) << printed.toStdString();

    const QString xls = tempPath(u"plan.xls"_s);
    dialogs().queueFile(xls);
    plan->cmdExport->click();
    ReadBook book;
    readWithXlrd(xls, &book);
    EXPECT_EQ(book.sheetNames, QStringList{u"WorkPlan"_s});
    EXPECT_NE(findCell(book, u"Every learner reads a book a week"_s), nullptr);
}

}  // namespace
