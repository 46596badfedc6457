/*
 * Tests how development needs are read, merged into blocks, captioned, length-checked and saved
 * for the per-item and per-subject sheets. Most tests seed annual scores, taught subjects and
 * stored need rows through the NeedsTestSchool helpers. They read the rows back with
 * ReadItemNeedRecords or ReadSubjectNeedRecords and merge them with MergeNeeds into NeedBlocks,
 * whose key pair, state, caption and texts are then compared. Save tests must call
 * NeedsSave::remember on the database before they edit and save the blocks, and they check the
 * result through storedNeeds. ItemCaption, SubjectCaption, CriteriaTableFor, FindOverlongText and
 * MergeNeeds are also tested directly, with no database.
 */
#include "appraisal/devneeds/NeedsSave.h"
#include "appraisal/devneeds/NeedsTestSchool.h"
#include "common/SessionState.h"
#include "platform/db/DbError.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace devneeds;
namespace fx = schooldb::fixture;
namespace subj = schooldb::fixture::subject;

namespace {

// One expected block. An empty texts list means expectBlocks does not compare the texts at all.
struct Shown {
    qint64 key1, key2;
    NeedState state;
    QString caption;
    QStringList texts;
};

// Compares blocks with expectations in order, index by index, so block order is part of every
// check made through it.
void expectBlocks(const std::vector<NeedBlock>& blocks, const std::vector<Shown>& want)
{
    // ASSERT_EQ returns from this helper on a size mismatch, so the loop never indexes past the
    // end of either vector.
    ASSERT_EQ(blocks.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        // Tags every failure inside the loop with the block index.
        SCOPED_TRACE(i);
        EXPECT_EQ(blocks[i].key1, want[i].key1);
        EXPECT_EQ(blocks[i].key2, want[i].key2);
        EXPECT_EQ(blocks[i].state, want[i].state);
        EXPECT_EQ(blocks[i].caption, want[i].caption);
        // An empty list skips the comparison. To assert that every field is blank, use empty(n),
        // which is a non-empty list of n null strings.
        if (!want[i].texts.isEmpty()) {
            EXPECT_EQ(blocks[i].texts, want[i].texts);
        }
    }
}

// Gives count null strings. For example, empty(4) is a four-element list, so expectBlocks does
// compare it, unlike {}.
QStringList empty(int count) { return QStringList(count, QString()); }

}  // namespace

// Adds readers that build blocks for one educator in the fixture's current Year.
class NeedsDataTest : public NeedsTestSchool {
protected:
    // Pairs the educator id with Year as text, the owner form both the readers and NeedsSave take.
    NeedsOwner owner(int edId) const { return {edId, QString::number(Year)}; }

    // Builds the expected item caption from the reference row itself, so expectations follow the
    // fixture's wording. The table is a parameter because post levels read different tables.
    QString caption(const QString& table, int standard, int criteriaId)
    {
        const db::Recordset rs = school().query(
            u"SELECT CriteriaLetter, Criteria FROM %1 WHERE StandardID = ? AND CriteriaID = ?"_s.arg(table),
            {standard, criteriaId});
        EXPECT_FALSE(rs.eof()) << "no such item in the reference data";
        return ItemCaption(standard, criteriaId, rs.text(u"CriteriaLetter"_s), rs.text(u"Criteria"_s));
    }
    // Reads the item need records for one post level and merges them, as the window would.
    std::vector<NeedBlock> items(int edId, int postLevel)
    {
        return MergeNeeds(ReadItemNeedRecords(school(), owner(edId), postLevel));
    }
    // Subject needs take no post level; only the owner selects the rows.
    std::vector<NeedBlock> subjects(int edId) { return MergeNeeds(ReadSubjectNeedRecords(school(), owner(edId))); }
};

