/*
 * Checks the Telvo reference tables of a school database against expected values: the standards
 * and headings of both post-level sets, the items per standard, selected item texts, and the
 * checklist. ExpectTelvoReferenceRows runs every check in turn on one connection, then checks the
 * MaxScore sums the score sheet divides by. The items of each table are read once into a list
 * sorted by standard and number, and the key, text and descriptor checks all walk that same list.
 */
#include "TelvoReferenceCheck.h"

#include "platform/db/Connection.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// Shared LevelsOfPerformance text; PL1to2 standard 3 adds two trailing blanks to it.
const QString kLevels = u"(1) Unacceptable (2) Acceptable(3) Good(4) Outstanding"_s;

// One expected standards row; maxScore2 is compared only for the PL3to4 table and is 0 elsewhere.
struct Standard {
    int id;
    QString title;
    int maxScore;
    int maxScore2;
    QString levels;
};

// MaxScore is 4 per item in kKeysPL1to2; for example, standard 1 has 7 items, giving 28, and
// standard 6 has 19, giving 76.
const std::vector<Standard> kStandardsPL1to2{
    {1, u"Creation of a positive learning environment"_s, 28, 0, kLevels},
    {2, u"Curriculum knowledge, lesson planning and presentation"_s, 48, 0, kLevels},
    {3, u"Learner assessment and achievement "_s, 28, 0, kLevels + u"  "_s},
    {4, u"Professional development"_s, 36, 0, kLevels},
    {5, u"Extra-mural and co-curricular participation"_s, 12, 0, kLevels},
    {6, u"Management of curriculum "_s, 76, 0, kLevels},
};

// maxScore2 is 4 per item (standard 1 has 15 items, giving 60), except standard 7, whose 5 items
// would give 20 but which holds 16. MaxScore differs from it for standards 2, 5, 6 and 7.
const std::vector<Standard> kStandardsPL3to4{
    {1, u"Leading the learning school"_s, 60, 60, kLevels},
    {2, u"Shaping the direction and development of the school"_s, 40, 52, kLevels},
    {3, u"Managing quality and securing accountability"_s, 44, 44, kLevels},
    {4, u"Developing and empowering self and others"_s, 36, 36, kLevels},
    {5, u"Managing the school as an organisation"_s, 40, 56, kLevels},
    {6, u"Managing human resources (staff) in the school"_s, 8, 20, kLevels},
    {7, u"Management and advocacy of extra-mural activities"_s, 8, 16, kLevels},
};

using Headings = std::map<std::pair<int, int>, QString>;  // (standard, heading) -> text

// Keys are (standard, heading), so the map iterates in the same order as the query's ORDER BY,
// which expectHeadings relies on.
const Headings kHeadingsPL1to2{
    {{1, 1}, u"Learning and teaching environment"_s},
    {{1, 2}, u"Classroom Management"_s},
    {{2, 1}, u"Knowledge of subject"_s},
    {{2, 2}, u"Planning and presentation"_s},
    {{2, 3}, u"Management of work schedule"_s},
    {{2, 4}, u"Record keeping"_s},
    {{3, 1}, u"feedback to learners"_s},
    {{3, 2}, u"Knowledge and application of forms of assessment"_s},
    {{3, 3}, u"Learner progress and achievement"_s},
    {{4, 1}, u"Participation in continuous professional development"_s},
    {{4, 2}, u"Educator professionalism"_s},
    {{5, 1}, u"Participation in extra-mural and co-curricular activities"_s},
    {{6, 1}, u"Providing leadership, mentoring, support and development"_s},
    {{6, 2}, u"Administration of resources and records"_s},
    {{6, 3}, u"Decision-making and accountability"_s},
    {{6, 4}, u"Policy Development and implementation"_s},
};

