/*
 * Tests for the summative score sheet window, run against the summative test school. Each test
 * signs a user in, asks the register to show the sheet, and takes the one top-level Sheet found
 * among the application's widgets. Cells are read three ways: as the grid stores them, through the
 * view's model as they are displayed, or as numbers. The needs cell is changed through
 * UserEditsCell so the sheet reacts as it would to typing. Closed windows only leave the top-level
 * list once deferred deletes are delivered, so tests call deliverDeletes before counting sheets
 * again.
 */
#include "appraisal/register/EducatorWindowTestSchool.h"
#include "appraisal/scoresheets/SummativeTestSchool.h"
#include "appraisal/scoresheets/frmTelvo_SummativeScoreSheet.h"
#include "appraisal/shell/frmLogin.h"
#include "common/SessionState.h"
#include "common/frm2012PrintGrids.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/GridSheetReader.h"
#include "support/CutCaptions.h"
#include "support/ExportToFile.h"
#include "support/GridWorkbookLayout.h"
#include "support/XlrdReadBack.h"
#include "support/UserEdit.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using scoresheets::frmTelvo_SummativeScoreSheet;
namespace fx = schooldb::fixture;
namespace Answer = dialogs::Answer;

namespace {

using Sheet = frmTelvo_SummativeScoreSheet;
// Grid columns count from 1. An xlrd index is one less, which is why the export test uses Total -
// 1.
constexpr int Total = Sheet::TotalCol;
constexpr int Needs = Sheet::NeedsCol;

// Educator rows of the fixture school for a user who sees every educator.
constexpr int EveryEducator = 11;
constexpr int PrincipalRow = Sheet::FirstEducatorRow + 1;  // Mokoena follows Botha (post level "05")

}  // namespace

// The window registration and the global year set in SetUp are what every open() and show() below
// relies on.
class SummativeScoreSheetWindowTest : public SummativeTestSchool {
protected:
    void SetUp() override
    {
        SummativeTestSchool::SetUp();
        // Registration lets showSummativeScoreSheet create the window. gCurrentYear is a global,
        // and ClosesWhenAUserSignsIn sets it again after each sign-in.
        registerSummativeScoreSheetWindow();
        gCurrentYear = QString::number(Year);
    }
    void TearDown() override
    {
        // Windows left open by a test that stopped at a failed assertion are deleted here.
        // Otherwise the next test's sheets() would find two, and show() would return null.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<Sheet*>(widget) != nullptr || qobject_cast<frmLogin*>(widget) != nullptr)
                delete widget;
        SummativeTestSchool::TearDown();
    }