// ItemCaption writes "PS", the two-digit standard, a dot, then the letter. When the letter is
// blank or null, it uses the two-digit criteria id instead, so (12, 7, " ") gives PS12.07.
// SubjectCaption drops the separator when there is no grade and ignores both names when its first
// argument is false. Post levels 1 and 2 read one table; 3, 4, 5 and 0 read the other.
TEST(NeedCaptionTest, ItemAndSubjectHeadings)
{
    EXPECT_EQ(ItemCaption(3, 2, u"b"_s, u"Plans lessons"_s), u"PS03.b: Plans lessons"_s);
    EXPECT_EQ(ItemCaption(12, 7, u" "_s, u"x"_s), u"PS12.07: x"_s);
    EXPECT_EQ(ItemCaption(9, 99, QString(), QString()), u"PS09.99: "_s);
    EXPECT_EQ(SubjectCaption(true, u"Mathematics"_s, u"Grade 4"_s), u"Mathematics   -   Grade 4"_s);
    EXPECT_EQ(SubjectCaption(true, u"Mathematics"_s, QString()), u"Mathematics"_s) << "a subject without a grade";
    EXPECT_EQ(SubjectCaption(false, u"Religion Studies"_s, u"Grade 7"_s), u" <Invalid Subject>"_s);
    EXPECT_EQ(CriteriaTableFor(1), u"Telvo_PerformanceCriterias"_s);
    EXPECT_EQ(CriteriaTableFor(2), u"Telvo_PerformanceCriterias"_s);
    for (int level : {3, 4, 5, 0})
        EXPECT_EQ(CriteriaTableFor(level), u"Telvo_PerformanceCriteriasPL3to4"_s) << level;
}

// Only this year's scores of 1 or 2 for this educator propose a New block. A stored need whose
// item is still scored 1 or 2 is Existing with its stored texts. One no longer scored low, or
// whose item is gone from the reference data, becomes ToBeDeleted.
TEST_F(NeedsDataTest, ScoresOfOneAndTwoProposeNeedsAndStoredNeedsAreKeptOrDropped)
{
    // Post level 1 makes CriteriaTableFor choose Telvo_PerformanceCriterias.
    const int ed = fx::Profile6Educator;  // post level 1
    scoreAnnual(ed, 1, 1, 1);
    scoreAnnual(ed, 1, 2, 2);
    scoreAnnual(ed, 1, 3, 3);
    // Scores of 0, 4, NULL and -1 propose nothing.
    scoreAnnual(ed, 2, 1, 0);
    scoreAnnual(ed, 2, 2, 4);
    scoreAnnual(ed, 2, 3, db::Null());
    scoreAnnual(ed, 2, 4, -1);
    // Another year's and another educator's scores are outside the owner and must be ignored.
    scoreAnnual(ed, 3, 1, 1, Year - 1);  // another year
    scoreAnnual(fx::HodA, 3, 2, 1);      // another educator
    storeItemNeed(ed, 1, 2, {u"Coaching"_s, u"HOD"_s, u"Term 2"_s, u" "_s});
    storeItemNeed(ed, 1, 3, {u"Old"_s, u"x"_s, u"y"_s, u"z"_s});  // now scored 3
    // Item 9.99 has no reference row, so its caption is built from the keys alone, with no letter
    // or text.
    storeItemNeed(ed, 9, 99, {u"Gone"_s, u""_s, u""_s, u""_s});  // item no longer exists
    storeItemNeed(ed, 2, 1, {u"Last year"_s, u""_s, u""_s, u""_s}, Year - 1);

    const QString ref = u"Telvo_PerformanceCriterias"_s;
    const std::vector<NeedBlock> blocks = items(ed, 1);
    // Blocks come in key order: 1.1, 1.2, 1.3, then 9.99. The New block holds four blank texts.
    expectBlocks(blocks, {{1, 1, NeedState::New, caption(ref, 1, 1), empty(4)},
                          {1, 2, NeedState::Existing, caption(ref, 1, 2), {u"Coaching"_s, u"HOD"_s, u"Term 2"_s, u" "_s}},
                          {1, 3, NeedState::ToBeDeleted, caption(ref, 1, 3), {u"Old"_s, u"x"_s, u"y"_s, u"z"_s}},
                          {9, 99, NeedState::ToBeDeleted, u"PS09.99: "_s, {}}});
    // Fields count Existing, New and ToBeDeleted in that order: 1.2 kept, 1.1 new, and 1.3 and
    // 9.99 to be deleted.
    EXPECT_EQ(CountStates(blocks), (StateCounts{1, 1, 2}));
    // With nothing scored and nothing stored, the reader yields no records and MergeNeeds no
    // blocks.
    EXPECT_TRUE(items(fx::YoungEducator, 1).empty()) << "no scores, no stored needs: no block";
}

