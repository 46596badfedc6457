/*
 * Tests the round trip of stored appraisal scores. ReadSavedScores reads one standard slice's rows
 * from a variant's table, and PlaceSavedScores lays them onto the items of a standards sheet.
 * ScoreRowsToStore and FinalScoreToStore turn typed entries into row parameters. SliceSave with
 * StandardWrites then replaces a slice in the database. Rows are seeded through the
 * ScoringTestSchool helpers, and every result is read back through the same functions under test.
 */
#include "ScoringTestSchool.h"

#include "appraisal/scoring/SavedScores.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace scoring;
namespace fx = schooldb::fixture;

namespace {
class SavedScoresTest : public ScoringTestSchool {
protected:
    // Builds one heading block per inner vector, and each item gets its key and the text "item";
    // {{3, 4, 5}, {10, 12}} gives two blocks with five items in all.
    static standards::StandardSheet sheetOf(std::vector<std::vector<qint64>> blocks)
    {
        standards::StandardSheet sheet;
        for (const auto& keys : blocks) {
            standards::HeadingBlock block;
            for (qint64 key : keys)
                block.items.push_back({key, u"item"_s, {}});
            sheet.blocks.push_back(block);
        }
        return sheet;
    }
    // Matches the rows that storeScore writes for fx::PostLevel5 and standard 1 in the current
    // Year.
    const StandardSlice slice{Year, fx::PostLevel5, 1};
};
}  // namespace

TEST_F(SavedScoresTest, StoredRowsLandOnTheirOwnItemsAfterTheChoiceChanged)
{
    const QString dev = u"Telvo_Educator_Appraisal"_s;
    storeScore(dev, fx::PostLevel5, 1, 2, qlonglong(3), qlonglong(4), u" "_s, u"  "_s);
    storeScore(dev, fx::PostLevel5, 1, 4, qlonglong(1), qlonglong(0), u"mid of 4"_s, u" "_s);
    storeScore(dev, fx::PostLevel5, 1, 5, qlonglong(2), qlonglong(5), u"mid of 5"_s, u"annual of 5"_s);
    // The mid-year value is text, not a number, yet the row is still read, which makes it the
    // fourth of the four rows.
    storeScore(dev, fx::PostLevel5, 1, 11, u"abc"_s, qlonglong(2), u"only 11"_s, u" "_s);  // item 11 not shown
    storeScore(dev, fx::PostLevel5, 2, 4, qlonglong(4), qlonglong(4));                    // another standard
    storeScore(dev, fx::PostLevel5, 1, 4, qlonglong(4), qlonglong(4), u"x"_s, u"x"_s, Year - 1);  // another year

    const std::vector<SavedScore> saved = ReadSavedScores(school(), AppraisalVariant::development(), slice);
    // The four rows are for items 2, 4, 5 and 11; the standard 2 row and last year's row fall
    // outside the slice.
    ASSERT_EQ(saved.size(), 4u);
    // Items 4 and 5 are no longer first; 3 has nothing stored; 2 is not shown.
    const standards::StandardSheet sheet = sheetOf({{3, 4, 5}, {10, 12}});
    // There is one entry per sheet item, in block order, so the keys run 3, 4, 5, 10, 12.
    const std::vector<ItemEntries> placed = PlaceSavedScores(sheet, saved);
    ASSERT_EQ(placed.size(), 5u);
    // Item 3 has no stored row, so its cells stay empty.
    EXPECT_EQ(placed[0].midYear, u""_s);
    EXPECT_EQ(placed[1].midYear, u"1"_s);
    EXPECT_EQ(placed[1].annual, u""_s);  // a stored 0 is an empty cell
    EXPECT_EQ(placed[2].midYear, u"2"_s);
    EXPECT_EQ(placed[2].annual, u"5"_s);  // kept although outside the list
    // The block's comment: its lowest stored key whose comment is not blank.
    for (int i : {0, 1, 2}) {
        // In the first block only keys 4 and 5 have rows. Key 4 gives the mid comment. Its annual
        // comment is only a space, so key 5's annual comment is used instead. Every item of the
        // block shows the same pair.
        EXPECT_EQ(placed[i].midYearComment, u"mid of 4"_s);
        EXPECT_EQ(placed[i].annualComment, u"annual of 5"_s);
    }
    // Neither 10 nor 12 has a row, and item 11, though stored, is on no block of this sheet.
    for (int i : {3, 4}) {
        EXPECT_EQ(placed[i].midYear, u""_s);
        EXPECT_EQ(placed[i].midYearComment, u""_s);  // item 11's comment is left out
    }
}