    // Every top-level Sheet, visible or not, is collected, including a closed one whose deferred
    // delete has not been delivered yet.
    static std::vector<Sheet*> sheets()
    {
        std::vector<Sheet*> found;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* sheet = qobject_cast<Sheet*>(widget))
                found.push_back(sheet);
        return found;
    }
    // The register's button: the one sheet, shown.
    Sheet* open(int userId)
    {
        // The user must be signed in before the sheet is shown, since the rows come from that
        // user's register list.
        signIn(userId);
        return show();
    }
    static Sheet* show()
    {
        showSummativeScoreSheet();
        const std::vector<Sheet*> all = sheets();
        // The result is null unless exactly one sheet exists and it is visible. A second copy, or
        // a sheet hidden after a failed load, fails the callers' ASSERT_NE.
        return all.size() == 1 && all[0]->isVisible() ? all[0] : nullptr;
    }
    // Lets closed windows go, as the event loop would.
    static void deliverDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // This returns the grid's stored text, while shown() returns the displayed text; e.g. the
    // principal's first score displays as "50.00".
    static QString cell(const Sheet& sheet, int col, int row) { return sheet.gridSchoolSummary->GetCellText(col, row); }
    // The text as the sheet shows it.
    static QString shown(const Sheet& sheet, int col, int row)
    {
        const QAbstractItemModel* model = sheet.gridSchoolSummary->view()->model();
        // Model indexes count from 0 while the grid counts from 1, hence the minus one on both.
        return model->index(row - 1, col - 1).data().toString();
    }
    static double number(const Sheet& sheet, int col, int row)
    {
        // -1 is returned when the cell holds no number. The EXPECT names the cell, and no expected
        // total is -1.
        double value = -1;
        EXPECT_TRUE(sheet.gridSchoolSummary->GetCellNumber(col, row, value)) << col << "/" << row;
        return value;
    }
    static void type(Sheet& sheet, int col, int row, const QString& text)
    {
        // The edit goes through UserEditsCell so the sheet recomputes its totals as for a user's
        // typing.
        UserEditsCell(*sheet.gridSchoolSummary, col, row, text);
    }
    // This is the school-wide header in rows 1 to 4, with labels in columns 1 and 7 and values in
    // columns 3, 11, 19 and 22. It is checked for every user because the details do not depend on
    // the register list.
    static void expectSchoolDetails(const Sheet& sheet)
    {
        EXPECT_EQ(cell(sheet, 1, 1), u"School:"_s);
        EXPECT_EQ(cell(sheet, 3, 1), fx::SchoolName.toString());
        EXPECT_EQ(cell(sheet, 19, 1), u"2026/03/03"_s);
        EXPECT_EQ(cell(sheet, 22, 1), u"2026"_s);
        EXPECT_EQ(cell(sheet, 11, 2), fx::Circuit.toString());
        EXPECT_EQ(cell(sheet, 19, 2), fx::EmisCode.toString());
        EXPECT_EQ(cell(sheet, 1, 3), u"Principal:"_s);
        EXPECT_EQ(cell(sheet, 3, 3), u"Mokoena T"_s);
        EXPECT_EQ(cell(sheet, 11, 3), u"0825501001"_s);
        EXPECT_EQ(cell(sheet, 19, 3), u"012 3456789"_s);
        EXPECT_EQ(cell(sheet, 7, 4), u"Number of Educators paid by Department:"_s);
        EXPECT_EQ(cell(sheet, 19, 4), u"25"_s);
    }
};