TEST_F(NeedsDataTest, PostLevelsThreeToFiveTakeTheirOwnItems)
{
    // Standard 7 exists only for post levels 3 to 5.
    const int ed = fx::DeputyB;
    scoreAnnual(ed, 7, 1, 2);
    const std::vector<NeedBlock> shown = items(ed, 3);
    // Post level 3 takes its caption from the PL3to4 table.
    expectBlocks(shown, {{7, 1, NeedState::New, caption(u"Telvo_PerformanceCriteriasPL3to4"_s, 7, 1), {}}});
    // Post level 2 reads the other criteria table, which has no standard 7, so the same score
    // proposes nothing.
    EXPECT_TRUE(items(ed, 2).empty()) << "post level 2 has no standard 7";
}

TEST_F(NeedsDataTest, LowConfidenceInATaughtSubjectProposesANeed)
{
    // The fixture teaches this educator, this year: mathematics (1), English
    // (2), a subject whose official subject names another local id (2), one
    // without an official subject (2), two subjects of one official subject
    // (2 each), and two subjects at 3 and 5; last year Afrikaans at 1.
    const std::vector<NeedBlock> blocks = subjects(fx::Profile6Educator);
    // The subject without an official subject is expected as the 0|0 block, captioned <Invalid
    // Subject> and holding five blank texts. The two subjects of one official subject merge into
    // one block under the first local id, with their captions joined by "; ". The subjects at
    // confidence 3 and 5, and last year's Afrikaans, give no block.
    expectBlocks(blocks,
                 {{0, 0, NeedState::New, u" <Invalid Subject>"_s, empty(5)},
                  {subj::Mathematics4, subj::Mathematics4 + 300, NeedState::New, u"Mathematics   -   Grade 4"_s, {}},
                  {subj::English4, subj::English4 + 300, NeedState::New, u"English Home Language   -   Grade 4"_s, {}},
                  {subj::SharedOfficialA, subj::SharedOfficial, NeedState::New,
                   u"IsiZulu Home Language   -   Grade 4; IsiZulu Home Language   -   Grade 5"_s, {}},
                  {subj::MismatchedLocalId, subj::MismatchedOfficial, NeedState::New,
                   u"Creative Arts   -   Grade 6"_s, {}}});
}

// NULL, an empty string, 3 and 7 propose nothing; 0, -2 and 2 propose a need. A year stored with
// blanks around it still counts as this year.
TEST_F(NeedsDataTest, ConfidenceBelowThreeProposesAndAMissingOneNothing)
{
    const int ed = fx::YoungEducator;
    const struct {
        int subject;
        db::Value confidence;
        QString year;
        bool proposed;
    } cases[] = {
        {subj::Mathematics4, db::Null(), QString::number(Year), false},
        {subj::English4, 0, QString::number(Year), true},
        {subj::NaturalSciences5, u""_s, QString::number(Year), false},
        {subj::SocialSciences5, 3, QString::number(Year), false},
        {subj::Afrikaans6, -2, QString::number(Year), true},
        {subj::LifeSkills6, 7, QString::number(Year), false},
        {subj::Mathematics7, 2, u" %1 "_s.arg(Year), true},  // the year with blanks around it
    };
    // Built in case order, so the check also requires the blocks to come out in that order.
    std::vector<qint64> expected;
    for (const auto& c : cases) {
        teach(ed, c.subject, c.confidence, c.year);
        if (c.proposed)
            expected.push_back(c.subject);
    }
    std::vector<qint64> proposed;
    // Only key1 is compared, which here is the taught subject's id.
    for (const NeedBlock& block : subjects(ed))
        proposed.push_back(block.key1);
    EXPECT_EQ(proposed, expected);
}

