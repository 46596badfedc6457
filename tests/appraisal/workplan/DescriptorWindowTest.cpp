/*
 * Tests the descriptor-choice window. It lists every item of the shown standard with a Yes or No
 * status column and stores the whole slice for the educator, standard and data year. The fixture
 * reads the stored choice back in key order, and reads the shown statuses from the first item row
 * down. The cases cover the all-Yes default, stored choices of the year shown by key while other
 * years and standards stay untouched, post level 2, refusals for unknown educators, invalid post
 * levels and a deleted standard, and the question asked before an unsaved choice is left.
 */
#include "WorkplanTestSchool.h"

#include "common/ButtonMark.h"
#include "platform/grid/GridSheetReader.h"
#include "support/UnsavedWayOut.h"
#include "support/UserEdit.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;
namespace fx = schooldb::fixture;
namespace Answer = dialogs::Answer;

namespace {

// At this post level the window pages through seven standards.
constexpr int Deputy = fx::DeputyA;  // post level "03"
// The status is the sixth grid column; item rows start at row 9.
constexpr int StatusCol = 6;

class DescriptorWindowTest : public WorkplanTestSchool {
protected:
    appraisal::PagedStandardWindow* openChoice(qint64 edId) { return open(EducatorWindow::Descriptors, edId); }