// The principal sees all 11 educators of the fixture school, ordered by post level, with the
// totals row after them.
TEST_F(SummativeScoreSheetWindowTest, ShowsEveryListedEducatorWithScoresTotalsAndAppointments)
{
    Sheet* sheet = open(fx::user::Principal);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), u"Telvo Instrument - School Summative Score Sheet"_s);
    EXPECT_FALSE(sheet->isModal());
    expectSchoolDetails(*sheet);
    const grid::GridSheet& grid = *sheet->gridSchoolSummary;
    // With 11 educators, totalsRow() is FirstEducatorRow + 11, which equals RowCount, so the
    // totals row is the grid's last row.
    ASSERT_EQ(grid.RowCount(), Sheet::FirstEducatorRow + EveryEducator);
    const int totals = sheet->totalsRow();
    // The template row and the ID column stay in the grid but are hidden. The ID column holds "
    // 1001" with its leading space, and the row data holds the EdID.
    EXPECT_TRUE(grid::GridSheetReader(grid).RowHidden(Sheet::TemplateRow));
    EXPECT_TRUE(grid.ColHidden(Sheet::IdCol));

    // Botha (post level 5, substitute), then the principal.
    EXPECT_EQ(cell(*sheet, 1, Sheet::FirstEducatorRow), u"1"_s);
    EXPECT_EQ(cell(*sheet, 3, Sheet::FirstEducatorRow), u"Botha, J"_s);
    EXPECT_EQ(cell(*sheet, 21, Sheet::FirstEducatorRow), u"S"_s);
    // The columns are row number, ID number, name, post level and seven scores. The scores sum to
    // the Total: 50+41+42+30+44+15+12 = 234.
    const std::vector<QString> principal{u"2"_s,     u"07926919"_s, u"Mokoena, T"_s, u"04"_s,   u"50.00"_s, u"41.00"_s,
                                         u"42.00"_s, u"30.00"_s,    u"44.00"_s,     u"15.00"_s, u"12.00"_s};
    for (int col = 1; col <= 11; ++col)
        EXPECT_EQ(shown(*sheet, col, PrincipalRow), principal[static_cast<std::size_t>(col - 1)]) << col;
    EXPECT_EQ(cell(*sheet, Sheet::IdCol, PrincipalRow), u" 1001"_s);
    EXPECT_EQ(grid::GridSheetReader(grid).RowData(PrincipalRow).toLongLong(), fx::Principal);
    EXPECT_EQ(shown(*sheet, Total, PrincipalRow), u"234.00"_s);
    EXPECT_EQ(cell(*sheet, Sheet::PostCol, PrincipalRow), u"Principal"_s);
    EXPECT_EQ(cell(*sheet, Sheet::PermanentCol, PrincipalRow), u"P"_s);
    // 1000 is the least height of an educator row, as ARowGrowsToShowALongNameOrPostWhole checks.
    EXPECT_GE(grid.RowHeight(PrincipalRow), 1000);
    EXPECT_FALSE(grid::GridSheetReader(grid).RowHidden(PrincipalRow));
    // Shabalala, last: no appointment marked.
    EXPECT_EQ(cell(*sheet, 3, totals - 1), u"Shabalala, M"_s);
    // Every column from PermanentCol to the last is blank for Shabalala, so no appointment is
    // marked.
    for (int col = Sheet::PermanentCol; col <= Sheet::ColCount; ++col)
        EXPECT_EQ(cell(*sheet, col, totals - 1), QString());

    EXPECT_EQ(cell(*sheet, 1, totals), u" TOTAL (For Balance purposes):"_s);
    // Each score column's total is summed over all 11 educators; for standard 1 that is 259, and
    // 1320 across all Total cells.
    EXPECT_EQ(shown(*sheet, 5, totals), u"259.00"_s) << "standard 1 over every educator";
    EXPECT_EQ(number(*sheet, Total, totals), 1320);
    // The appointment counts 8 + 1 + 1 cover 10 educators. The eleventh is Shabalala, who has no
    // mark, and the last column has no count.
    EXPECT_EQ(shown(*sheet, Sheet::PermanentCol, totals), u"8.00"_s);
    EXPECT_EQ(shown(*sheet, Sheet::PermanentCol + 1, totals), u"1.00"_s);
    EXPECT_EQ(shown(*sheet, Sheet::PermanentCol + 2, totals), u"1.00"_s);
    EXPECT_EQ(cell(*sheet, Sheet::ColCount, totals), QString());
    EXPECT_TRUE(dialogs().boxes().empty());

    // Every total shows whole, with its decimals.
    grid::GridSheet& cells = *sheet->gridSchoolSummary;
    // The cursor is placed on each total because CellTextWidth measures the cell under it. The
    // hidden ID column is skipped.
    cells.setCursorRow(totals);
    for (int col = Sheet::FirstScoreCol; col <= Total; ++col) {
        cells.setCursorCol(col);
        if (col != Sheet::IdCol) {
            EXPECT_GE(cells.ColWidth(col), cells.CellTextWidth()) << col;
        }
    }
}

// CutCaptions lists every caption not shown whole, so an empty list means none is cut.
TEST_F(SummativeScoreSheetWindowTest, OpensWithEveryCaptionWhole)
{
    Sheet* sheet = open(fx::user::Principal);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(CutCaptions(*sheet), std::vector<QString>{});
}

// The sheet opens as wide as its columns, as far as the screen allows: no
// scrolling across where the screen has room.
TEST_F(SummativeScoreSheetWindowTest, OpensAsWideAsItsColumnsAsTheScreenAllows)
{
    Sheet* sheet = open(fx::user::Principal);
    ASSERT_NE(sheet, nullptr);
    // Pending events run first so the scroll bar's maximum reflects the laid-out window. A nonzero
    // maximum is accepted only if the window already fills the screen's available width, with one
    // pixel of rounding allowed.
    QCoreApplication::processEvents();
    const int across = sheet->gridSchoolSummary->view()->horizontalScrollBar()->maximum();
    const int room = sheet->screen()->availableGeometry().width();
    EXPECT_TRUE(across == 0 || sheet->frameGeometry().width() >= room - 1)
        << across << " px to scroll across at a window " << sheet->frameGeometry().width() << " px wide, of " << room;
}

