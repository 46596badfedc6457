/*
 * Tests the checklist rules as plain functions, then against the test school's database. The plain
 * cases cover the item range each post level gets, how a click on a Yes or No box settles the
 * pair, the stored status code, and the double-answer check with its message. The data test reads
 * items, educators and answers, and saves through a SliceSave. The slice is remembered before the
 * save. The save replaces the slice's rows, so a row left from an earlier post level disappears
 * and one row remains per entry written.
 */
#include "appraisal/register/RegisterTestSchool.h"
#include "appraisal/scoresheets/ChecklistQueries.h"
#include "appraisal/scoresheets/ChecklistRules.h"
#include "appraisal/scoresheets/SheetEducator.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace scoresheets;
namespace fx = schooldb::fixture;

// Level 1 maps to items 1 to 2, and levels 2, 3 and 5 all map to items 3 to 8. Levels 0 and 6 and
// a negative level get no range at all.
TEST(ChecklistRulesTest, QuestionsOfEachPostLevel)
{
    using Range = std::optional<std::pair<qint64, qint64>>;
    const std::vector<std::pair<int, Range>> cases{
        {1, std::pair<qint64, qint64>{1, 2}}, {2, std::pair<qint64, qint64>{3, 8}},
        {3, std::pair<qint64, qint64>{3, 8}}, {5, std::pair<qint64, qint64>{3, 8}},
        {0, std::nullopt},                    {6, std::nullopt},
        {-1, std::nullopt}};
    for (const auto& [level, range] : cases)
        EXPECT_EQ(ChecklistItemRange(level), range) << level;
}

TEST(ChecklistRulesTest, AClickNeverLeavesBothBoxesOrAnAnsweredRowWithoutAnswer)
{
    // yes and no are the boxes after the grid has already flipped the clicked one; clickedYes says
    // which of the two was clicked.
    struct Case {
        bool yes, no, clickedYes;  // the boxes after the grid took the click
        bool wantYes, wantNo;
    };
    // Trace of the second case: Yes was clicked and is now clear with No also clear, so the answer
    // moves to No and the result is (false, true).
    const Case cases[] = {
        {true, false, true, true, false},   // Yes on an unanswered row
        {false, false, true, false, true},  // Yes cleared: the answer moves to No
        {false, false, false, true, false}, // No cleared: the answer moves to Yes
        {true, true, false, false, true},   // No on a Yes row: only No
        {true, true, true, true, false},    // Yes on a No row: only Yes
        {false, true, false, false, true},  // No on an unanswered row
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolveTicks(c.yes, c.no, c.clickedYes), std::pair(c.wantYes, c.wantNo))
            << c.yes << c.no << c.clickedYes;
    }
}

TEST(ChecklistRulesTest, StoredStatusAndTheDoubleAnswerCheck)
{
    // Yes is stored as 1 and No as 2; no answer and a double answer are both stored as 0.
    EXPECT_EQ(AvailabilityStatus(true, false), 1);
    EXPECT_EQ(AvailabilityStatus(false, true), 2);
    EXPECT_EQ(AvailabilityStatus(false, false), 0);
    EXPECT_EQ(AvailabilityStatus(true, true), 0);

    // Items 5 and 6 both carry two answers; the result 2 is the zero-based index of the first such
    // row, not its item number.
    std::vector<ChecklistEntry> rows{{3, true, false, {}}, {4, false, false, {}}, {5, true, true, {}}, {6, true, true, {}}};
    EXPECT_EQ(FirstDoubleAnswer(rows), 2u);
    rows[2].no = false;
    rows[3].yes = false;
    EXPECT_EQ(FirstDoubleAnswer(rows), std::nullopt);
    // The message takes the item number, here 5, not the row index.
    EXPECT_EQ(DoubleAnswerMessage(5),
              u"You have selected both 'Yes' and 'No' on checklist item (5).\r\nPlease select only one option to continue"_s);
}

class ChecklistDataTest : public RegisterTestSchool {};

TEST_F(ChecklistDataTest, ReadsQuestionsAndWritesOneRowPerListedItem)
{
    // The range is inclusive, so items 3 to 8 give six items.
    const std::vector<ChecklistItem> items = ReadChecklistItems(school(), {3, 8});
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items.front().itemId, 3);
    EXPECT_EQ(items.back().itemId, 8);
    EXPECT_FALSE(items.front().description.isEmpty());

    // An unknown educator yields no educator and a refusal text instead of a failure.
    const SheetEducatorResult missing = ReadSheetEducator(school(), 99999);
    EXPECT_FALSE(missing.educator);
    EXPECT_EQ(missing.refusal, u"Error Loading Selected Educator"_s);
    // An empty, null, "00" or "06" post level all read as level 0. Each educator in the table must
    // load, because the loop dereferences educator directly.
    const std::vector<std::pair<int, int>> levels{
        {fx::SpecialEducator, 1}, {fx::HodA, 2}, {fx::PostLevel5, 5}, {fx::PostLevelEmpty, 0},
        {fx::PostLevelNull, 0},   {fx::PostLevel00, 0}, {fx::PostLevel06, 0}};
    for (const auto& [edId, level] : levels)
        EXPECT_EQ(ReadSheetEducator(school(), edId).educator->level, level) << edId;

    // A stale answer (item 1 after a change of post level) goes with the save.
    school().execute(u"INSERT INTO Telvo_PM_CheckList (DataYear, EdID, ItemID, AvailabilityStatus, Comments) "
                     u"VALUES (?, ?, 1, 1, 'old')"_s,
                     {Year, fx::HodA});
    SliceSave saved;
    saved.remember(school(), {ChecklistSlice(Year, fx::HodA)});
    // Comments lose their surrounding spaces and CR LF pairs, so "  \r\nchecked\r\n " is stored as
    // "checked". A blank comment and a missing comment are both stored as a single space.
    const std::vector<ChecklistEntry> entries{
        {3, true, false, u"  \r\nchecked\r\n "_s}, {4, false, true, u" \r\n "_s}, {5, false, false, {}}};
    ASSERT_EQ(saved.save(school(), {ChecklistWrite(Year, fx::HodA, entries)}), SaveOutcome::Saved);

    db::Recordset stored = school().query(u"SELECT ItemID, AvailabilityStatus, Comments FROM Telvo_PM_CheckList "
                                          u"WHERE DataYear = ? AND EdID = ? ORDER BY ItemID"_s,
                                          {Year, fx::HodA});
    std::vector<std::tuple<qint64, qint64, QString>> rows;
    for (; !stored.eof(); stored.moveNext())
        rows.emplace_back(stored.field(0).toLongLong(), stored.field(1).toLongLong(), stored.text(u"Comments"_s));
    EXPECT_EQ(rows, (std::vector<std::tuple<qint64, qint64, QString>>{
                        {3, 1, u"checked"_s}, {4, 2, u" "_s}, {5, 0, u" "_s}}));

    // The single-space comment stored for item 4 reads back as an empty string.
    const std::vector<ChecklistAnswer> answers = ReadChecklistAnswers(school(), Year, fx::HodA);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[1].status, 2);
    EXPECT_EQ(answers[1].comment, QString());
}