const Headings kHeadingsPL3to4{
    {{1, 1}, u"Classroom teaching"_s},
    {{1, 2}, u"Support for the learning school"_s},
    {{2, 1}, u"Planning"_s},
    {{2, 2}, u"School Governing Body and the broader school community"_s},
    {{3, 1}, u"Securing accountability"_s},
    {{3, 2}, u"Managing the quality of teaching and learning"_s},
    {{4, 1}, u"Staff"_s},
    {{4, 2}, u"Self"_s},
    {{5, 1}, u"Financial Management"_s},
    {{5, 2}, u"General institutional management and administration"_s},
    {{5, 3}, u"Management of infrastructure"_s},
    {{6, 1}, u"Managing human resources (educators and support staff) in the school"_s},
    {{7, 1}, u"Management and advocacy of extra-mural activities"_s},
};

// Per standard, each item as heading ":" item number and letter.
const std::map<int, QString> kKeysPL1to2{
    {1, u"1:1a 1:2b 1:3c 2:4a 2:5b 2:6c 2:7d"_s},
    {2, u"1:1a 1:2b 1:3c 2:4a 2:5b 2:6c 2:7d 2:8e 3:9a 3:10b 4:11a 4:12b"_s},
    {3, u"1:1a 1:2b 1:3c 2:4a 2:5b 3:6a 3:7b"_s},
    {4, u"1:1a 1:2b 1:3c 2:4a 2:5b 2:6c 2:7d 2:8e 2:9f"_s},
    {5, u"1:1a 1:2b 1:3c"_s},
    {6, u"1:1a 1:2b 1:3c 1:4d 1:5e 1:6f 1:7g 2:8a 2:9b 2:10c 2:11d 2:12e "
        "3:13a 3:14b 3:15c 3:16d 3:17e 4:18a 4:19b"_s},
};

// Standard 5 ends with item 18 rather than 14, so item numbers need not run on; letters restart at
// a under each heading.
const std::map<int, QString> kKeysPL3to4{
    {1, u"1:1a 1:2b 1:3c 1:4d 1:5e 1:6f 1:7g 1:8h 1:9i 2:10a 2:11b 2:12c 2:13d 2:14e 2:15f"_s},
    {2, u"1:1a 1:2b 1:3c 1:4d 1:5e 1:6f 1:7g 2:8a 2:9b 2:10c 2:11d 2:12e 2:13f"_s},
    {3, u"1:1a 1:2b 1:3c 1:4d 1:5e 1:6f 2:7a 2:8b 2:9c 2:10d 2:11e"_s},
    {4, u"1:1a 1:2b 1:3c 1:4d 1:5e 1:6f 1:7g 2:8a 2:9b"_s},
    {5, u"1:1a 1:2b 1:3c 1:4d 1:5e 2:6a 2:7b 2:8c 2:9d 2:10e 3:11a 3:12b 3:13c 3:18d"_s},
    {6, u"1:1a 1:2b 1:3c 1:4d 1:5e"_s},
    {7, u"1:1a 1:2b 1:3c 1:4d 1:5e"_s},
};

// An item found by standard and number whose activity must match exactly, blanks included.
struct TellingItem {
    int standard;
    int item;
    QString activity;
};

// PL1to2 activities keep their leading blank, and standard 2 item 1 also keeps a trailing one.
const std::vector<TellingItem> kTellingPL1to2{
    {1, 1, u" Seating arrangement promotes effective teaching and learning"_s},
    {2, 1, u" Has adequate subject knowledge and uses it effectively "_s},
    {6, 3, u" Controls educators' work (checks preparations, quality of tests, marking of tasks, etc)"_s},
};

// PL3to4 standard 1's first nine activities repeat the PL1to2 heading texts, apart from the
// capital F in item 7.
const std::vector<TellingItem> kTellingPL3to4{
    {1, 1, u"Learning and teaching environment"_s},
    {1, 2, u"Classroom Management"_s},
    {1, 3, u"Knowledge of subject"_s},
    {1, 4, u"Planning and presentation"_s},
    {1, 5, u"Management of work schedule"_s},
    {1, 6, u"Record keeping"_s},
    {1, 7, u"Feedback to learners"_s},
    {1, 8, u"Knowledge and application of forms of assessment"_s},
    {1, 9, u"Learner progress and achievement"_s},
    {2, 4, u"Implements transparent decision making structures \u2013 accepts responsibility for decisions taken"_s},
    {5, 18, u"School buildings, ablutions facilities and grounds are properly maintained"_s},
};