// Stored subject needs are matched to blocks by the exact key pair they were saved under. A saved
// 0|0 need stays Existing. One whose subject is no longer low, or whose keys match no subject,
// becomes ToBeDeleted.
TEST_F(NeedsDataTest, AStoredSubjectNeedMeetsItsSubjectByTheKeysItWasStoredUnder)
{
    const int ed = fx::Profile6Educator;
    // As the save stores them: the official subject's local id (399, which
    // is no school subject's id) and the official subject.
    storeSubjectNeed(ed, subj::MismatchedLocalId, subj::MismatchedOfficial,
                     {u"Drawing"_s, u"Workshop"_s, u"HOD"_s, u"Term 3"_s, u" "_s});
    storeSubjectNeed(ed, 0, 0, {u"Invalid"_s, u" "_s, u" "_s, u" "_s, u" "_s});
    // No longer low (taught at 3), and an official subject that is gone.
    storeSubjectNeed(ed, subj::NaturalSciences5, subj::NaturalSciences5 + 300, {u"Old"_s});
    storeSubjectNeed(ed, 777, 888, {u"Vanished"_s});

    const std::vector<NeedBlock> blocks = subjects(ed);
    // The five taught-subject blocks plus the not-low and vanished needs make 7. The mismatched
    // and 0|0 needs merge into existing blocks.
    ASSERT_EQ(blocks.size(), 7u);
    // On a miss, this records a failure and returns an empty block, so the checks that follow fail
    // instead of crashing.
    auto find = [&blocks](qint64 key1, qint64 key2) {
        for (const NeedBlock& block : blocks)
            if (block.key1 == key1 && block.key2 == key2)
                return block;
        ADD_FAILURE() << key1 << "|" << key2 << " not shown";
        return NeedBlock{};
    };
    const NeedBlock mismatched = find(subj::MismatchedLocalId, subj::MismatchedOfficial);
    EXPECT_EQ(mismatched.state, NeedState::Existing);
    EXPECT_EQ(mismatched.caption, u"Creative Arts   -   Grade 6"_s);
    EXPECT_EQ(mismatched.texts.value(0), u"Drawing"_s);
    EXPECT_EQ(find(0, 0).state, NeedState::Existing) << "a saved need of an invalid subject is kept too";
    const NeedBlock notLow = find(subj::NaturalSciences5, subj::NaturalSciences5 + 300);
    EXPECT_EQ(notLow.state, NeedState::ToBeDeleted);
    // A ToBeDeleted need whose subject still exists keeps that subject's caption.
    EXPECT_EQ(notLow.caption, u"Natural Sciences and Technology   -   Grade 5"_s);
    const NeedBlock vanished = find(777, 888);
    EXPECT_EQ(vanished.state, NeedState::ToBeDeleted);
    EXPECT_EQ(vanished.caption, u" <Invalid Subject>"_s);
    // Existing, New, ToBeDeleted: the mismatched and 0|0 needs are kept; Mathematics, English and
    // the shared subject are new; the not-low and vanished needs go.
    EXPECT_EQ(CountStates(blocks), (StateCounts{2, 3, 2}));
}

