#include "appraisal/DemoSchool.h"
#include "appraisal/paging/PagedStandardWindow.h"
#include "appraisal/register/RegisterCommands.h"
#include "appraisal/register/RegisterQueries.h"
#include "appraisal/workplan/WorkplanWindows.h"
#include "common/ModDatabaseConnection.h"
#include "common/frm2012PrintGrids.h"
#include "platform/db/Connection.h"
#include "platform/grid/GridSheet.h"
#include "platform/print/PrinterList.h"
#include "support/PdfReadBack.h"
#include "support/TestEnvironment.h"
#include "support/XlrdReadBack.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;
namespace Answer = dialogs::Answer;

namespace {

// The demo school as the README's run command makes it, and the README's
// account whose own record is an educator of post level 3.
class DemoWorkplanTest : public HollinTest {
protected:
    void SetUp() override
    {
        HollinTest::SetUp();
        gSchoolDbPath = tempPath(u"DemoSchool.mdb"_s);
        BuildDemoSchool(gSchoolDbPath);
        registerWorkplanWindows();
        OpenConnection();
        const db::Recordset admin =
            Db().query(u"SELECT g.UserID, g.ProfID, g.LinkID, e.PostLevel, e.SName FROM GlobalSec AS g "
                       u"INNER JOIN Educators AS e ON e.EdID = g.LinkID WHERE g.UserName = 'admin'"_s);
        gUserID = admin.text(u"UserID"_s);
        gProfID = admin.text(u"ProfID"_s);
        gUserLinkID = admin.text(u"LinkID"_s);
        m_educator = admin.field(u"LinkID"_s).toLongLong();
        m_postLevel = admin.text(u"PostLevel"_s);
        m_name = admin.text(u"SName"_s);
        CloseConnection();
        gCurrentYear = gSystemYear;
    }
    void TearDown() override
    {
        m_window.reset();
        for (const EducatorWindow window : {EducatorWindow::Workplan, EducatorWindow::Descriptors})
            registerEducatorWindow(window, {});
        HollinTest::TearDown();
        CloseConnection();
        for (QString* identity : {&gSchoolDbPath, &gUserID, &gProfID, &gUserLinkID, &gCurrentYear})
            identity->clear();
    }

    // The register's checks for the admin's own record, then its window.
    appraisal::PagedStandardWindow* openOwn(RegisterCommand command)
    {
        OpenConnection();
        const RegisterQueries queries(Db());
        const qint64 year = gSystemYear.toLongLong();
        const CommandDecision decision =
            RegisterCommands(queries, SignedInUser::fromSignIn(m_educator), year, year).check(command, m_educator, m_name);
        CloseConnection();
        EXPECT_TRUE(decision.opens()) << decision.refusal.toStdString();
        if (!decision.opens())
            return nullptr;
        m_window = makeEducatorWindow(decision.window, static_cast<long>(decision.educatorId), nullptr);
        auto* window = dynamic_cast<appraisal::PagedStandardWindow*>(m_window.get());
        window->show();
        return window;
    }
    void save(appraisal::PagedStandardWindow& window)
    {
        dialogs().queueAnswer(Answer::Yes);
        dialogs().queueAnswer(Answer::Ok);
        window.cmdSave->click();
        EXPECT_EQ(dialogs().prompts().back(), u"Your Information has been Saved."_s);
        dialogs().clear();
    }

    qint64 m_educator = 0;
    QString m_postLevel;
    QString m_name;
    std::unique_ptr<QDialog> m_window;
};

TEST_F(DemoWorkplanTest, TheAdminChoosesItsDescriptorsThenPlansSavesPrintsAndExports)
{
    EXPECT_EQ(m_postLevel, u"03"_s);
    EXPECT_EQ(m_name, u"Maluleke"_s);  // as the README names it

    appraisal::PagedStandardWindow* choice = openOwn(RegisterCommand::DescriptorChoice);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->txtStandardMax->text(), u"7"_s);
    choice->gridPL->SetCellText(6, 10, u"No"_s);
    save(*choice);
    EXPECT_EQ(choice->gridPL->GetCellText(6, 10), u"No"_s);
    choice->cmdDone->click();

    appraisal::PagedStandardWindow* plan = openOwn(RegisterCommand::Workplan);
    ASSERT_NE(plan, nullptr);
    grid::GridSheet& grid = *plan->gridPL;
    ASSERT_GT(grid.RowCount(), 10);
    grid.SetCellText(7, 9, u"Every learner reads a book a week"_s);
    grid.SetCellText(8, 9, u"Term 2"_s);
    save(*plan);
    EXPECT_EQ(grid.GetCellText(7, 9), u"Every learner reads a book a week"_s);

    const QString pdf = tempPath(u"plan.pdf"_s);
    QTimer::singleShot(0, plan, [&] {
        auto* dialog = qobject_cast<frm2012PrintGrids*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->cboPrinter->setCurrentText(print::pdfPrinterName());
        dialogs().queueAnswer(Answer::Yes);
        dialogs().queueFile(pdf);
        dialog->cmdPrint->click();
    });
    plan->cmdPrint->click();
    dialogs().clear();
    const QString printed = pdfPageTexts(pdf).join(u"\n"_s).simplified();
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
