/*
 * Tests the work plan window. It pages through the standards of an educator's post level and, for
 * each standard, lays out the chosen descriptors in blocks joined under their headings, with a
 * check box per item and four plan texts per block. The fixture stores and reads plan rows
 * directly, saves through the window's question and confirmation, and measures how many rows a
 * span covers from its anchor. The cases cover post level 2, paging through seven standards,
 * refusals, how stored rows map onto blocks, cleaning on save, editable cells, failed saves,
 * column fitting, printing, export and the question asked before unsaved work is left.
 */
#include "WorkplanTestSchool.h"

#include "appraisal/register/RegisterCommandTable.h"
#include "appraisal/register/RegisterQueries.h"
#include "appraisal/paging/StandardSheet.h"
#include "appraisal/paging/StandardSheetRows.h"
#include "appraisal/workplan/WorkplanSheet.h"
#include "common/ButtonMark.h"
#include "common/SessionState.h"
#include "platform/grid/GridSheetReader.h"
#include "support/ExportToFile.h"
#include "support/PrintToPdf.h"
#include "support/ShownWhole.h"
#include "support/GridWorkbookLayout.h"
#include "support/UnsavedWayOut.h"
#include "support/UserEdit.h"
#include "support/XlrdReadBack.h"

#include <QApplication>
#include <QMap>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
namespace fx = schooldb::fixture;
namespace Answer = dialogs::Answer;

namespace {

// Standard 1 of the post level 3 to 4 tables: heading 1, "Classroom teaching",
// holds items 1 to 9; heading 2 items 10 to 15.
constexpr int Deputy = fx::DeputyA;  // post level "03"

// One stored plan row as read back. The defaulted equality lets whole slices be compared with an
// expected vector.
struct StoredPlanRow {
    qint64 criteriaId;
    QString keyActivity;
    QString targets;
    QString timeframe;
    QString indicators;
    QString factors;
    QString date;
    bool operator==(const StoredPlanRow&) const = default;
};
// Google Test uses this to print a row in failure messages. The texts are bracketed so that blank
// and single-space values stay visible.
void PrintTo(const StoredPlanRow& row, std::ostream* out)
{
    *out << row.criteriaId << " [" << row.keyActivity.toStdString() << "] [" << row.targets.toStdString() << "] ["
         << row.timeframe.toStdString() << "] [" << row.indicators.toStdString() << "] ["
         << row.factors.toStdString() << "] " << row.date.toStdString();
}

class WorkplanWindowTest : public WorkplanTestSchool {
protected:
    appraisal::PagedStandardWindow* openPlan(qint64 edId) { return open(EducatorWindow::Workplan, edId); }