// Both sheets are written by one save call. Texts are trimmed of blanks and line breaks. A blank
// field that is still stored is written as a single space. A New block left blank is not stored,
// and a cleared Existing block loses its row. Rows of other educators are left alone.
TEST_F(NeedsDataTest, BothSheetsSaveInOneGoAndReadBackAsKept)
{
    const int ed = fx::Profile6Educator;
    scoreAnnual(ed, 1, 1, 1);
    scoreAnnual(ed, 1, 2, 2);
    scoreAnnual(ed, 1, 4, 2);
    storeItemNeed(ed, 1, 4, {u"Was typed"_s, u"x"_s, u"x"_s, u"x"_s});
    storeItemNeed(ed, 1, 3, {u"Dropped"_s, u"x"_s, u"x"_s, u"x"_s});
    storeItemNeed(fx::HodA, 1, 1, {u"Another educator"_s, u"x"_s, u"x"_s, u"x"_s});

    // remember must run before the blocks are read, so the later save can tell whether the stored
    // rows changed meanwhile.
    NeedsSave saver(owner(ed));
    saver.remember(school());
    std::vector<NeedBlock> itemBlocks = items(ed, 1);
    std::vector<NeedBlock> subjectBlocks = subjects(ed);
    // Items in key order: 1.1 New, 1.2 New, 1.3 ToBeDeleted and 1.4 Existing.
    ASSERT_EQ(itemBlocks.size(), 4u);
    itemBlocks[0].texts = {u"It's \"quoted\"\r\n"_s, u"  "_s, u"\r\n"_s, QString()};  // one field: blanks stored
    // Every field is blank after trimming, so this New block writes no row.
    itemBlocks[1].texts = {u" \r\n "_s, u"  "_s, u""_s, u"\n"_s};                     // nothing: not stored
    // 1.4 is still scored 2, so after its row is deleted it comes back as a New proposal.
    itemBlocks[3].texts = {u""_s, u""_s, u""_s, u""_s};                                // cleared: its row goes
    ASSERT_EQ(itemBlocks[2].state, NeedState::ToBeDeleted);
    // Block 1 is Mathematics. Its null fields are stored as " ", which gives "Fractions/ / / / ".
    subjectBlocks[1].texts = {u"Fractions"_s, QString(), QString(), QString(), QString()};
    // Block 4 is the mismatched subject. It is stored under its block keys, and its null Topic
    // becomes " ".
    subjectBlocks[4].texts = {QString(), u"Course"_s, u"Me"_s, u"June"_s, u"Done"_s};

    EXPECT_EQ(saver.save(school(), itemBlocks, subjectBlocks), SaveOutcome::Saved);
    EXPECT_EQ(storedNeeds(u"Telvo_Educator_DevNeeds"_s),
              (QStringList{u"1|1: Another educator/x/x/x"_s, u"1|1: It's \"quoted\"/ / / "_s}));
    EXPECT_EQ(storedNeeds(u"Telvo_Educator_DevNeeds_Subjects"_s),
              (QStringList{u"301|601: Fractions/ / / / "_s, u"399|609:  /Course/Me/June/Done"_s}));

    const std::vector<NeedBlock> again = items(ed, 1);
    // 1.3 is gone: its row was deleted and it is not scored low.
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[0].state, NeedState::Existing);
    EXPECT_EQ(again[0].texts.value(0), u"It's \"quoted\""_s);
    EXPECT_EQ(again[1].state, NeedState::New) << "left empty, stays New";
    EXPECT_EQ(again[2].state, NeedState::New) << "cleared, proposed again";
    const std::vector<NeedBlock> subjectsAgain = subjects(ed);
    // Existing 2 (Mathematics and the mismatched subject), New 3, nothing to delete.
    EXPECT_EQ(CountStates(subjectsAgain), (StateCounts{2, 3, 0}));
    EXPECT_EQ(subjectsAgain[4].state, NeedState::Existing) << "the mismatched key's need is kept";

    // The save remembered what it stored: a second save runs.
    EXPECT_EQ(saver.save(school(), again, subjectsAgain), SaveOutcome::Saved);
}