// Compared by position, with ItemID i + 1 holding entry i; the doubled blanks and the repeated
// first and fourth questions are part of the expected text.
const QStringList kCheckList{
    u"Did you Finalize your midyear appraisal with your supervisor by June?"_s,
    u"Did you Finalize your Annual appraisal with your supervisor by December?"_s,
    u"Did you Finalize a Workplan with  your supervisor by 28th February?"_s,
    u"Did you Finalize your midyear appraisal with your supervisor by June?"_s,
    u"Did you Finalize  your Annual appraisal with your supervisor by December?"_s,
    u"Did you Finalize the Workplan of all educators, that you supervise , by 28th February?"_s,
    u"Did you Finalize the midyear appraisal of all educators, that you supervise , by June?"_s,
    u"Did you Finalize  the Annual appraisal of all educators, that you supervise, by December?"_s,
    u"Did you Finalize the Workplan of the principal , by 28th February?"_s,
    u"Did you Finalize the midyear appraisal of the principal, by June?"_s,
    u"Did you Finalize  the Annual appraisal of the principal, by December?"_s,
};

// One criteria row: id is the number within the standard, and heading is the CriteriaNo it falls
// under.
struct Item {
    int standard;
    int id;
    int heading;
    QString letter;
    QString activity;
    QString criteria;
};

// Rows come back sorted by standard and number. The first three columns must be stored as
// integers, since text or reals could still pass after toInt.
std::vector<Item> itemsOf(const db::Connection& database, const QString& table)
{
    const db::Recordset rs = database.query(
        u"SELECT StandardID, CriteriaID, CriteriaNo, CriteriaLetter, Activity, Criteria FROM [%1] "
        "ORDER BY StandardID, CriteriaID"_s.arg(table));
    std::vector<Item> items;
    for (const auto& row : rs.rows()) {
        for (int number : {0, 1, 2})
            EXPECT_EQ(row[number].typeId(), QMetaType::LongLong) << table.toStdString() << " stores numbers";
        items.push_back({row[0].toInt(), row[1].toInt(), row[2].toInt(), row[3].toString(),
                         row[4].toString(), row[5].toString()});
    }
    return items;
}

// Gives gtest a std::string, so failure messages print the text itself.
std::string show(const QString& text) { return text.toStdString(); }

void expectStandards(const db::Connection& database, const QString& table,
                     const std::vector<Standard>& expected, bool withMaxScore2)
{
    // MaxScore2 is selected only when asked, so LevelsOfPerformance is column 4 with it and column
    // 3 without.
    const db::Recordset rs = database.query(
        u"SELECT StandardID, Standard, MaxScore, %1 LevelsOfPerformance FROM [%2] ORDER BY StandardID"_s
            .arg(withMaxScore2 ? u"MaxScore2,"_s : QString(), table));
    // A count mismatch stops here, before rows()[i] could run past the end.
    ASSERT_EQ(rs.recordCount(), static_cast<int>(expected.size())) << show(table);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& row = rs.rows()[i];
        const Standard& standard = expected[i];
        EXPECT_EQ(row[0].toInt(), standard.id);
        EXPECT_EQ(show(row[1].toString()), show(standard.title));
        EXPECT_EQ(row[2].toInt(), standard.maxScore) << show(standard.title);
        if (withMaxScore2) {
            EXPECT_EQ(row[3].toInt(), standard.maxScore2) << show(standard.title);
        }
        EXPECT_EQ(show(row[withMaxScore2 ? 4 : 3].toString()), show(standard.levels));
    }
}

void expectHeadings(const db::Connection& database, const QString& table, const Headings& expected)
{
    const db::Recordset rs =
        database.query(u"SELECT StandardID, CriteriaID, Criteria FROM [%1] ORDER BY StandardID, CriteriaID"_s.arg(table));
    ASSERT_EQ(rs.recordCount(), static_cast<int>(expected.size())) << show(table);
    // The map is walked alongside the rows; the count check above keeps this iterator from passing
    // end.
    auto heading = expected.begin();
    for (const auto& row : rs.rows()) {
        EXPECT_EQ(row[0].toInt(), heading->first.first);
        EXPECT_EQ(row[1].toInt(), heading->first.second);
        EXPECT_EQ(show(row[2].toString()), show(heading->second));
        ++heading;
    }
}

