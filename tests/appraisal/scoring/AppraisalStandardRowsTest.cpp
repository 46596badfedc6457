/*
 * Tests ReadStandardRows, which builds a StandardSheet for an educator's standard and appraisal
 * variant, or else returns a refusal message. For post levels 1 and 2 the expected sheet is read
 * back from the reference tables, so the test follows the fixture's data. For post levels 3 to 5
 * only the descriptors the educator chose are listed. The refusal cases check the message each
 * cause gives.
 */
#include "ScoringTestSchool.h"

#include "appraisal/scoring/AppraisalStandardRows.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace scoring;
namespace fx = schooldb::fixture;

namespace {
class StandardRowsTest : public ScoringTestSchool {
protected:
    // The development variant is the default; the refusal cases pass the self variant where the
    // message differs.
    standards::StandardRowsResult read(int edId, int standard,
                                       const AppraisalVariant& variant = AppraisalVariant::development())
    {
        return ReadStandardRows(school(), variant, edId, standard);
    }
    // Returns the first column of each result row as a key, in the query's order.
    std::vector<qint64> keysOf(const char* sql, const db::Params& params)
    {
        std::vector<qint64> keys;
        const db::Recordset rs = school().query(QString::fromLatin1(sql), params);
        for (const auto& row : rs.rows())
            keys.push_back(row[0].toLongLong());
        return keys;
    }
};

// Every item's key of the sheet, in row order.
std::vector<qint64> itemKeys(const standards::StandardSheet& sheet)
{
    std::vector<qint64> keys;
    for (const standards::HeadingBlock& block : sheet.blocks)
        for (const standards::RatedItem& item : block.items)
            keys.push_back(item.criteriaId);
    return keys;
}
}  // namespace

TEST_F(StandardRowsTest, PostLevelTwoTakesEveryItemOfTheReferenceTables)
{
    const standards::StandardRowsResult result = read(fx::HodA, 2);
    ASSERT_TRUE(result.sheet) << result.refusal.toStdString();
    const standards::StandardSheet& sheet = *result.sheet;
    // The title is "Performance Standard N: " followed by the standard's name in upper case.
    const QString standard = school().query(u"SELECT Standard FROM Telvo_PerformanceStandards WHERE StandardID = 2"_s).text(u"Standard"_s);
    EXPECT_EQ(sheet.title, u"Performance Standard 2: "_s + standard.toUpper());

    // There is one block per heading row of this standard, in CriteriaID order. Each heading reads
    // "(id) text".
    const db::Recordset headings = school().query(u"SELECT CriteriaID, Criteria FROM Telvo_CriteriaPL1to2 WHERE StandardID = 2 ORDER BY CriteriaID"_s);
    ASSERT_EQ(sheet.blocks.size(), static_cast<std::size_t>(headings.recordCount()));
    QStringList list;
    for (std::size_t i = 0; i < sheet.blocks.size(); ++i) {
        const auto& row = headings.rows()[i];
        const QString heading = u"("_s + row[0].toString() + u") "_s + row[1].toString();
        EXPECT_EQ(sheet.blocks[i].heading, heading);
        list << heading;
        std::vector<qint64> keys;
        for (const standards::RatedItem& item : sheet.blocks[i].items)
            keys.push_back(item.criteriaId);
        // A block's items are the criteria whose CriteriaNo is the heading's id, ordered by
        // CriteriaLetter.
        EXPECT_EQ(keys, keysOf("SELECT CriteriaID FROM Telvo_PerformanceCriterias WHERE StandardID = 2 AND CriteriaNo = ? "
                               "ORDER BY CriteriaLetter", {row[0]}));
    }
    EXPECT_EQ(sheet.headingList, list.join(u", "_s));
    const db::Recordset first = school().query(
        u"SELECT CriteriaLetter, Activity FROM Telvo_PerformanceCriterias WHERE StandardID = 2 AND CriteriaID = ?"_s,
        {sheet.blocks[0].items[0].criteriaId});
    // A descriptor is the letter in brackets followed by the activity, with no space between them.
    EXPECT_EQ(sheet.blocks[0].items[0].descriptor, u"("_s + first.text(u"CriteriaLetter"_s) + u")"_s + first.text(u"Activity"_s));
}

