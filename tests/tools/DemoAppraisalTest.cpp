/*
 * Tests seedDemoAppraisal on a freshly built test school for 2026. The tests cover the appraiser
 * linked to the demo educator, the descriptor and work plan rows it gets, the final scores of the
 * other listed educators and the demo educator's year-end results. Each test seeds its own school
 * through seeded. It then checks counts in SQL through value, whose results are compared as
 * strings.
 */
#include "SchoolDbTest.h"

#include "appraisal/shell/AppraisalSchema.h"
#include "schooldb/DemoAppraisal.h"
#include "schooldb/TestSchool.h"

using namespace Qt::StringLiterals;
using namespace schooldb;
namespace fx = schooldb::fixture;

namespace {
class DemoAppraisalTest : public SchoolDbTest {
protected:
    // Builds and opens a new test school at a temporary path. It then seeds it with an educator
    // account (profile 6) and an appraiser account (profile 5), linked to the given educator IDs.
    std::unique_ptr<db::Connection> seeded(int educator, int appraiser)
    {
        const QString path = tempPath(u"demo.mdb"_s);
        makeTestSchool(path);
        auto school = open(path);
        const std::vector<Account> accounts{{.userId = 90, .profile = 6, .linkId = educator, .userName = u"educator"_s, .password = {}},
                                            {.userId = 91, .profile = 5, .linkId = appraiser, .userName = u"appraiser"_s,
                                             .password = {}}};
        seedDemoAppraisal(*school, accounts, {{u"appraiser"_s, u"x"_s, 5}, {u"educator"_s, u"y"_s, 6}}, 2026);
        return school;
    }
    static QString count(const db::Connection& school, const QString& table)
    {
        // Always counts the Principal's 2026 rows, whichever educator was seeded.
        return value(school, u"SELECT COUNT(*) FROM "_s + table + u" WHERE DataYear = 2026 AND EdID = ?"_s,
                     {fx::Principal});
    }
};
}  // namespace

TEST_F(DemoAppraisalTest, TheDemoEducatorHasItsAppraiserResourcePersonDescriptorsAndWorkPlan)
{
    const auto school = seeded(fx::Principal, fx::HodA);
    // The link stores the appraiser's ID as its member, compared as the number's text.
    EXPECT_EQ(value(*school, u"SELECT Appraiser_Member FROM Telvo_Educator_Appraiser WHERE DataYear = 2026 AND EdID = ?"_s,
                    {fx::Principal}),
              QString::number(fx::HodA));
    EXPECT_EQ(count(*school, u"Telvo_Educator_ResourcePerson"_s), u"1"_s);
    const QString items = value(*school, u"SELECT COUNT(*) FROM Telvo_PerformanceCriteriasPL3to4"_s);
    // One descriptor and one work plan row per criterion of the post level 3 to 4 table, and no
    // descriptor left unchosen.
    EXPECT_EQ(count(*school, u"Telvo_Educator_Desc"_s), items);
    EXPECT_EQ(count(*school, u"Telvo_Educator_Workplan"_s), items);
    EXPECT_EQ(value(*school, u"SELECT COUNT(*) FROM Telvo_Educator_Desc WHERE Status <> 'Yes'"_s), u"0"_s);
}

// The demo school holds every appraisal table the program has once started,
// the two that only the template brings among them.
TEST_F(DemoAppraisalTest, EveryAppraisalTableIsThere)
{
    const auto school = seeded(fx::Principal, fx::HodA);
    // Each name from TelvoTableNames must exist as a table; the streamed name shows which one is
    // absent.
    for (const QString& table : appraisal::TelvoTableNames())
        EXPECT_TRUE(school->tableExists(table)) << table.toStdString();
}

TEST_F(DemoAppraisalTest, PostLevelTwoGetsAWorkPlanOfItsOneStandardAndNoDescriptors)
{
    const auto postLevel2 = seeded(fx::HodB, fx::HodA);
    // With HodB as the educator, there are no descriptors, and the work plan covers a single
    // standard with as many rows as standard 6 has criteria. If standard 6 had 12 criteria, the
    // expectation would read "1/12".
    EXPECT_EQ(value(*postLevel2, u"SELECT COUNT(*) FROM Telvo_Educator_Desc WHERE EdID = ?"_s, {fx::HodB}), u"0"_s);
    EXPECT_EQ(value(*postLevel2, u"SELECT COUNT(DISTINCT StandardID) || '/' || COUNT(*) FROM Telvo_Educator_Workplan"_s),
              u"1/"_s + value(*postLevel2, u"SELECT COUNT(*) FROM Telvo_PerformanceCriterias WHERE StandardID = 6"_s));
}