    // The stored choice of the slice as "key:status:date", in key order.
    QStringList storedChoice(int edId, int standard, int year = Year)
    {
        // Dates come back as stored text, so the save test can compare them with the day of the
        // test clock.
        QStringList rows;
        const db::Recordset rs = school().query(u"SELECT CriteriaID, Status, DateCompleted FROM Telvo_Educator_Desc "
                                                u"WHERE DataYear = ? AND EdID = ? AND StandardID = ? ORDER BY CriteriaID"_s,
                                                {year, edId, standard});
        for (const auto& row : rs.rows())
            rows << row[0].toString() + u":"_s + row[1].toString() + u":"_s + row[2].toString();
        return rows;
    }
    static QStringList statusesShown(const grid::GridSheet& grid)
    {
        QStringList statuses;
        // Reading stops before the last grid row, so that row is never read as an item.
        for (int row = 9; row < grid.RowCount(); ++row)
            statuses << grid.GetCellText(StatusCol, row);
        return statuses;
    }
    qint64 itemCount(int standard)
    {
        // Both the post level 3 deputy and the post level 2 educator choose from this criteria
        // table.
        return count(u"SELECT COUNT(*) FROM Telvo_PerformanceCriteriasPL3to4 WHERE StandardID = ?"_s, {standard});
    }
};

TEST_F(DescriptorWindowTest, ListsEveryItemOfTheStandardChosenUntilSaidOtherwise)
{
    appraisal::PagedStandardWindow* window = openChoice(Deputy);
    ASSERT_NE(window, nullptr);
    const grid::GridSheet& grid = *window->gridPL;
    EXPECT_EQ(window->objectName(), u"frmChooseDescriptors"_s);
    EXPECT_EQ(window->windowTitle(), u"Telvo Instrument - WorkPlan"_s);
    EXPECT_EQ(window->txtStandardMax->text(), u"7"_s);
    EXPECT_TRUE(window->cmdNext->isEnabled());
    EXPECT_FALSE(window->cmdPrevious->isEnabled());
    EXPECT_EQ(grid.ColCount(), 6);
    EXPECT_EQ(grid.GetCellText(1, 1), u"Educator:"_s);
    EXPECT_TRUE(grid.GetCellText(2, 1).startsWith(u" "_s));

    std::vector<qint64> expected;
    // The expected keys run from 1 to the item count, because every item of standard 1 is listed
    // in key order.
    for (qint64 key = 1; key <= itemCount(1); ++key)
        expected.push_back(key);
    EXPECT_EQ(keysShown(grid, 4), expected);
    // With nothing stored, every item shows Yes.
    EXPECT_EQ(statusesShown(grid), QStringList(static_cast<int>(expected.size()), u"Yes"_s));
    const db::Recordset item = school().query(u"SELECT Criteria, CriteriaLetter, Activity FROM "
                                              u"Telvo_PerformanceCriteriasPL3to4 WHERE StandardID = 1 AND CriteriaID = 2"_s);
    // An item's column 1 joins its criteria, a blank line and its lettered activity. Item 2 is on
    // row 10, one row below item 1.
    EXPECT_EQ(grid.GetCellText(1, 10), item.text(u"Criteria"_s) + u"\r\n  \r\n("_s + item.text(u"CriteriaLetter"_s) +
                                           u")"_s + item.text(u"Activity"_s));
    grid::GridSheet& sheet = *window->gridPL;
    // The cursor is moved to the first item's status cell to check that it is an unlocked Yes/No
    // combo list and that the active cell follows the cursor.
    sheet.setCursorCol(StatusCol);
    sheet.setCursorRow(9);
    EXPECT_EQ(grid::GridSheetReader(sheet).CellType(), grid::CellKind::ComboList);
    EXPECT_EQ(grid::GridSheetReader(sheet).CellListItems(), (QStringList{u"Yes"_s, u"No"_s}));
    EXPECT_FALSE(grid::GridSheetReader(sheet).CellLocked());
    EXPECT_EQ(grid::GridSheetReader(grid).ActiveCol(), StatusCol);
    EXPECT_EQ(grid::GridSheetReader(grid).ActiveRow(), 9);

    // Post level 2 chooses on standard 1 of the same tables, one of one.
    appraisal::PagedStandardWindow* hod = openChoice(fx::HodA);
    ASSERT_NE(hod, nullptr);
    // Post level 2 has a single standard, so both paging buttons are disabled.
    EXPECT_EQ(hod->txtStandardMax->text(), u"1"_s);
    EXPECT_FALSE(hod->cmdNext->isEnabled());
    EXPECT_FALSE(hod->cmdPrevious->isEnabled());
    EXPECT_EQ(keysShown(*hod->gridPL, 4), expected);
    EXPECT_TRUE(hod->gridPL->GetCellText(1, 2).startsWith(u"Performance Standard 1: LEADING"_s));
    // Neither window showed a message box while loading.
    EXPECT_TRUE(dialogs().boxes().empty());
}

TEST_F(DescriptorWindowTest, TheStoredChoiceOfTheYearIsShownByKeyAndSavedWhole)
{
    choose(Deputy, 1, 3, u"No"_s);
    choose(Deputy, 1, 99, u"No"_s);             // an item no longer in the instrument
    choose(Deputy, 1, 4, u"No"_s, Year - 1);    // another year
    choose(Deputy, 2, 1, u"No"_s);              // another standard
    // Of the four stored rows, only item 3 of this year's standard 1 shows. Item 4 still shows Yes
    // because its No belongs to another year.
    appraisal::PagedStandardWindow* window = openChoice(Deputy);
    ASSERT_NE(window, nullptr);
    grid::GridSheet& grid = *window->gridPL;
    QStringList expected = statusesShown(grid);
    EXPECT_EQ(expected[2], u"No"_s);
    EXPECT_EQ(expected[3], u"Yes"_s);

    grid.SetCellText(StatusCol, 13, u"No"_s);  // item 5
    expected[4] = u"No"_s;
    dialogs().queueAnswer(Answer::Yes);
    dialogs().queueAnswer(Answer::Ok);
    window->cmdSave->click();
    dialogs().queueAnswer(Answer::Yes);
    dialogs().queueAnswer(Answer::Ok);
    // A second save checks that saving again still writes one row per item. Each save asks and
    // then confirms, which makes four prompts in all.
    window->cmdSave->click();
    ASSERT_EQ(dialogs().prompts().size(), 4u);
    EXPECT_EQ(dialogs().prompts()[1], u"Your Information has been Saved."_s);
    dialogs().clear();

    QStringList stored;
    for (int i = 0; i < expected.size(); ++i)
        stored << QString::number(i + 1) + u":"_s + expected[i] + u":2026-03-03"_s;
    EXPECT_EQ(storedChoice(Deputy, 1), stored);
    EXPECT_EQ(statusesShown(grid), expected);
    // Rows of other years and other standards are left as they were.
    EXPECT_EQ(storedChoice(Deputy, 1, Year - 1).size(), 1);
    EXPECT_EQ(storedChoice(Deputy, 2).size(), 1);

    // The register finds this year's choice, and not in another year.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Telvo_Educator_Desc WHERE EdID = ? AND DataYear = ?"_s, {Deputy, Year}),
              itemCount(1) + 1);
}

TEST_F(DescriptorWindowTest, PostLevelTwoStoresUnderStandardOne)
{
    appraisal::PagedStandardWindow* window = openChoice(fx::HodA);
    ASSERT_NE(window, nullptr);
    // Row 9 holds item 1, so its No becomes the first stored row under standard 1.
    window->gridPL->SetCellText(StatusCol, 9, u"No"_s);
    dialogs().queueAnswer(Answer::Yes);
    dialogs().queueAnswer(Answer::Ok);
    window->cmdSave->click();
    dialogs().clear();
    const QStringList stored = storedChoice(fx::HodA, 1);
    ASSERT_EQ(stored.size(), itemCount(1));
    EXPECT_EQ(stored[0], u"1:No:2026-03-03"_s);
    EXPECT_EQ(window->gridPL->GetCellText(StatusCol, 9), u"No"_s);
}