// Worked numbers: typing 6 raises the principal's total from 234 to 240 and the sheet's from 1320
// to 1326. Text in place of the 6 counts as nothing, giving 234 and 1320 again.
TEST_F(SummativeScoreSheetWindowTest, ANumberTypedAsANeedCountsInTheTotalsTextDoesNot)
{
    Sheet* sheet = open(fx::user::Principal);
    ASSERT_NE(sheet, nullptr);
    const int totals = sheet->totalsRow();
    grid::GridSheet& grid = *sheet->gridSchoolSummary;
    grid.setCursorCol(Needs);
    grid.setCursorRow(PrincipalRow);
    // CellLocked reads the cell under the cursor, so the column and row are set first.
    EXPECT_FALSE(grid::GridSheetReader(grid).CellLocked()) << "the needs are the one cell a user types into";
    grid.setCursorCol(Total);
    EXPECT_TRUE(grid::GridSheetReader(grid).CellLocked());

    type(*sheet, Needs, PrincipalRow, u"6"_s);
    EXPECT_EQ(number(*sheet, Total, PrincipalRow), 240);
    EXPECT_EQ(number(*sheet, Total, totals), 1326);
    type(*sheet, Needs, PrincipalRow, u"Mentoring on assessment"_s);
    EXPECT_EQ(number(*sheet, Total, PrincipalRow), 234);
    EXPECT_EQ(number(*sheet, Total, totals), 1320);
}

TEST_F(SummativeScoreSheetWindowTest, ARowGrowsToShowALongNameOrPostWhole)
{
    // HodA and HodB get the same long post, in rows FirstEducatorRow + 4 and + 5, so their heights
    // must match. The principal gets a long name instead, and Botha's short name and post keep the
    // least height.
    const QString longPost = u"Head of Department for the Foundation Phase and Acting Deputy Principal"_s;
    school().execute(u"UPDATE Educators SET Actual = ? WHERE EdID IN (?, ?)"_s, {longPost, fx::HodA, fx::HodB});
    school().execute(u"UPDATE Educators SET SName = ? WHERE EdID = ?"_s,
                     {u"Mokoena Ramaphosa Vilakazi Dlamini Nkosi Mahlangu Sithole Mabuza Khoza Ngubane Zwane Shabangu"_s, fx::Principal});
    Sheet* sheet = open(fx::user::Principal);
    ASSERT_NE(sheet, nullptr);
    const grid::GridSheet& grid = *sheet->gridSchoolSummary;
    const int khumalo = Sheet::FirstEducatorRow + 4;
    const int vanDerMerwe = Sheet::FirstEducatorRow + 5;
    ASSERT_EQ(cell(*sheet, Sheet::PostCol, khumalo), longPost);
    EXPECT_GT(grid.RowHeight(khumalo), 1000);
    EXPECT_EQ(grid.RowHeight(vanDerMerwe), grid.RowHeight(khumalo));
    EXPECT_GT(grid.RowHeight(PrincipalRow), 1000);
    EXPECT_EQ(grid.RowHeight(Sheet::FirstEducatorRow), 1000) << "a short name and post keep the least height";
    // Every row as tall as the full measure of its name and its post makes it.
    grid::GridSheet& measure = *sheet->gridSchoolSummary;
    // For each educator row, excluding the totals row, the expected height is the largest of 1000
    // and the text heights of the name column (3) and the post column.
    for (int row = Sheet::FirstEducatorRow; row < sheet->totalsRow(); ++row) {
        measure.setCursorRow(row);
        int tallest = 1000;
        for (const int col : {3, Sheet::PostCol}) {
            measure.setCursorCol(col);
            tallest = std::max(tallest, measure.CellTextHeight());
        }
        EXPECT_EQ(grid.RowHeight(row), tallest) << cell(*sheet, 3, row).toStdString();
    }
}