// Keys, letters and numbering per standard, in the layout written above.
void expectKeys(const std::vector<Item>& items, const std::map<int, QString>& expected, const QString& table)
{
    // Rebuilds the key layout: heading 2, item 4, letter a gives "2:4a", and each standard's keys
    // are joined with single blanks.
    std::map<int, QStringList> layout;
    for (const Item& item : items)
        layout[item.standard] << u"%1:%2%3"_s.arg(item.heading).arg(item.id).arg(item.letter);
    // Equal sizes plus a match for every expected standard rule out an extra standard in the
    // table.
    ASSERT_EQ(layout.size(), expected.size()) << show(table);
    for (const auto& [standard, keys] : expected)
        EXPECT_EQ(show(layout[standard].join(u' ')), show(keys)) << show(table) << " standard " << standard;
}

void expectTellingItems(const std::vector<Item>& items, const std::vector<TellingItem>& telling,
                        const QString& table)
{
    for (const TellingItem& expected : telling) {
        const auto found = std::find_if(items.begin(), items.end(), [&](const Item& item) {
            return item.standard == expected.standard && item.id == expected.item;
        });
        // Stops at a missing item, so found is never dereferenced at end.
        ASSERT_NE(found, items.end()) << show(table) << " " << expected.standard << "/" << expected.item;
        EXPECT_EQ(show(found->activity), show(expected.activity));
    }
}