TEST_F(DescriptorWindowTest, AnEducatorWithoutAWholePostLevelOfOneToFiveClosesTheWindowWithItsMessage)
{
    const QString invalid = u"Invalid PostLevel for Educator."_s;
    const struct {
        const char* label;
        qint64 edId;
        db::Value postLevel;
        QString message;
    } cases[] = {
        {"unknown educator", 9999, db::Null(), u"Error Loading Selected Educator"_s},
        {"empty", Deputy, u""_s, invalid},
        {"null", Deputy, db::Null(), invalid},
        {"06", Deputy, u"06"_s, invalid},
        {"2.5", Deputy, u"2.5"_s, invalid},
        {"-3", Deputy, u"-3"_s, invalid},
        {"+3", Deputy, u"+3"_s, invalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case overwrites the deputy's post level. The unknown-educator case writes it too,
        // but it opens a key that has no record.
        setPostLevel(Deputy, c.postLevel);
        dialogs().queueAnswer(Answer::Ok);
        // The window is made but not shown, then run modally. Each refusal rejects it after one
        // message box, which the queued Ok answers.
        m_window = makeEducatorWindow(EducatorWindow::Descriptors, c.edId);
        EXPECT_EQ(m_window->exec(), QDialog::Rejected);
        EXPECT_EQ(dialogs().prompts(), std::vector<QString>{c.message});
        dialogs().clear();
    }
}

TEST_F(DescriptorWindowTest, AStandardThatIsGoneClosesTheWindowWithItsMessage)
{
    // Deleting standard 2 leaves standard 1 loadable, so the window opens and fails only when it
    // pages forward.
    school().execute(u"DELETE FROM Telvo_PerformanceStandardsPL3to4 WHERE StandardID = 2"_s);
    appraisal::PagedStandardWindow* window = openChoice(Deputy);
    ASSERT_NE(window, nullptr);
    dialogs().queueAnswer(Answer::Ok);
    window->cmdNext->click();
    EXPECT_EQ(dialogs().prompts(), std::vector<QString>{u"Error Loading Performance Standards"_s});
    dialogs().clear();
    // The load error closes the window.
    EXPECT_FALSE(window->isVisible());
}

}  // namespace

// The test probes every way out of the window with an unsaved No choice, then checks paging. No
// keeps standard 1 with the choice, while Yes moves on and drops the choice.
TEST_F(DescriptorWindowTest, AChoiceMadeIsNeverLeftWithoutAQuestion)
{
    const auto chooseNo = [](appraisal::PagedStandardWindow& window) {
        UserEditsCell(*window.gridPL, StatusCol, 9, u"No"_s);
    };
    const auto chosen = [](const appraisal::PagedStandardWindow& window) {
        return window.gridPL->GetCellText(StatusCol, 9) == u"No"_s;
    };
    // The factory builds a fresh window for each way out, with hooks that make the edit, detect it
    // and read the Save mark.
    ExpectEveryWayOutAsksWhileUnsaved(dialogs(), [&] {
        appraisal::PagedStandardWindow* window = openChoice(Deputy);
        return UnsavedWindowProbe{window, window->cmdDone, [=] { chooseNo(*window); }, [=] { return chosen(*window); },
                                  [=] { return IsButtonMarked(window->cmdSave); }};
    });

    appraisal::PagedStandardWindow* window = openChoice(Deputy);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(IsButtonMarked(window->cmdSave));
    chooseNo(*window);
    EXPECT_TRUE(IsButtonMarked(window->cmdSave));
    // No to the unsaved question keeps the window on its standard with the edit still in place.
    dialogs().queueAnswer(Answer::No);
    window->cmdNext->click();
    EXPECT_TRUE(AskedUnsavedQuestion(dialogs()));
    dialogs().clear();
    EXPECT_EQ(window->txtStandardID->text(), u"1"_s);
    EXPECT_TRUE(chosen(*window));

    // Yes leaves the unsaved choice behind. Standard 2 opens with Save unmarked, and paging back
    // shows standard 1's first item as Yes again without any question.
    dialogs().queueAnswer(Answer::Yes);
    window->cmdNext->click();
    dialogs().clear();
    EXPECT_EQ(window->txtStandardID->text(), u"2"_s);
    EXPECT_FALSE(IsButtonMarked(window->cmdSave));
    window->cmdPrevious->click();
    EXPECT_TRUE(dialogs().boxes().empty());
    EXPECT_EQ(statusesShown(*window->gridPL).front(), u"Yes"_s) << "the choice left was not kept";
}