    void storePlan(int edId, int standard, qint64 criteriaId, const QString& keyActivity, const QString& targets,
                   const QString& timeframe = u" "_s, int year = Year)
    {
        // Writes a plan row straight into the table, with blank indicators and factors and a fixed
        // completion date, so a test can start from rows the window never saved.
        school().execute(u"INSERT INTO Telvo_Educator_Workplan (DataYear, EdID, StandardID, CriteriaID, KeyActivity, "
                         u"Targets, Timeframe, PerformanceIndicators, ContextualFactors, Datecompleted) "
                         u"VALUES (?, ?, ?, ?, ?, ?, ?, ' ', ' ', '01/02/2026')"_s,
                         {year, edId, standard, criteriaId, keyActivity, targets, timeframe});
    }
    std::vector<StoredPlanRow> storedPlan(int edId, int standard, int year = Year)
    {
        // Rows come back ordered by key so they line up with an expected vector.
        std::vector<StoredPlanRow> rows;
        const db::Recordset rs = school().query(
            u"SELECT CriteriaID, KeyActivity, Targets, Timeframe, PerformanceIndicators, ContextualFactors, "
            u"Datecompleted FROM Telvo_Educator_Workplan WHERE DataYear = ? AND EdID = ? AND StandardID = ? "
            u"ORDER BY CriteriaID"_s,
            {year, edId, standard});
        for (const auto& r : rs.rows()) {
            rows.push_back({r[0].toLongLong(), r[1].toString(), r[2].toString(), r[3].toString(), r[4].toString(),
                            r[5].toString(), r[6].toString()});
        }
        return rows;
    }
    // Saves the shown standard, answering Yes and taking the boxes that follow.
    void save(appraisal::PagedStandardWindow& window, int boxes = 1)
    {
        // One Yes answers the save question, then one Ok is queued for each box that follows it.
        dialogs().queueAnswer(Answer::Yes);
        for (int i = 0; i < boxes; ++i)
            dialogs().queueAnswer(Answer::Ok);
        window.cmdSave->click();
    }
    static int spanRows(const grid::GridSheet& grid, int col, int row)
    {
        int anchorCol = col, anchorRow = row, cols = 1, rows = 1;
        // The span's row count is returned only when it is asked at the span's anchor row. A cell
        // below the anchor, or a cell without a span, gives 0. For example, a four-row block
        // anchored at row 9 gives 4 at row 9 and 0 at row 10.
        return grid.GetCellSpan(col, row, anchorCol, anchorRow, cols, rows) && anchorRow == row ? rows : 0;
    }
};

TEST_F(WorkplanWindowTest, PostLevelTwoPlansStandardSixInItsHeadingBlocks)
{
    // The post level 2 educator plans standard 6, but the window shows it as standard 1 of 1.
    appraisal::PagedStandardWindow* window = openPlan(fx::HodA);
    ASSERT_NE(window, nullptr);
    const grid::GridSheet& grid = *window->gridPL;
    EXPECT_EQ(window->windowTitle(), u"Telvo Instrument - WorkPlan"_s);
    EXPECT_EQ(window->txtStandardID->text(), u"1"_s);
    EXPECT_EQ(window->txtStandardMax->text(), u"1"_s);
    EXPECT_FALSE(window->cmdNext->isEnabled());
    EXPECT_FALSE(window->cmdPrevious->isEnabled());

    const QString standard =
        school().query(u"SELECT Standard FROM Telvo_PerformanceStandards WHERE StandardID = 6"_s).text(u"Standard"_s);
    // Row 2 carries the standard's number followed by its name in capitals.
    EXPECT_EQ(grid.GetCellText(1, 2), u"Performance Standard 6: "_s + standard.toUpper());
    EXPECT_EQ(grid.GetCellText(1, 1), u"Educator:"_s);
    EXPECT_TRUE(grid.GetCellText(5, 1).startsWith(u" "_s));
    // Item rows run from 9 to 27, nineteen of them, and the closing row is last at 28.
    EXPECT_EQ(grid.RowCount(), 9 + 19 + 1 - 1);
    // Four heading blocks of 7, 5, 5 and 2 rows, each joined over its heading
    // and its four plan texts.
    int row = 9;
    // Each block starts where the previous one ended, so the anchors are rows 9, 16, 21 and 26,
    // and the last block ends just above the closing row.
    for (const int rows : {7, 5, 5, 2}) {
        for (const int col : {1, 7, 8, 9, 10})
            EXPECT_EQ(spanRows(grid, col, row), rows) << "col " << col << " row " << row;
        // Column 5 has no span starting at the block's anchor.
        EXPECT_EQ(spanRows(grid, 5, row), 0);
        row += rows;
    }
    // With nothing stored, the first item's check column reads 0.
    EXPECT_EQ(grid.GetCellText(4, 9), u"0"_s);
    EXPECT_EQ(grid::GridSheetReader(grid).ActiveCol(), 8);
    EXPECT_EQ(grid::GridSheetReader(grid).ActiveRow(), 9);
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_F(WorkplanWindowTest, PostLevelsThreeToFiveShowTheChosenDescriptorsAndPageThroughSeven)
{
    // Every item of all seven standards is chosen, so no standard refuses to load while paging.
    for (int standard = 1; standard <= 7; ++standard)
        chooseAll(fx::PostLevel5, standard);
    appraisal::PagedStandardWindow* window = openPlan(fx::PostLevel5);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->txtStandardMax->text(), u"7"_s);
    EXPECT_FALSE(window->cmdPrevious->isEnabled());
    // Standard 1: "Classroom teaching" gives no rows; items 10 to 15 follow.
    EXPECT_EQ(keysShown(*window->gridPL, 3), (std::vector<qint64>{10, 11, 12, 13, 14, 15}));
    // Row 4 lists the standard's headings on one line, joined by commas.
    EXPECT_TRUE(window->gridPL->GetCellText(5, 4).startsWith(u"(1) Classroom teaching, (2) "_s));
    for (int standard = 2; standard <= 7; ++standard) {
        window->cmdNext->click();
        EXPECT_EQ(window->txtStandardID->text(), QString::number(standard));
        EXPECT_TRUE(window->cmdPrevious->isEnabled());
        // Next is disabled only on the seventh standard.
        EXPECT_EQ(window->cmdNext->isEnabled(), standard < 7);
        EXPECT_TRUE(window->gridPL->GetCellText(1, 2).startsWith(u"Performance Standard %1: "_s.arg(standard)));
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_F(WorkplanWindowTest, ChosenDescriptorsOfAnyYearAreListedOnceInKeyOrder)
{
    // This year items 10, 12 and 14 are Yes and 11 is No; items 13 and 14 were also chosen last
    // year, and item 2 sits under the heading that gives no rows.
    choose(Deputy, 1, 12);
    choose(Deputy, 1, 10);
    choose(Deputy, 1, 11, u"No"_s);
    choose(Deputy, 1, 13, u"Yes"_s, Year - 1);  // an earlier year only
    choose(Deputy, 1, 14, u"Yes"_s, Year - 1);
    choose(Deputy, 1, 14);
    choose(Deputy, 1, 2);  // under "Classroom teaching"
    // The profile is set before the window opens, and it governs the locking checked at the end.
    gProfID = u"6"_s;
    appraisal::PagedStandardWindow* window = openPlan(Deputy);
    ASSERT_NE(window, nullptr);
    const grid::GridSheet& grid = *window->gridPL;
    // A Yes from any year counts, each key is listed once and in key order, and both the No and
    // the item under the first heading are dropped.
    EXPECT_EQ(keysShown(grid, 3), (std::vector<qint64>{10, 12, 13, 14}));
    // All four shown items belong to one heading, so its block spans four rows from row 9.
    EXPECT_EQ(spanRows(grid, 7, 9), 4);
    const db::Recordset item =
        school().query(u"SELECT CriteriaLetter, Activity FROM Telvo_PerformanceCriteriasPL3to4 WHERE StandardID = 1 "
                       u"AND CriteriaID = 12"_s);
    // Column 5 shows the lettered activity, and column 2 shows the key followed by its letter.
    EXPECT_EQ(grid.GetCellText(5, 10), u"("_s + item.text(u"CriteriaLetter"_s) + u")"_s + item.text(u"Activity"_s));
    EXPECT_EQ(grid.GetCellText(2, 10), u"12"_s + item.text(u"CriteriaLetter"_s));
    // Profile 6 sees the activities of the item rows locked and grey.
    window->gridPL->setCursorCol(5);
    window->gridPL->setCursorRow(10);
    EXPECT_TRUE(grid::GridSheetReader(*window->gridPL).CellLocked());
    EXPECT_EQ(window->gridPL->CellBackColour(), QColor(0xDF, 0xDF, 0xDF));
}

TEST_F(WorkplanWindowTest, RefusalsShowTheirMessageAndCloseTheWindow)
{
    struct Case {
        const char* label;
        qint64 edId;
        db::Value postLevel;  // written first unless invalid
        QString message;
        bool shows;  // the window shows before it closes
    };
    const QString invalid = u"Invalid PostLevel for Educator."_s;
    const std::vector<Case> cases = {
        {"unknown educator", 9999, db::Null(), u"Error Loading Selected Educator"_s, false},
        {"empty", Deputy, u""_s, invalid, false},
        {"null", Deputy, db::Null(), invalid, false},
        {"06", Deputy, u"06"_s, invalid, false},
        {"2.5", Deputy, u"2.5"_s, invalid, false},
        {"-3", Deputy, u"-3"_s, invalid, false},
        {"+3", Deputy, u"+3"_s, invalid, false},
        {"post level 1 at its first standard", Deputy, u"01"_s, invalid, true},
        {"no descriptor chosen", Deputy, u"03"_s,
         u"Error Loading Performance Activities, Kindly advise the Educator to select descriptors  she/he is to be "
         u"evaluated on for this Performnce Standard"_s,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The unknown educator has no record to write to; every other case first writes its post
        // level to the deputy.
        if (c.edId != 9999)
            setPostLevel(c.edId, c.postLevel);
        dialogs().queueAnswer(Answer::Ok);
        // Each case makes a fresh window and runs it modally, with one Ok queued for its box.
        m_window = makeEducatorWindow(EducatorWindow::Workplan, c.edId);
        auto* window = dynamic_cast<appraisal::PagedStandardWindow*>(m_window.get());
        ASSERT_NE(window, nullptr);
        if (c.shows) {
            window->exec();  // ends by itself
            // Post level 01 shows no standards, so the count reads 0. The deputy at 03 with
            // nothing chosen still counts seven.
            EXPECT_EQ(window->txtStandardMax->text(), c.postLevel == u"01"_s ? u"0"_s : u"7"_s);
        } else {
            EXPECT_EQ(window->exec(), QDialog::Rejected);
        }
        // Whether or not the window showed first, it ends hidden after exactly one message.
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(dialogs().prompts(), std::vector<QString>{c.message});
        dialogs().clear();
    }
    // "5x" reads as 5, "3.0" as 3.
    chooseAll(Deputy, 1);
    // With standard 1 chosen, both loosely written values load without any box.
    for (const QString& postLevel : {u"5x"_s, u"3.0"_s}) {
        setPostLevel(Deputy, postLevel);
        ASSERT_NE(openPlan(Deputy), nullptr) << postLevel.toStdString();
    }
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_F(WorkplanWindowTest, SavedRowsStayWithTheirItemsAfterTheChoiceChanged)
{
    for (const int item : {10, 12, 13})
        choose(Deputy, 1, item);
    // Saved when items 11, 12 and 13 were chosen: 11 is no longer shown.
    storePlan(Deputy, 1, 11, u"1"_s, u"targets of 11"_s, u"week 1"_s);
    storePlan(Deputy, 1, 12, u"1"_s, u" "_s, u"week 2"_s);
    storePlan(Deputy, 1, 13, u"0"_s, u"targets of 13"_s);
    // Last year's row for item 10 is left alone by both the shown plan and the save.
    storePlan(Deputy, 1, 10, u"0"_s, u"last year's"_s, u" "_s, Year - 1);
    appraisal::PagedStandardWindow* window = openPlan(Deputy);
    ASSERT_NE(window, nullptr);
    const grid::GridSheet& grid = *window->gridPL;
    // Stored row 11 has no shown item, so only the three chosen keys are listed.
    EXPECT_EQ(keysShown(grid, 3), (std::vector<qint64>{10, 12, 13}));
    EXPECT_EQ(grid.GetCellText(4, 9), u"0"_s);
    // Item 12's stored key activity of 1 ticks its box; item 10 has no row this year and item 13
    // stored 0.
    EXPECT_EQ(grid.GetCellText(4, 10), u"1"_s);
    EXPECT_EQ(grid.GetCellText(4, 11), u"0"_s);
    // The block shows the text of its lowest stored key whose text is not blank.
    EXPECT_EQ(grid.GetCellText(7, 9), u"targets of 13"_s);
    // Key 11 is not shown, so its texts are ignored. The targets skip 12's blank and come from 13,
    // while the timeframe comes from 12.
    EXPECT_EQ(grid.GetCellText(8, 9), u"week 2"_s);
    // Row 10 lies inside the block's span, so its targets cell is empty.
    EXPECT_EQ(grid.GetCellText(7, 10), QString());

    save(*window);
    EXPECT_EQ(dialogs().prompts().back(), u"Your Information has been Saved."_s);
    dialogs().clear();
    const std::vector<StoredPlanRow> expected = {
        {10, u"0"_s, u"targets of 13"_s, u"week 2"_s, u" "_s, u" "_s, u"03/03/2026"_s},
        {12, u"1"_s, u" "_s, u" "_s, u" "_s, u" "_s, u"03/03/2026"_s},
        {13, u"0"_s, u" "_s, u" "_s, u" "_s, u" "_s, u"03/03/2026"_s},
    };
    // The save rewrites the year's slice as one row per shown item. The block's texts go on its
    // first item and the other items get blanks, key 11's row is removed and every date becomes
    // the day of the test clock.
    EXPECT_EQ(storedPlan(Deputy, 1), expected);
    // Last year's row survives the save.
    EXPECT_EQ(storedPlan(Deputy, 1, Year - 1).size(), 1u);
    EXPECT_EQ(grid.GetCellText(7, 9), u"targets of 13"_s);
}

TEST_F(WorkplanWindowTest, SaveStoresTheTypedPlanCleanedAndReloadsIt)
{
    appraisal::PagedStandardWindow* window = openPlan(fx::HodA);
    ASSERT_NE(window, nullptr);
    grid::GridSheet& grid = *window->gridPL;
    // Leading blanks and the trailing line break are trimmed while the inner break is kept, and a
    // text made only of blanks and line breaks is stored as a single space.
    grid.SetCellText(7, 9, u"  Targets\r\nof the block\r\n"_s);
    grid.SetCellText(8, 9, u" \r\n "_s);
    grid.SetCellText(4, 10, u"1"_s);
    // Row 16 anchors the second block. The quotes in the text have to survive the save and the
    // reload.
    grid.SetCellText(10, 16, u"O'Neill's factors"_s);

    // No to the save question writes nothing.
    dialogs().queueAnswer(Answer::No);
    window->cmdSave->click();
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"Save Data ?\r\n\r\nAre you Sure ?"_s});
    dialogs().clear();
    EXPECT_TRUE(storedPlan(fx::HodA, 6).empty());

    save(*window);
    save(*window);  // twice: still one row per item
    dialogs().clear();
    const std::vector<StoredPlanRow> stored = storedPlan(fx::HodA, 6);
    // There is one row per item, nineteen in all, stored under standard 6.
    ASSERT_EQ(stored.size(), 19u);
    EXPECT_EQ(stored[0].targets, u"Targets\r\nof the block"_s);
    EXPECT_EQ(stored[0].timeframe, u" "_s);
    EXPECT_EQ(stored[0].date, u"03/03/2026"_s);
    EXPECT_TRUE(storedPlan(fx::HodA, 1).empty()) << "post level 2 plans standard 6";
    EXPECT_EQ(grid.GetCellText(7, 9), u"Targets\r\nof the block"_s);
    EXPECT_EQ(grid.GetCellText(4, 10), u"1"_s);
    EXPECT_EQ(grid.GetCellText(10, 16), u"O'Neill's factors"_s);

    // The register finds this year's work plan, and not last year's.
    const RegisterQueries queries(school());
    EXPECT_TRUE(queries.hasWorkplan(fx::HodA, Year));
    EXPECT_FALSE(queries.hasWorkplan(fx::HodA, Year + 1));
}

TEST_F(WorkplanWindowTest, OnlyTheCellsThatAreStoredTakeTyping)
{
    appraisal::PagedStandardWindow* window = openPlan(fx::HodA);
    ASSERT_NE(window, nullptr);
    const grid::GridSheet& grid = *window->gridPL;
    const int closingRow = grid.RowCount();
    ASSERT_EQ(closingRow, 28);
    const QAbstractItemModel& model = *window->gridPL->view()->model();
    // The model counts from 0 while the grid counts from 1, so both coordinates drop by one.
    const auto flagsOf = [&](int col, int row) { return model.flags(model.index(row - 1, col - 1)); };

    // Nothing reads these back: the name, the cell after the identity
    // number, two column headings and the closing row.
    for (const auto& [col, row] : {std::pair{5, 1}, {10, 1}, {9, 7}, {10, 7}, {1, closingRow}}) {
        EXPECT_FALSE(flagsOf(col, row) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable))
            << "(" << col << ", " << row << ")";
    }
    // What the save stores still takes typing: each row's check box and
    // each heading block's four plan texts (the last block starts two rows
    // above the closing row).
    for (const int row : {9, closingRow - 1})
        EXPECT_TRUE(flagsOf(4, row) & Qt::ItemIsUserCheckable) << row;
    for (const int row : {9, closingRow - 2}) {
        for (int col = 7; col <= 10; ++col)
            EXPECT_TRUE(flagsOf(col, row) & Qt::ItemIsEditable) << "(" << col << ", " << row << ")";
    }
}

TEST_F(WorkplanWindowTest, AFailedSaveKeepsTheStoredPlanAndTheTyping)
{
    chooseAll(Deputy, 1);
    storePlan(Deputy, 1, 10, u"1"_s, u"stored targets"_s);
    appraisal::PagedStandardWindow* window = openPlan(Deputy);
    ASSERT_NE(window, nullptr);
    grid::GridSheet& grid = *window->gridPL;
    // This is the plan as stored before any failed save; it is compared again after each failure.
    const std::vector<StoredPlanRow> before = storedPlan(Deputy, 1);

    // Too long for its column: refused before anything is written.
    grid.SetCellText(8, 9, QString(256, u'x'));
    dialogs().queueAnswer(Answer::Yes);
    dialogs().queueAnswer(Answer::Ok);
    window->cmdSave->click();
    EXPECT_EQ(dialogs().prompts().back(),
              u"The text in row 1 is longer than 255 characters. Please shorten it and save again."_s);
    dialogs().clear();
    EXPECT_EQ(storedPlan(Deputy, 1), before);
    // The refused text stays in its cell so the user can shorten it.
    EXPECT_EQ(grid.GetCellText(8, 9), QString(256, u'x'));

    // A write that fails half-way: the old rows stay whole.
    grid.SetCellText(8, 9, u"week 3"_s);
    // The trigger aborts only the insert for item 12, so the old rows stay whole only if the save
    // undoes its partial write as one unit.
    school().execute(u"CREATE TRIGGER refuse_plan BEFORE INSERT ON Telvo_Educator_Workplan WHEN NEW.CriteriaID = 12 "
                     u"BEGIN SELECT RAISE(ABORT, 'the disk is full'); END"_s);
    dialogs().queueAnswer(Answer::Yes);
    dialogs().queueAnswer(Answer::Ok);
    window->cmdSave->click();
    // The second box is the error report, carrying the database's message and the name of the
    // routine.
    ASSERT_EQ(dialogs().boxes().size(), 2u);
    EXPECT_TRUE(dialogs().boxes()[1].prompt.contains(u"the disk is full"_s));
    EXPECT_TRUE(dialogs().boxes()[1].prompt.endsWith(u"Procedure: saveEducatorWorkplan Routine"_s));
    dialogs().clear();
    EXPECT_EQ(storedPlan(Deputy, 1), before);
    EXPECT_EQ(grid.GetCellText(8, 9), u"week 3"_s);
    EXPECT_TRUE(window->gridPL->isVisible());

    // Another user saved meanwhile: refused, nothing written.
    school().execute(u"DROP TRIGGER refuse_plan"_s);
    // Changing the stored rows outside the window makes the next save refuse them as changed by
    // another user.
    school().execute(u"UPDATE Telvo_Educator_Workplan SET Targets = 'theirs' WHERE EdID = ?"_s, {Deputy});
    dialogs().queueAnswer(Answer::Yes);
    dialogs().queueAnswer(Answer::Ok);
    window->cmdSave->click();
    EXPECT_EQ(dialogs().prompts().back(), SliceSave::changedByAnotherUserMessage());
    dialogs().clear();
    // The other user's text is kept in the table, and the typing stays in the grid.
    EXPECT_EQ(storedPlan(Deputy, 1).front().targets, u"theirs"_s);
    EXPECT_EQ(grid.GetCellText(8, 9), u"week 3"_s);
}

TEST_F(WorkplanWindowTest, TheTargetsColumnFillsTheGridsWidthAndNeverLessThanItsMinimum)
{
    appraisal::PagedStandardWindow* window = openPlan(fx::HodA);
    ASSERT_NE(window, nullptr);
    grid::GridSheet& grid = *window->gridPL;
    workplan::sheet::FitTargetsColumn(grid, 30000);
    // The targets column takes what 30000 leaves after 540 and the other listed column widths:
    // 30000 - 540 - 15980 = 13480.
    EXPECT_EQ(grid.ColWidth(7), 30000 - 540 - (2500 + 495 + 7000 + 3 * 1995));
    workplan::sheet::FitTargetsColumn(grid, 12000);
    // From 12000 the same sum gives -4520, so the column falls back to its minimum of 1000.
    EXPECT_EQ(grid.ColWidth(7), 1000);
}

TEST_F(WorkplanWindowTest, PrintsAndExportsWhatTheSheetShows)
{
    for (int standard = 1; standard <= 7; ++standard)
        chooseAll(Deputy, standard);
    appraisal::PagedStandardWindow* window = openPlan(Deputy);
    ASSERT_NE(window, nullptr);
    // Two clicks on Next move to standard 3, which both the printout and the export name.
    window->cmdNext->click();
    window->cmdNext->click();
    grid::GridSheet& grid = *window->gridPL;
    // Typing that has not been saved must still reach both the printout and the export.
    grid.SetCellText(7, 9, u"Unsaved target"_s);

    // While the print dialog runs, it is handed the window's own grid with its top border switched
    // to a fine line.
    const QString printed =
        PrintToPdf(dialogs(), *window->cmdPrint, tempPath(u"plan.pdf"_s), [&](frm2012PrintGrids& dialog) {
            EXPECT_EQ(dialog.pGrid, &grid);
            EXPECT_EQ(grid::GridSheetReader(grid).GetCellBorder(1, 1, grid::Side::Top).style, grid::BorderStyle::FineSolid);
        });
    // After printing, the grid's border is solid again.
    EXPECT_EQ(grid::GridSheetReader(grid).GetCellBorder(1, 1, grid::Side::Top).style, grid::BorderStyle::Solid);
    // The layout's blanks and line breaks aside.
    const QString text = printed.simplified();
    EXPECT_TRUE(text.contains(u"Telvo Instrument - Performance Appraisal"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"2026/03/03"_s));
    EXPECT_TRUE(text.contains(u"Unsaved target"_s));
    EXPECT_TRUE(text.contains(u"PERFORMANCE STANDARD 3"_s, Qt::CaseInsensitive));
    dialogs().clear();

    const QString file = tempPath(u"plan.xls"_s);
    // The offered file name carries the educator key and the page, shown as standard 3 of 7.
    const std::optional<QString> offered = ExportToFile(dialogs(), *window->cmdExport, file);
    ASSERT_TRUE(offered);
    EXPECT_EQ(*offered,
              u"Hollin v1.1.0 - Telvo WorkPlan (Ed %1, 3 of 7)  - 2026-03-03 21-05.xls"_s.arg(Deputy));
    // Exporting raises no message box.
    EXPECT_TRUE(dialogs().boxes().empty());
    ReadBook book;
    readWithXlrd(file, &book);
    EXPECT_EQ(book.sheetNames, QStringList{u"WorkPlan"_s});
    EXPECT_NE(findCell(book, u"Unsaved target"_s), nullptr);

    // Laid out as the sheet: each heading's block of items is joined down
    // under it and shows the heading once, though each of its rows holds it;
    // the descriptors and the targets wrap in their cells.
    ExpectGridLayout(grid, book);
    QMap<QString, int> blocks;  // heading -> its blocks
    const int firstItem = appraisal::standardsheet::FirstItemRow;
    const int lastItem = appraisal::standardsheet::LastItemRow(grid);
    // A row counts as a block when column 1 is not spanned there or a span starts on it, so each
    // heading's count is the number of blocks it heads.
    for (int row = firstItem; row <= lastItem; ++row) {
        int col = 0, anchorRow = 0, cols = 0, rows = 0;
        if (!grid.GetCellSpan(1, row, col, anchorRow, cols, rows) || anchorRow == row)
            ++blocks[grid.GetCellText(1, row)];
    }
    // Having fewer blocks than item rows proves that at least one heading spans several items.
    ASSERT_LT(blocks.size(), lastItem - firstItem + 1) << "a heading over several items";
    for (auto it = blocks.cbegin(); it != blocks.cend(); ++it) {
        // Each heading's text appears in the workbook once per block, not once per row.
        const auto shown = std::count_if(book.cells.begin(), book.cells.end(),
                                         [&](const ReadCell& cell) { return cell.text == it.key(); });
        EXPECT_EQ(shown, it.value()) << it.key().toStdString();
    }
    const int row = firstItem;
    // The workbook counts columns one lower than the sheet does.
    EXPECT_TRUE(book.layoutAt(row, workplan::sheet::ActivityCol - 1).wrap);
    const ReadLayout targets = book.layoutAt(row, workplan::sheet::TargetsCol - 1);
    EXPECT_TRUE(targets.wrap);
    EXPECT_EQ(targets.down, 0) << "at the top";
    EXPECT_EQ(targets.left, (ReadBorder{1, u"#000000"_s})) << "the fine line of paper";
}

// The targets column takes what the window's width leaves it: from a wide
// window it is wider than the page, and prints at the page's width.
TEST_F(WorkplanWindowTest, NoPrintoutCutsAWordOrTheRightBorderAtAnyWindowWidth)
{
    // Every item of standard 1 is chosen, so the first item row has a targets cell for the long
    // text.
    chooseAll(Deputy, 1);
    appraisal::PagedStandardWindow* window = openPlan(Deputy);
    ASSERT_NE(window, nullptr);
    grid::GridSheet& grid = *window->gridPL;
    const int row = appraisal::standardsheet::FirstItemRow;
    const QString targets = u"Hold a meeting with the heads of department in the first week of each term to set "
                            u"the goals of the term, follow them up every month and record the outcome"_s;
    UserEditsCell(grid, workplan::sheet::TargetsCol, row, targets);
    UserEditsCell(grid, workplan::sheet::TargetsCol + 1, row, u"Every term"_s);
    UserEditsCell(grid, workplan::sheet::TargetsCol + 2, row, u"Minutes of the meetings"_s);
    UserEditsCell(grid, workplan::sheet::TargetsCol + 3, row, u"Staff turnover"_s);

    // From a window narrow enough to shrink the sheet onto one page to one
    // wider than a full-HD screen; from 2,100 pixels on, the targets column
    // alone is wider than the page.
    for (const int width : {1400, 1700, 2000, 2100, 2300, 2600}) {
        SCOPED_TRACE(width);
        window->resize(width, window->height());
        // Posted resize events must be handled before the column widths and the printout are read.
        QCoreApplication::sendPostedEvents();
        ASSERT_EQ(window->width(), width);
        if (width >= 2100) {
            // A4 less the print dialog's left margin of 8 mm.
            ASSERT_GT(grid.ColWidth(workplan::sheet::TargetsCol), 11906 - 454);
        }
        const QString pdf = tempPath(u"plan-%1.pdf"_s.arg(width));
        PrintToPdf(dialogs(), *window->cmdPrint, pdf);
        const QStringList pages = pdfPageTexts(pdf);
        // The pages' text is split on whitespace, so each shown word is found whole wherever the
        // printout broke its lines.
        const QStringList printed = pages.join(u"\n"_s).split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
        for (const QString& word : ShownWords(grid))
            EXPECT_TRUE(printed.contains(word)) << word.toStdString() << " is not printed";
        for (int page = 1; page <= pages.size(); ++page)
            EXPECT_EQ(PrintedRightBorderFault(pdf, page), QString());
        // The long target is checked on the page where it is found.
        const auto targetsPage = std::find_if(pages.begin(), pages.end(),
                                              [](const QString& page) { return page.contains(u"Hold a"_s); });
        ASSERT_NE(targetsPage, pages.end());
        EXPECT_EQ(PrintedTextFault(pdf, int(targetsPage - pages.begin()) + 1, targets), QString());
    }
}

// A heading with two key activities is a block of two rows, which a long
// target outgrows where the window leaves its column narrow. At every width
// at which the plan fits one page the target prints whole: its rows grow on
// paper, while the screen keeps them.
TEST_F(WorkplanWindowTest, ATargetLongerThanItsBlockPrintsWholeWhereverThePlanFitsOnePage)
{
    for (const int item : {10, 11})
        choose(Deputy, 1, item);
    appraisal::PagedStandardWindow* window = openPlan(Deputy);
    ASSERT_NE(window, nullptr);
    grid::GridSheet& grid = *window->gridPL;
    const int row = appraisal::standardsheet::FirstItemRow;
    ASSERT_EQ(spanRows(grid, workplan::sheet::TargetsCol, row), 2);
    const QString targets[] = {
        u"Hold a meeting with the heads of department in the first week of each term to set the goals for the "
        u"term, and then follow them up every month."_s,
        u"Visit each class of the foundation phase twice each term with its head of department, look at the "
        u"books of the learners and the planning of the teacher, give written feedback within a week of each "
        u"visit, agree with each teacher on one thing to improve before the next visit, keep a record of what "
        u"was agreed and whether it was done, report to the management team at the end of every term on what "
        u"improved and what did not, and plan the support each teacher needs next term."_s,
    };
    for (const QString& target : targets) {
        SCOPED_TRACE(target.size());
        // Each target is tried at widths rising in steps of 100 from 1400.
        UserEditsCell(grid, workplan::sheet::TargetsCol, row, target);
        // From a common laptop's width up, until the plan no longer shrinks
        // onto one page.
        for (int width = 1400;; width += 100) {
            SCOPED_TRACE(width);
            window->resize(width, window->height());
            QCoreApplication::sendPostedEvents();
            ASSERT_EQ(window->width(), width);
            // The screen heights of the block's two rows are taken before printing, to check
            // afterwards that printing did not change them.
            const int screenHeights[] = {grid.RowHeight(row), grid.RowHeight(row + 1)};
            const QString pdf = tempPath(u"plan-%1.pdf"_s.arg(width));
            const QStringList cuts = PrintedLineCutsOfWindow(dialogs(), *window->cmdPrint, pdf);
            // The first width whose printout needs a second page ends the search; the narrowest
            // width must still fit on one page.
            if (pdfPageTexts(pdf).size() > 1) {
                EXPECT_GT(width, 1400);
                break;
            }
            EXPECT_EQ(cuts, QStringList());
            EXPECT_EQ(PrintedTextFault(pdf, 1, target), QString());
            EXPECT_EQ(grid.RowHeight(row), screenHeights[0]);
            EXPECT_EQ(grid.RowHeight(row + 1), screenHeights[1]);
        }
    }
}

TEST_F(WorkplanWindowTest, TheRegisterOpensTheWorkplanOnlyWithThisYearsDescriptors)
{
    // Only last year's choice exists, so the register refuses the work plan.
    choose(Deputy, 1, 10, u"Yes"_s, Year - 1);
    signIn(fx::user::Deputy);  // the deputy's own account
    const RegisterQueries queries(school());
    const SignedInUser user = userOf(fx::user::Deputy);
    const RegisterCommands commands(queries, user, Year, Year);
    EXPECT_EQ(commands.check(RuleOf(EducatorWindow::Workplan), Deputy, u"x"_s).refusal,
              RegisterCommands::descriptorsMissingMessage());

    // The descriptor choice of this year, saved through its window, opens it.
    appraisal::PagedStandardWindow* window = open(EducatorWindow::Descriptors, Deputy);
    ASSERT_NE(window, nullptr);
    // Saving the descriptor window writes this year's choice, which the same commands object then
    // accepts.
    save(*window);
    dialogs().clear();
    const CommandDecision decision = commands.check(RuleOf(EducatorWindow::Workplan), Deputy, u"x"_s);
    EXPECT_TRUE(decision.opens()) << decision.refusal.toStdString();
    EXPECT_NE(makeEducatorWindow(EducatorWindow::Workplan, Deputy), nullptr);
}

}  // namespace

// Text typed into a cell whose editor is still open is the user's work as
// much as a finished edit: leaving asks, and No keeps the text in its cell.
TEST_F(WorkplanWindowTest, TextStillBeingTypedIsNeverLeftWithoutAQuestion)
{
    chooseAll(fx::PostLevel5, 1);
    appraisal::PagedStandardWindow* window = openPlan(fx::PostLevel5);
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    // Key clicks reach the focused widget only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->gridPL->SetActiveCell(7, 9);
    window->gridPL->view()->setFocus();
    // Typing into the focused grid opens the cell's editor, so the text stays in the editor and is
    // not committed.
    for (const QChar ch : u"read"_s)
        QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    ASSERT_NE(QApplication::focusWidget(), window->gridPL->view()) << "the cell's editor is open";
    EXPECT_TRUE(IsButtonMarked(window->cmdSave)) << "Save turns yellow at the first keystroke";

    dialogs().queueAnswer(Answer::No);
    // Answering No on close keeps the window open, the text in its cell and Save marked.
    window->close();
    EXPECT_TRUE(AskedUnsavedQuestion(dialogs()));
    dialogs().clear();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->gridPL->GetCellText(7, 9), u"read"_s);
    EXPECT_TRUE(IsButtonMarked(window->cmdSave));
}