TEST_F(SummativeScoreSheetWindowTest, TheUsersRegisterListDecidesTheRowsAndTheDetailsStaySchoolWide)
{
    // HodA is made appraiser of its appraisees. The cases then pair each user with the names
    // expected in order; the users with a null or zero link expect none.
    for (int appraisee : fx::AppraiseesOfHodA)
        addAppraiser(appraisee, fx::HodA);
    const std::vector<std::pair<int, std::vector<QString>>> cases{
        {fx::user::Profile6, {u"Mthembu, T"_s}},
        {fx::user::Appraiser, {u"van der Merwe, E"_s, u"Shabalala, M"_s}},
        {fx::user::NullLink, {}},
        {fx::user::ZeroLink, {}},
    };
    for (const auto& [userId, names] : cases) {
        Sheet* sheet = open(userId);
        ASSERT_NE(sheet, nullptr) << userId;
        expectSchoolDetails(*sheet);
        const int count = static_cast<int>(names.size());
        ASSERT_EQ(sheet->totalsRow(), Sheet::FirstEducatorRow + count) << userId;
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(cell(*sheet, 3, Sheet::FirstEducatorRow + i), names[static_cast<std::size_t>(i)]) << userId;
        const int totals = sheet->totalsRow();
        // With no educators, the totals row sits at FirstEducatorRow and shows 0.00 for scores.
        // The appointment counts are left blank rather than 0.
        if (count == 0) {
            EXPECT_EQ(shown(*sheet, 5, totals), u"0.00"_s);
            EXPECT_EQ(shown(*sheet, Total, totals), u"0.00"_s);
            for (int col = Sheet::PermanentCol; col <= Sheet::ColCount; ++col)
                EXPECT_EQ(cell(*sheet, col, totals), QString()) << "no count of nobody";
        }
        // Each sheet is closed and deleted before the next case, so the next show() finds exactly
        // one sheet.
        sheet->cmdDone->click();
        deliverDeletes();
        EXPECT_TRUE(sheets().empty());
    }
}

TEST_F(SummativeScoreSheetWindowTest, AnActingOrMissingPrincipalShowsInTheHeader)
{
    // The principal's status is set to 'A' and HodB acts as principal, so the header labels HodB
    // as acting. Once the acting mark is cleared, the label is plain and the name, number and
    // row-4 value are all blank.
    school().execute(u"UPDATE Educators SET Status = 'A' WHERE EdID = ?"_s, {fx::Principal});
    school().execute(u"UPDATE Educators SET Acting = 'PRINCIPAL' WHERE EdID = ?"_s, {fx::HodB});
    Sheet* sheet = open(fx::user::Profile3);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(cell(*sheet, 1, 3), u"Principal (Acting):"_s);
    EXPECT_EQ(cell(*sheet, 3, 3), u"Khumalo SB"_s);
    EXPECT_EQ(cell(*sheet, 3, 4), QString()) << "HodB has no e-mail address";
    sheet->cmdDone->click();
    deliverDeletes();

    school().execute(u"UPDATE Educators SET Acting = '' WHERE EdID = ?"_s, {fx::HodB});
    // show() without signIn keeps the user already signed in.
    sheet = show();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(cell(*sheet, 1, 3), u"Principal:"_s);
    for (const auto& [col, row] : {std::pair{3, 3}, {11, 3}, {3, 4}})
        EXPECT_EQ(cell(*sheet, col, row), QString());
}

TEST_F(SummativeScoreSheetWindowTest, ASchoolWithoutDetailsGetsItsMessageAndNoSheet)
{
    // With General_Info empty, loading stops at the school details. One message is queued an
    // answer, and the window is deleted rather than shown.
    school().execute(u"DELETE FROM General_Info"_s);
    signIn(fx::user::Principal);
    dialogs().queueAnswer(Answer::Ok);
    showSummativeScoreSheet();
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"Error Loading School Info"_s});
    deliverDeletes();
    EXPECT_TRUE(sheets().empty()) << "the sheet that could not load is gone";
}