// A write that fails partway, or a stored change made after remember, must leave both tables
// exactly as they were.
TEST_F(NeedsDataTest, AFailedOrRefusedSaveKeepsEveryStoredNeed)
{
    const int ed = fx::Profile6Educator;
    scoreAnnual(ed, 1, 1, 1);
    storeItemNeed(ed, 1, 1, {u"Stored"_s, u"x"_s, u"x"_s, u"x"_s});
    storeSubjectNeed(ed, subj::Mathematics4, subj::Mathematics4 + 300, {u"Stored topic"_s});
    const QStringList storedItems = storedNeeds(u"Telvo_Educator_DevNeeds"_s);
    const QStringList storedSubjects = storedNeeds(u"Telvo_Educator_DevNeeds_Subjects"_s);

    NeedsSave saver(owner(ed));
    saver.remember(school());
    std::vector<NeedBlock> itemBlocks = items(ed, 1);
    std::vector<NeedBlock> subjectBlocks = subjects(ed);
    // Block 0 is the stored 1.1 need, and subject block 1 is the stored Mathematics need, so both
    // saves would overwrite stored rows.
    itemBlocks[0].texts[0] = u"Changed"_s;
    subjectBlocks[1].texts[0] = u"Changed topic"_s;

    {
        SCOPED_TRACE("the subject table refuses the insert: the item save goes back too");
        // SQLite's RAISE(ABORT) makes every insert into the subject table fail, after the item
        // table could already have been written.
        school().execute(u"CREATE TRIGGER refuse BEFORE INSERT ON Telvo_Educator_DevNeeds_Subjects "
                         u"BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s);
        EXPECT_THROW(saver.save(school(), itemBlocks, subjectBlocks), db::DbError);
        // The item rows are unchanged too, so the item write was undone along with the failed
        // subject write.
        EXPECT_EQ(storedNeeds(u"Telvo_Educator_DevNeeds"_s), storedItems);
        EXPECT_EQ(storedNeeds(u"Telvo_Educator_DevNeeds_Subjects"_s), storedSubjects);
        school().execute(u"DROP TRIGGER refuse"_s);
    }
    {
        SCOPED_TRACE("another user saved a subject need meanwhile");
        // A separate connection writes the row outside the saver, as another user would.
        auto other = std::make_unique<db::Connection>();
        other->open(gSchoolDbPath, settings::DatabasePassword());
        other->execute(u"INSERT INTO Telvo_Educator_DevNeeds_Subjects (DataYear, EdID, SubjLocalID, SubjOfficialID, "
                       u"Topic) VALUES (?, ?, 302, 602, 'Theirs')"_s,
                       {Year, ed});
        // Taken after the foreign insert, so the check proves the refused save wrote nothing to
        // either table.
        const QStringList theirs = storedNeeds(u"Telvo_Educator_DevNeeds_Subjects"_s);
        EXPECT_EQ(saver.save(school(), itemBlocks, subjectBlocks), SaveOutcome::ChangedByAnotherUser);
        EXPECT_EQ(storedNeeds(u"Telvo_Educator_DevNeeds"_s), storedItems);
        EXPECT_EQ(storedNeeds(u"Telvo_Educator_DevNeeds_Subjects"_s), theirs);
    }
}

// Length limits per sheet and field: item texts 0 and 3 allow 2500 characters, a subject Topic 255
// and subject text 1 2500. The message names an item block by its caption up to the colon and a
// subject block by its whole caption.
TEST(NeedsSaveTest, OverlongTextsAreRefusedByName)
{
    NeedBlock item{3, 2, NeedState::New, u"PS03.b: Plans lessons"_s, {QString(), QString(), QString(), QString()}};
    NeedBlock subject{301, 601, NeedState::Existing, u"Mathematics   -   Grade 4"_s, empty(5)};
    struct Case {
        const NeedSheetKind& kind;
        NeedBlock block;
        int text;
        int length;
        QString message;
    };
    const QString tail = u"Please shorten it and save again."_s;
    const Case cases[] = {
        {PerItemSheet(), item, 0, 2500, QString()},
        {PerItemSheet(), item, 0, 2501,
         u"The \"Recommendations for development\" text of PS03.b has 2501 characters; at most 2500 can be saved. "_s +
             tail},
        {PerItemSheet(), item, 3, 2501,
         u"The \"Remarks/Progress\" text of PS03.b has 2501 characters; at most 2500 can be saved. "_s + tail},
        {PerSubjectSheet(), subject, 0, 255, QString()},
        {PerSubjectSheet(), subject, 0, 256,
         u"The \"Topic\" text of Mathematics   -   Grade 4 has 256 characters; at most 255 can be saved. "_s + tail},
        {PerSubjectSheet(), subject, 1, 2501,
         u"The \"Recommendations for development\" text of Mathematics   -   Grade 4 has 2501 characters; at most "
         u"2500 can be saved. "_s + tail},
    };
    for (const Case& c : cases) {
        NeedBlock block = c.block;
        // Blanks and line breaks around a text are not stored and so not counted.
        block.texts[c.text] = u"  \r\n"_s + QString(c.length, u'a') + u"\r\n "_s;
        // The untouched block comes first, so the expected index 1 shows the result points at the
        // offending block's position in the list.
        const std::optional<OverlongText> found = FindOverlongText(c.kind, {c.block, block});
        EXPECT_EQ(found.has_value(), !c.message.isEmpty()) << c.length;
        if (found) {
            EXPECT_EQ(found->message, c.message);
            EXPECT_EQ(found->block, 1u);
            EXPECT_EQ(found->text, c.text);
        }
        // The same overlong text in a block to be deleted is not checked, because such blocks are
        // not written.
        block.state = NeedState::ToBeDeleted;
        EXPECT_FALSE(FindOverlongText(c.kind, {block})) << "a need to be deleted is not saved";
    }
}

// Records sharing a key pair make one block. A stored row alongside a proposal gives Existing, a
// proposal alone gives New, and stored rows alone give ToBeDeleted. When a key has proposals, the
// caption comes from them, with duplicates dropped and the rest joined by "; ". Two stored rows
// merge field by field: differing texts are joined by CRLF ("one\r\ntwo"), equal ones are kept
// once, and a blank field gives way to a filled one.
TEST(NeedMergeTest, RecordsOfOneKeyMakeOneBlock)
{
    const QStringList none = empty(4);
    const std::vector<NeedRecord> records{
        {1, 1, false, u"A"_s, none},
        {1, 2, false, u"B"_s, none},
        {1, 2, true, u"B stored"_s, {u"x"_s, u"y"_s, u" "_s, u""_s}},
        {1, 3, true, u"C"_s, {u"one"_s, u"same"_s, u" "_s, u"kept"_s}},
        {1, 3, true, u"C"_s, {u"two"_s, u"same"_s, u"new"_s, u" "_s}},  // a second stored row of one key
        {2, 1, false, u"D grade 4"_s, none},
        {2, 1, false, u"D grade 5"_s, none},
        {2, 1, false, u"D grade 4"_s, none},
        {2, 1, true, u"D stored"_s, {u"t"_s, u""_s, u""_s, u""_s}},
    };
    expectBlocks(MergeNeeds(records),
                 {{1, 1, NeedState::New, u"A"_s, none},
                  {1, 2, NeedState::Existing, u"B"_s, {u"x"_s, u"y"_s, u" "_s, u""_s}},
                  {1, 3, NeedState::ToBeDeleted, u"C"_s, {u"one\r\ntwo"_s, u"same"_s, u"new"_s, u"kept"_s}},
                  {2, 1, NeedState::Existing, u"D grade 4; D grade 5"_s, {u"t"_s, u""_s, u""_s, u""_s}}});
    // An empty record list yields no blocks.
    EXPECT_TRUE(MergeNeeds({}).empty());
}