TEST_F(SavedScoresTest, RowsToStoreKeepEveryItemAndTheFinalScoreSumsTheAnnualScores)
{
    const std::vector<qint64> keys{3, 4, 10};
    // Entries line up with keys by position.
    const std::vector<ItemEntries> entries{
        {u"2"_s, u"3"_s, u" \r\nTyped, with O'Neill's note  "_s, u""_s},
        {u""_s, u""_s, u""_s, u""_s},
        {u"1"_s, u"4"_s, u"last mid"_s, u"last annual"_s},
    };
    const QDate today(2026, 3, 5);
    const auto dev = ScoreRowsToStore(AppraisalVariant::development(), keys, entries, today);
    ASSERT_EQ(dev.size(), 3u);
    // Scores become integers and the date becomes dd/MM/yyyy (2026-03-05 gives 05/03/2026). The
    // development variant keeps the mid comment as typed, whitespace included, and stores the
    // empty annual comment as one space.
    EXPECT_EQ(dev[0], (db::Params{qint64(3), qint64(2), qint64(3), u"05/03/2026"_s,
                                  u" \r\nTyped, with O'Neill's note  "_s, u" "_s}));
    // An all-empty entry still gives a row, with scores 0 and single-space comments.
    EXPECT_EQ(dev[1], (db::Params{qint64(4), qint64(0), qint64(0), u"05/03/2026"_s, u" "_s, u" "_s}));
    const auto self = ScoreRowsToStore(AppraisalVariant::self(), keys, entries, today);
    // Index 4 is MidYearComments, the fifth column in ScoreRowColumns. The self variant trims the
    // surrounding whitespace and line break.
    EXPECT_EQ(self[0][4], u"Typed, with O'Neill's note"_s);
    EXPECT_EQ(ScoreRowColumns(AppraisalVariant::self()),
              (QStringList{u"CriteriaID"_s, u"MidYearSelf"_s, u"AnnualSelf"_s, u"DateCompleted"_s,
                           u"MidYearComments"_s, u"AnnualComments"_s}));

    // The annual scores 3, empty and 4 sum to 7, and both comments come from the last entry, not
    // the first.
    EXPECT_EQ(FinalScoreToStore(entries), (db::Params{qint64(7), u"last mid"_s, u"last annual"_s}));
    // With no entries, the total is 0 and the comments are single spaces.
    EXPECT_EQ(FinalScoreToStore({}), (db::Params{qint64(0), u" "_s, u" "_s}));
}

TEST_F(SavedScoresTest, FinalScoresAsTheScoreSheetsReadThem)
{
    const char* insert = "INSERT INTO Telvo_Educator_FinalScore (DataYear, EdID, StandardID, FinalScore, MidYearComments, "
                         "AnnualComments) VALUES (?, ?, ?, ?, ' ', ' ')";
    school().execute(QString::fromLatin1(insert), {Year, fx::HodA, 3, 9});
    school().execute(QString::fromLatin1(insert), {Year, fx::HodA, 1, 12});
    // Last year's row is left out, like HodB's row on the next line.
    school().execute(QString::fromLatin1(insert), {Year - 1, fx::HodA, 2, 4});
    school().execute(QString::fromLatin1(insert), {Year, fx::HodB, 2, 4});
    // The rows come back ordered by standard, 1 before 3, even though standard 3 was inserted
    // first.
    EXPECT_EQ(ReadFinalScores(school(), Year, fx::HodA),
              (std::vector<StandardFinalScore>{{1, 12}, {3, 9}}));
}

TEST_F(SavedScoresTest, SaveReplacesTheStandardsScoresAndFinalScoreAndNothingElse)
{
    const QString dev = u"Telvo_Educator_Appraisal"_s;
    // Only this row lies in the slice being saved; the next three rows lie outside it and must
    // survive.
    storeScore(dev, fx::PostLevel5, 1, 3, qlonglong(1), qlonglong(1));
    storeScore(dev, fx::PostLevel5, 2, 3, qlonglong(2), qlonglong(2));            // standard 2 stays
    storeScore(dev, fx::PostLevel5, 1, 3, qlonglong(3), qlonglong(3), u" "_s, u" "_s, Year - 1);  // last year stays
    storeScore(u"Telvo_Educator_SelfAppraisal"_s, fx::PostLevel5, 1, 3, qlonglong(4), qlonglong(4));

    const auto& variant = AppraisalVariant::development();
    SliceSave store;
    // The store is given the slices from StandardSlices before either save.
    store.remember(school(), StandardSlices(variant, slice));
    const std::vector<ItemEntries> first{{u"2"_s, u"3"_s, u"m"_s, u"a"_s}, {u"1"_s, u""_s, u"m"_s, u"a"_s}};
    // The first save writes key 3 with annual 3 and key 12 with no annual score.
    ASSERT_EQ(store.save(school(), StandardWrites(variant, slice, {3, 12}, first, QDate(2026, 3, 5))), SaveOutcome::Saved);
    const std::vector<ItemEntries> second{{u"2"_s, u"3"_s, u"m"_s, u"a"_s}, {u"1"_s, u"2"_s, u"m"_s, u"a"_s}};
    // The second save replaces the first; the annual scores are now 3 and 2.
    ASSERT_EQ(store.save(school(), StandardWrites(variant, slice, {3, 12}, second, QDate(2026, 3, 5))), SaveOutcome::Saved);

    // The final score reflects only the second save: 3 + 2 = 5.
    EXPECT_EQ(ReadFinalScores(school(), Year, fx::PostLevel5), (std::vector<StandardFinalScore>{{1, 5}}));
    const auto saved = ReadSavedScores(school(), variant, slice);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[1].criteriaId, 12);
    EXPECT_EQ(saved[1].annual.toLongLong(), 2);
    // The count is the two saved rows plus standard 2's row and last year's row; the old standard
    // 1 row for key 3 is gone.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Telvo_Educator_Appraisal"_s), 4);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Telvo_Educator_SelfAppraisal WHERE AnnualSelf = 4"_s), 1);

    // The self appraisal's save writes no final score.
    const auto& self = AppraisalVariant::self();
    // A separate store with its own remembered slices is used for the self table.
    SliceSave selfStore;
    selfStore.remember(school(), StandardSlices(self, slice));
    ASSERT_EQ(selfStore.save(school(), StandardWrites(self, slice, {3}, {{u"1"_s, u"1"_s, u""_s, u""_s}}, QDate(2026, 3, 5))),
              SaveOutcome::Saved);
    EXPECT_EQ(ReadFinalScores(school(), Year, fx::PostLevel5), (std::vector<StandardFinalScore>{{1, 5}}));
}