TEST_F(StandardRowsTest, PostLevelsThreeToFiveTakeTheChosenDescriptorsOfAnyYearOnceInKeyOrder)
{
    // Standard 1 of the post level 3 to 4 tables: heading 1 holds items 1 to 9, heading 2 the rest.
    choose(fx::PostLevel5, 1, 3);
    choose(fx::PostLevel5, 1, 1, u"Yes"_s, Year - 1);  // an earlier year counts
    choose(fx::PostLevel5, 1, 1);                      // twice: one row
    choose(fx::PostLevel5, 1, 2, u"No"_s);             // not chosen
    choose(fx::PostLevel5, 1, 12);
    choose(fx::PostLevel5, 1, 10, u"Yes"_s, Year - 1);
    choose(fx::PostLevel5, 1, 10, u"No"_s);  // "No" this year, "Yes" once: listed
    choose(fx::Principal, 1, 4);             // another educator's choice
    // Listed are 1 and 3 under heading 1 and 10 and 12 under heading 2. Item 1 appears once
    // although it was chosen twice and in two years. Item 2 is left out because it was only chosen
    // "No", and item 4 belongs to another educator.
    const standards::StandardRowsResult result = read(fx::PostLevel5, 1);
    ASSERT_TRUE(result.sheet) << result.refusal.toStdString();
    EXPECT_EQ(result.sheet->blocks.size(), 2u);
    EXPECT_EQ(itemKeys(*result.sheet), (std::vector<qint64>{1, 3, 10, 12}));
    EXPECT_TRUE(result.sheet->title.startsWith(u"Performance Standard 1: "_s));
}

TEST_F(StandardRowsTest, RefusalsNameTheirCause)
{
    choose(fx::Principal, 1, 1);  // heading 2 has no choice
    struct Case {
        int edId, standard;
        const AppraisalVariant& variant;
        QString message;
    };
    // Each case is a different cause: an unknown educator, an empty, null or "06" post level, a
    // standard that is not in the tables, and a heading with no chosen descriptor. The last
    // cause's wording depends on the variant.
    const Case cases[] = {
        {999999, 1, AppraisalVariant::development(), u"Error Loading Selected Educator"_s},
        {fx::PostLevelEmpty, 1, AppraisalVariant::development(), u"Invalid PostLevel for Educator."_s},
        {fx::PostLevelNull, 1, AppraisalVariant::self(), u"Invalid PostLevel for Educator."_s},
        {fx::PostLevel06, 1, AppraisalVariant::development(), u"Invalid PostLevel for Educator."_s},
        {fx::HodA, 9, AppraisalVariant::development(), u"Error Loading Performance Standards"_s},
        {fx::Principal, 1, AppraisalVariant::development(),
         u"Error Loading Performance Activities, Kindly advise the Educator to select descriptors  she/he is to be "
         u"evaluated on for this Performnce Standard"_s},
        {fx::Principal, 1, AppraisalVariant::self(),
         u"Error Loading Performance Activities, Please check that you've selected descriptors you are to be evaluated "
         u"on for this Performnce Standard"_s},
    };
    for (const Case& c : cases) {
        const standards::StandardRowsResult result = read(c.edId, c.standard, c.variant);
        EXPECT_FALSE(result.sheet) << c.edId;
        EXPECT_EQ(result.refusal, c.message) << c.edId;
    }
    // With standard 3's headings deleted, a post level 2 educator is refused for missing criteria
    // instead.
    school().execute(u"DELETE FROM Telvo_CriteriaPL1to2 WHERE StandardID = 3"_s);
    EXPECT_EQ(read(fx::HodA, 3).refusal, u"Error Loading Performance Criterias"_s);
}