TEST_F(DemoAppraisalTest, EveryOtherListedEducatorHasItsFinalScoresAsSumsOfItsAppraisal)
{
    const auto school = seeded(fx::Principal, fx::HodA);
    // Not the appraiser's own: its appraisal is under way.
    EXPECT_EQ(value(*school, u"SELECT COUNT(*) FROM Telvo_Educator_FinalScore WHERE EdID = ?"_s, {fx::HodA}), u"0"_s);
    // One final score per standard of the post level: 5, 6 or 7.
    const std::vector<std::pair<int, QString>> standards{
        {fx::SpecialEducator, u"5"_s}, {fx::HodB, u"6"_s}, {fx::DeputyA, u"7"_s}, {fx::PostLevel5, u"7"_s}};
    // Counted for 2026 only; the streamed EdID names the educator that failed.
    for (const auto& [edId, count] : standards)
        EXPECT_EQ(value(*school, u"SELECT COUNT(*) FROM Telvo_Educator_FinalScore WHERE DataYear = 2026 AND EdID = ?"_s,
                        {edId}),
                  count)
            << edId;
    // These educators get no appraisal rows at all.
    for (int edId : {fx::ArchivedPostLevel1, fx::PostLevelEmpty, fx::PostLevel06})
        EXPECT_EQ(value(*school, u"SELECT COUNT(*) FROM Telvo_Educator_Appraisal WHERE EdID = ?"_s, {edId}), u"0"_s);
    // Counts final scores that differ from the sum of AnnualAppraiser for the same year, educator
    // and standard. A final score with no appraisal rows has a NULL sum, and a comparison with
    // NULL is not true, so it is not counted.
    EXPECT_EQ(value(*school, u"SELECT COUNT(*) FROM Telvo_Educator_FinalScore f WHERE FinalScore <> (SELECT "
                             u"SUM(AnnualAppraiser) FROM Telvo_Educator_Appraisal a WHERE a.DataYear = f.DataYear "
                             u"AND a.EdID = f.EdID AND a.StandardID = f.StandardID)"_s),
              u"0"_s);
    // The scores of everyone but the Principal lie between 2 and 4, with both ends present.
    EXPECT_EQ(value(*school, u"SELECT MIN(AnnualAppraiser) || '-' || MAX(AnnualAppraiser) FROM Telvo_Educator_Appraisal "
                             u"WHERE EdID <> ?"_s,
                    {fx::Principal}),
              u"2-4"_s);
}

TEST_F(DemoAppraisalTest, TheDemoEducatorsYearEndProposesDevelopmentNeeds)
{
    const auto school = seeded(fx::Principal, fx::HodA);
    const QString items = value(*school, u"SELECT COUNT(*) FROM Telvo_PerformanceCriteriasPL3to4"_s);
    EXPECT_EQ(count(*school, u"Telvo_Educator_Appraisal"_s), items);
    // Counts the Principal's appraisal rows scored 1 or 2.
    const int low = value(*school, u"SELECT COUNT(*) FROM Telvo_Educator_Appraisal WHERE EdID = ? AND AnnualAppraiser "
                                   u"IN (1, 2)"_s,
                          {fx::Principal})
                        .toInt();
    EXPECT_GT(low, 0);
    // Some items are low, but fewer than half; with integer division, 45 items would allow at most
    // 21.
    EXPECT_LT(low, items.toInt() / 2);
    // SQLite gives 1 for a true comparison, so this checks that final scores and appraiser scores
    // have equal totals over the whole school.
    EXPECT_EQ(value(*school, u"SELECT SUM(FinalScore) = (SELECT SUM(AnnualAppraiser) FROM Telvo_Educator_Appraisal) "
                             u"FROM Telvo_Educator_FinalScore"_s),
              u"1"_s);
    // DataYear is compared as text here. Exactly one subject the Principal teaches in 2026 has
    // confidence level 2 and is tied to an official subject.
    EXPECT_EQ(value(*school, u"SELECT COUNT(*) FROM EducatorSubjectsTaught AS t JOIN Subjects AS s ON s.Id = t.SubjectId "
                             u"WHERE t.EducatorId = ? AND t.DataYear = '2026' AND t.ConfidenceLevel = 2 "
                             u"AND s.OfficialSubjectID IS NOT NULL"_s,
                    {fx::Principal}),
              u"1"_s);
}