// The texts left to the instrument's authors must still read as descriptors:
// several words, no numbered stand-ins, no two alike.
void expectRealDescriptors(const std::vector<Item>& items, const QString& table)
{
    // Matches texts that begin, after any blanks and ignoring case, with item, criteri...,
    // descriptor or activity followed by a number.
    static const QRegularExpression standIn(u"^\\s*(item|criteri\\w*|descriptor|activity)\\s*\\d+"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    QSet<QString> seen;
    for (const Item& item : items) {
        const QString text = item.activity.trimmed();
        // At least two words after trimming.
        EXPECT_GE(text.split(u' ', Qt::SkipEmptyParts).size(), 2) << show(table) << ": " << show(item.activity);
        EXPECT_FALSE(standIn.match(text).hasMatch()) << show(table) << ": " << show(item.activity);
        // Compared trimmed and lower-cased, so texts that differ only in case or outer blanks
        // count as repeats.
        EXPECT_FALSE(seen.contains(text.toLower())) << show(table) << " repeats: " << show(item.activity);
        seen.insert(text.toLower());
    }
}

int sumOfMaxScores(const db::Connection& database, const QString& table, int lastStandard)
{
    // Sums MaxScore over standards 1 through lastStandard.
    return database.query(u"SELECT sum(MaxScore) FROM [%1] WHERE StandardID <= ?"_s.arg(table), {lastStandard})
        .field(0)
        .toInt();
}

void expectPL1to2Items(const db::Connection& database)
{
    const QString table = u"Telvo_PerformanceCriterias"_s;
    const std::vector<Item> items = itemsOf(database, table);
    // 57 is the item count in kKeysPL1to2: 7 + 12 + 7 + 9 + 3 + 19.
    ASSERT_EQ(items.size(), 57u);
    expectKeys(items, kKeysPL1to2, table);
    expectTellingItems(items, kTellingPL1to2, table);
    expectRealDescriptors(items, table);
    std::map<int, int> perStandard;
    for (const Item& item : items) {
        ++perStandard[item.standard];
        // Both texts carry exactly one added leading blank.
        EXPECT_EQ(show(item.criteria), show(u' ' + kHeadingsPL1to2.at({item.standard, item.heading})));
        // Exactly one leading blank: none fails, and so do two.
        EXPECT_TRUE(item.activity.startsWith(u' ') && !item.activity.startsWith(u"  "_s)) << show(item.activity);
    }
    for (const Standard& standard : kStandardsPL1to2)
        EXPECT_EQ(standard.maxScore, 4 * perStandard[standard.id]) << "standard " << standard.id;
}

void expectPL3to4Items(const db::Connection& database)
{
    const QString table = u"Telvo_PerformanceCriteriasPL3to4"_s;
    const std::vector<Item> items = itemsOf(database, table);
    // 72 is the item count in kKeysPL3to4: 15 + 13 + 11 + 9 + 14 + 5 + 5.
    ASSERT_EQ(items.size(), 72u);
    expectKeys(items, kKeysPL3to4, table);
    expectTellingItems(items, kTellingPL3to4, table);
    expectRealDescriptors(items, table);
    std::map<int, int> perStandard;
    int withApostrophe = 0;
    int withDash = 0;
    for (const Item& item : items) {
        ++perStandard[item.standard];
        const QString heading = kHeadingsPL3to4.at({item.standard, item.heading});
        const bool first = item.standard == 1 && item.id == 1;
        // Criteria is the heading plus one trailing blank, except for standard 1 item 1, which has
        // none.
        EXPECT_EQ(show(item.criteria), show(first ? heading : heading + u' '));
        EXPECT_EQ(item.activity, item.activity.trimmed()) << "no added blank: " << show(item.activity);
        // Counts items holding U+2019 (right single quotation mark) and U+2013 (en dash); there
        // must be exactly three and one.
        withApostrophe += item.activity.contains(QChar(0x2019)) ? 1 : 0;
        withDash += item.activity.contains(QChar(0x2013)) ? 1 : 0;
    }
    EXPECT_EQ(withApostrophe, 3);
    EXPECT_EQ(withDash, 1);
    for (const Standard& standard : kStandardsPL3to4) {
        // Standard 7's 5 items would give 20, but its maxScore2 is fixed at 16; every other
        // standard is 4 per item.
        const int maxScore2 = standard.id == 7 ? 16 : 4 * perStandard[standard.id];
        EXPECT_EQ(standard.maxScore2, maxScore2) << "standard " << standard.id;
    }
}

void expectCheckList(const db::Connection& database)
{
    const db::Recordset rs = database.query(u"SELECT ItemID, ItemDesc FROM Telvo_PM_CheckListItems ORDER BY ItemID"_s);
    // The table must hold exactly the eleven entries of kCheckList.
    ASSERT_EQ(rs.recordCount(), kCheckList.size());
    for (int i = 0; i < kCheckList.size(); ++i) {
        EXPECT_EQ(rs.rows()[i][0].toInt(), i + 1);
        EXPECT_EQ(show(rs.rows()[i][1].toString()), show(kCheckList[i]));
    }
}

}  // namespace

void ExpectTelvoReferenceRows(const db::Connection& database)
{
    expectStandards(database, u"Telvo_PerformanceStandards"_s, kStandardsPL1to2, false);
    expectStandards(database, u"Telvo_PerformanceStandardsPL3to4"_s, kStandardsPL3to4, true);
    expectHeadings(database, u"Telvo_CriteriaPL1to2"_s, kHeadingsPL1to2);
    // Telvo_Criterias holds the PL3to4 headings, and Telvo_CriteriaPL1to2 the other set.
    expectHeadings(database, u"Telvo_Criterias"_s, kHeadingsPL3to4);
    expectPL1to2Items(database);
    expectPL3to4Items(database);
    expectCheckList(database);

    // The score sheet divides by these sums.
    EXPECT_EQ(sumOfMaxScores(database, u"Telvo_PerformanceStandards"_s, 5), 152);
    EXPECT_EQ(sumOfMaxScores(database, u"Telvo_PerformanceStandards"_s, 6), 228);
    // This sums MaxScore, not MaxScore2, over all seven PL3to4 standards: 60 + 40 + 44 + 36 + 40 +
    // 8 + 8 = 236.
    EXPECT_EQ(sumOfMaxScores(database, u"Telvo_PerformanceStandardsPL3to4"_s, 7), 236);
}