TEST_F(SummativeScoreSheetWindowTest, ScoresThatCannotBeReadAreReportedAndTheSheetStaysUsable)
{
    // Dropping the final-score table makes the scores query fail. The expected result is one error
    // box naming getScores, the header still loaded, no educator rows, and the busy state undone:
    // grid visible, job image hidden, controls enabled.
    school().execute(u"DROP TABLE Telvo_Educator_FinalScore"_s);
    signIn(fx::user::Principal);
    dialogs().queueAnswer(Answer::Ok);
    Sheet* sheet = show();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(dialogs().boxes().size(), 1u);
    EXPECT_TRUE(dialogs().boxes()[0].title.startsWith(u"Error : "_s));
    EXPECT_TRUE(dialogs().boxes()[0].prompt.contains(u"getScores Routine"_s));
    expectSchoolDetails(*sheet);
    EXPECT_EQ(sheet->totalsRow(), Sheet::FirstEducatorRow);
    EXPECT_TRUE(sheet->gridSchoolSummary->isVisible()) << "the busy state ended";
    EXPECT_FALSE(sheet->imgJob->isVisible());
    EXPECT_TRUE(sheet->frameControls->isEnabled());
}

// The needs text typed before showing again proves the sheet was not reloaded. The scores added
// for educator 1020 only appear as a twelfth row after a fresh opening.
TEST_F(SummativeScoreSheetWindowTest, OneSheetOpensAndShowingItAgainBringsItForwardUnchanged)
{
    Sheet* sheet = open(fx::user::Principal);
    ASSERT_NE(sheet, nullptr);
    type(*sheet, Needs, PrincipalRow, u"kept"_s);
    addScores(1020, {{1, 30}});
    QWidget other;
    other.show();
    other.activateWindow();
    // Another window must be active first, or the later check could not tell that show() brought
    // the sheet forward.
    ASSERT_TRUE(waitFor([&other] { return other.isActiveWindow(); }));

    EXPECT_EQ(show(), sheet);
    EXPECT_TRUE(waitFor([sheet] { return sheet->isActiveWindow(); })) << "brought to the front";
    EXPECT_EQ(cell(*sheet, Needs, PrincipalRow), u"kept"_s) << "not loaded again";
    EXPECT_EQ(sheet->totalsRow(), Sheet::FirstEducatorRow + EveryEducator);

    sheet->cmdDone->click();
    deliverDeletes();
    EXPECT_TRUE(sheets().empty());
    sheet = show();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->totalsRow(), Sheet::FirstEducatorRow + EveryEducator + 1) << "the next opening loads anew";
    EXPECT_EQ(cell(*sheet, Needs, PrincipalRow), QString());
}