TEST_F(WorkplanWindowTest, ATypedPlanIsNeverLeftWithoutAQuestion)
{
    for (int standard = 1; standard <= 2; ++standard)
        chooseAll(fx::PostLevel5, standard);
    const auto typeTargets = [](appraisal::PagedStandardWindow& window) {
        UserEditsCell(*window.gridPL, 7, 9, u"read daily"_s);
    };
    const auto typed = [](const appraisal::PagedStandardWindow& window) {
        return window.gridPL->GetCellText(7, 9) == u"read daily"_s;
    };
    ExpectEveryWayOutAsksWhileUnsaved(dialogs(), [&] {
        appraisal::PagedStandardWindow* window = openPlan(fx::PostLevel5);
        return UnsavedWindowProbe{window, window->cmdDone, [=] { typeTargets(*window); }, [=] { return typed(*window); },
                                  [=] { return IsButtonMarked(window->cmdSave); }};
    });

    appraisal::PagedStandardWindow* window = openPlan(fx::PostLevel5);
    ASSERT_NE(window, nullptr);
    typeTargets(*window);
    dialogs().queueAnswer(Answer::No);
    window->cmdNext->click();
    EXPECT_TRUE(AskedUnsavedQuestion(dialogs()));
    dialogs().clear();
    EXPECT_EQ(window->txtStandardID->text(), u"1"_s);
    EXPECT_TRUE(typed(*window));
    EXPECT_TRUE(IsButtonMarked(window->cmdSave));

    // Yes leaves standard 1 without saving: standard 2 opens unmarked and nothing is stored for
    // standard 1.
    dialogs().queueAnswer(Answer::Yes);
    window->cmdNext->click();
    EXPECT_TRUE(AskedUnsavedQuestion(dialogs()));
    dialogs().clear();
    EXPECT_EQ(window->txtStandardID->text(), u"2"_s);
    EXPECT_FALSE(IsButtonMarked(window->cmdSave));
    EXPECT_TRUE(storedPlan(fx::PostLevel5, 1).empty());

    // Saved work leaves without a word.
    typeTargets(*window);
    save(*window);
    dialogs().clear();
    EXPECT_FALSE(IsButtonMarked(window->cmdSave));
    // After a save, both paging back and Done leave without asking anything.
    window->cmdPrevious->click();
    EXPECT_EQ(window->txtStandardID->text(), u"1"_s);
    window->cmdDone->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(dialogs().boxes().empty());
}