TEST_F(SummativeScoreSheetWindowTest, ClosesWhenAUserSignsIn)
{
    // The login form is built with a callback that returns true. signInAs fills the user name and
    // password and clicks Continue, as a user would.
    auto* login = new frmLogin({[] { return true; }, {}});
    login->show();
    const auto signInAs = [login](int userId) {
        const schooldb::Account& account = fx::account(userId);
        login->txtUser->setText(account.userName);
        login->txtPassword->setText(account.password);
        login->cmdContinue->click();
    };
    signInAs(fx::user::Profile3);
    // The year is set again after each sign-in, before the sheet is shown. Profile6's sheet then
    // lists one educator.
    gCurrentYear = QString::number(Year);
    const QPointer<Sheet> sheet = show();
    ASSERT_FALSE(sheet.isNull());
    EXPECT_EQ(sheet->totalsRow(), Sheet::FirstEducatorRow + EveryEducator);

    signInAs(fx::user::Profile6);
    deliverDeletes();
    // The QPointer becomes null once the old sheet is deleted, proving the second sign-in closed
    // it.
    EXPECT_TRUE(sheet.isNull()) << "the next user does not see the last user's rows";
    gCurrentYear = QString::number(Year);
    Sheet* next = show();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->totalsRow(), Sheet::FirstEducatorRow + 1);
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_F(SummativeScoreSheetWindowTest, PrintsWithItsPresetsAndSolidBordersAfterwards)
{
    Sheet* sheet = open(fx::user::Principal);
    ASSERT_NE(sheet, nullptr);
    grid::GridSheet& grid = *sheet->gridSchoolSummary;
    // On screen, educator cells have dotted left borders while the header row has solid ones. The
    // callback checks the print dialog's presets and samples that border while printing is being
    // set up.
    EXPECT_EQ(grid::GridSheetReader(grid).GetCellBorder(5, PrincipalRow, grid::Side::Left).style, grid::BorderStyle::Dot);
    EXPECT_EQ(grid::GridSheetReader(grid).GetCellBorder(5, 1, grid::Side::Left).style, grid::BorderStyle::Solid);

    bool presetSeen = false;
    grid::BorderStyle onPaper = grid::BorderStyle::None;
    const QString pdf = tempPath(u"summative.pdf"_s);
    const QString text =
        PrintToPdf(dialogs(), *sheet->cmdPrint, pdf, [&](frm2012PrintGrids& dialog) {
            presetSeen = dialog.pGrid == sheet->gridSchoolSummary && !dialog.pPrintGrid &&
                         dialog.optSize[0]->isChecked() && dialog.optOrientation[0]->isChecked() &&
                         dialog.optPrintToFit[1]->isChecked() &&
                         dialog.cboPrintPNo->currentText() == u"Bottom - Right"_s;
            onPaper = grid::GridSheetReader(grid).GetCellBorder(5, PrincipalRow, grid::Side::Left).style;
        });
    EXPECT_TRUE(presetSeen);
    EXPECT_EQ(onPaper, grid::BorderStyle::FineSolid);
    for (const QString& expected :
         {u"Telvo Instrument - School Summative Score Sheet"_s, u"2026/03/03"_s, fx::SchoolName.toString(),
          u"Number of Educators paid by Department:"_s, u"Mokoena, T"_s, u"Shabalala, M"_s, u"234.00"_s,
          u"1320.00"_s, u"TOTAL (For Balance purposes):"_s, u"Page 1"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();

    // Shrunk to the page's width, the sheet keeps its right border down its
    // whole height, at the right edge of the PDF page's printable area (the
    // page less its 10 pt border), where the right margin of 0 mm puts it.
    constexpr int Dpi = 150;
    const QImage page = pdfPageImage(pdf, Dpi);
    ASSERT_FALSE(page.isNull());
    // Worked number: A4 is 210/25.4*72 = 595.28 pt wide, less the 10 pt border gives 585.28 pt,
    // and at 150 dpi that is 1219.3 px. The line must lie between about 1216.3 and 1219.3.
    const double printableRight = (210 / 25.4 * 72 - 10) * Dpi / 72;  // A4 is 210 mm wide
    const int line = rightmostVerticalLine(page, Dpi);  // at least an inch long
    EXPECT_LE(line, printableRight);
    EXPECT_GE(line, printableRight - 3) << "the last line found lies at " << line;

    // After printing, the educator cells' left border is solid black, not the dotted style it had
    // before.
    const grid::CellBorder after = grid::GridSheetReader(grid).GetCellBorder(5, PrincipalRow, grid::Side::Left);
    EXPECT_EQ(after.style, grid::BorderStyle::Solid);
    EXPECT_EQ(after.colour, QColor(Qt::black));
}

TEST_F(SummativeScoreSheetWindowTest, ExportsTheSheetWithItsTitleAndNumbersAsNumbers)
{
    Sheet* sheet = open(fx::user::Principal);
    ASSERT_NE(sheet, nullptr);
    const QString file = tempPath(u"summative.xls"_s);
    const std::optional<QString> offered = ExportToFile(dialogs(), *sheet->cmdExport, file);
    ASSERT_TRUE(offered);
    EXPECT_TRUE(offered->contains(u" - Telvo School Summative Score Sheet  - "_s)) << offered->toStdString();
    EXPECT_TRUE(dialogs().boxes().empty()) << "a successful export says nothing";
    ReadBook book;
    readWithXlrd(file, &book);
    // A workbook's sheet name holds at most 31 characters.
    EXPECT_EQ(book.sheetNames, QStringList{u"Telvo School Summative Score Sh"_s});
    // The column headers are the workbook's first row; xlrd counts from 0.
    const int row = PrincipalRow;
    const int totals = sheet->totalsRow();
    // xlrd indexes columns from 0, so grid column 5 becomes 4. Rows keep their grid numbers
    // because the column headers take xlrd row 0.
    for (const ReadCell& expected :
         {textCell(1, 0, u"School:"_s), textCell(row, 2, u"Mokoena, T"_s), numberCell(row, 4, 50),
          numberCell(row, Total - 1, 234), numberCell(totals, Total - 1, 1320), numberCell(totals, 4, 259)}) {
        const auto found = std::find_if(book.cells.begin(), book.cells.end(), [&](const ReadCell& cell) {
            return cell.row == expected.row && cell.col == expected.col;
        });
        ASSERT_NE(found, book.cells.end()) << expected.row << "/" << expected.col;
        EXPECT_EQ(found->kind, expected.kind);
        EXPECT_EQ(found->text, expected.text);
        EXPECT_EQ(found->number, expected.number);
    }
    EXPECT_EQ(grid::GridSheetReader(*sheet->gridSchoolSummary).GetCellBorder(5, PrincipalRow, grid::Side::Left).style,
              grid::BorderStyle::Solid);

    // The workbook shows the numbers as the sheet does, with their colours.
    const QString paid = sheet->gridSchoolSummary->GetCellText(19, 4);
    ASSERT_FALSE(paid.isEmpty());
    EXPECT_TRUE(book.cells.contains(numberCell(4, 18, paid.toDouble()))) << "the count of educators paid";
    EXPECT_EQ(book.lookAt(4, 18).numberFormat, u"0"_s);
    EXPECT_EQ(book.lookAt(row, 4).numberFormat, u"0.00"_s);
    EXPECT_EQ(book.lookAt(totals, Total - 1), (ReadLook{u"0.00"_s, u"#00ca00"_s}));
    EXPECT_EQ(book.lookAt(1, 0).fill, u"#ffa980"_s) << "the first label's colour";
    EXPECT_TRUE(book.rows.value(Sheet::TemplateRow).hidden) << "the template row";

    // The workbook is laid out as the sheet: its joined cells, rows and
    // columns, the fine lines of paper, and each text placed as on screen.
    ExpectGridLayout(*sheet->gridSchoolSummary, book);
    // ExpectGridLayout compares the grid's whole layout with the workbook. The entries after it
    // check single cells by xlrd row and column, with Needs - 1 being the needs column's xlrd
    // index.
    EXPECT_TRUE(book.merges.contains(ReadMerge{1, 1, 0, 1})) << "\"School:\" across two columns";
    const ReadBorder fine{1, u"#000000"_s};
    const ReadBorder none;
    const struct {
        int row, col;
        ReadLayout layout;
    } layouts[] = {
        {1, 0, placed(3, 1, false, fine, none, fine, fine)},      // "School:", to the right
        {5, 3, placed(2, 0, true, none, fine, none, none)},       // "Post Level", over two rows ...
        {6, 3, placed(2, 0, true, none, fine, none, fine)},       // ... whose second draws the bottom line
        {row, 2, placed(1, 0, true, none, fine, none, fine)},     // the name, wrapped
        {row, 18, placed(2, 1, false, none, fine, none, fine)},   // a status, centred
        {row, Needs - 1, placed(1, 0, true, none, none, none, fine)},  // the needs, across four columns
        {row, Needs + 2, placed(1, 0, true, none, fine, none, fine)},
    };
    // Each failing layout names its xlrd row and column.
    for (const auto& l : layouts)
        EXPECT_EQ(book.layoutAt(l.row, l.col), l.layout) << l.row << "/" << l.col;
}
