/*
 * Tests buildGeneratedSchool. A seed must fix the whole school, the asked sizes and the expected
 * mixes of data must come out, account passwords must be recoverable from storage, and
 * out-of-range sizes must be refused. build writes to a temporary path with the database password
 * and a fast verifier. dump renders every table as text, so that two schools can be compared
 * whole.
 */
#include "SchoolDbTest.h"

#include "appraisal/shell/PasswordScrambler.h"
#include "schooldb/SchoolBuilder.h"

using namespace schooldb;

namespace {

class GeneratedSchoolTest : public SchoolDbTest {
protected:
    // Sets only the year, seed and two sizes; every other option keeps its default.
    static GeneratedOptions sized(quint32 seed, int educators, int learners)
    {
        GeneratedOptions options;
        options.dataYear = 2026;
        options.seed = seed;
        options.educators = educators;
        options.learners = learners;
        return options;
    }

    std::vector<Account> build(const QString& name, const GeneratedOptions& options)
    {
        // Returns the accounts it made, which the password check below uses.
        return buildGeneratedSchool({tempPath(name), settings::DatabasePassword(), db::VerifierStrength::Fast},
                                    options);
    }

    // Every host row of the school, in stored order.
    QString dump(const QString& name)
    {
        const auto connection = open(tempPath(name));
        QString text;
        for (const QString& table : connection->tableNames()) {
            // Left out, so the dump covers only the other tables.
            if (table == u"Hollin_DbSecurity")
                continue;
            // Ordering by rowid compares stored order too, so the same rows in another order count
            // as a different school.
            const db::Recordset rs = connection->query(QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(table));
            text += table + QLatin1Char('\n');
            for (const auto& row : rs.rows()) {
                for (const db::Value& field : row)
                    text += (field.isNull() ? QStringLiteral("<Null>") : field.toString()) + QLatin1Char('|');
                text += QLatin1Char('\n');
            }
        }
        return text;
    }
};

TEST_F(GeneratedSchoolTest, OneSeedGivesOneSchool)
{
    build(QStringLiteral("a.mdb"), sized(5, 40, 400));
    build(QStringLiteral("b.mdb"), sized(5, 40, 400));
    build(QStringLiteral("c.mdb"), sized(6, 40, 400));

    const QString first = dump(QStringLiteral("a.mdb"));
    // Guards against two empty dumps comparing equal.
    EXPECT_GT(first.size(), 10000);
    EXPECT_EQ(dump(QStringLiteral("b.mdb")), first);
    // Seed 6 must change at least one field somewhere.
    EXPECT_NE(dump(QStringLiteral("c.mdb")), first);
}

TEST_F(GeneratedSchoolTest, HasTheAskedSizesAndTheMixesOfASchool)
{
    const std::vector<Account> accounts =
        build(QStringLiteral("big.mdb"), sized(11, 300, 3000));
    const auto db = open(tempPath(QStringLiteral("big.mdb")));

    // Each query's result is compared as text, and SQLite comparisons give 1 for true.
    const struct {
        const char16_t* sql;
        const char16_t* result;
    } cases[] = {
        {u"SELECT count(*) FROM Educators", u"300"},
        {u"SELECT min(EdID) || '-' || max(EdID) FROM Educators", u"1001-1300"},
        {u"SELECT count(*) FROM Learner_Info", u"3000"},
        {u"SELECT min(ID) FROM Learner_Info", u"100001"},
        {u"SELECT min(StaffID) FROM StaffMembers", u"5001"},
        {u"SELECT count(*) FROM GlobalSec", u"30"},
        {u"SELECT group_concat(UserID) FROM (SELECT UserID FROM GlobalSec WHERE UserID <= 10 ORDER BY 1)",
         u"1,2,3,10"},
        // About 35 learners a class, in every grade R-7.
        {u"SELECT count(DISTINCT Grade) FROM Classes", u"8"},
        {u"SELECT max(n) <= 35 AND min(n) >= 30 FROM (SELECT count(*) AS n FROM Learner_Info GROUP BY Class)", u"1"},
        {u"SELECT count(*) FROM Learner_Info l JOIN Classes c ON c.ClassId = l.Class WHERE c.Grade <> l.Grade", u"0"},
        // Subjects taught by every educator in Y and Y-1.
        {u"SELECT count(*) FROM Educators e WHERE (SELECT count(DISTINCT DataYear) FROM EducatorSubjectsTaught t "
         u"WHERE t.EducatorId = e.EdID AND t.DataYear IN ('2025', '2026')) <> 2",
         u"0"},
        {u"SELECT group_concat(PostLevel) FROM (SELECT DISTINCT PostLevel FROM Educators "
         u"WHERE PostLevel IN ('01','02','03','04','05') ORDER BY 1)",
         u"01,02,03,04,05"},
        {u"SELECT count(*) FROM Educators WHERE Status = 'C' AND Actual = 'Principal'", u"1"},
        {u"SELECT count(DISTINCT Status) FROM Educators", u"2"},
        {u"SELECT count(DISTINCT Gender) FROM Educators", u"2"},
        {u"SELECT count(DISTINCT Race) FROM Learner_Info", u"5"},
        {u"SELECT count(DISTINCT InstructionLanguage) >= 8 FROM Learner_Info", u"1"},
        {u"SELECT count(*) > 0 FROM Learner_Info WHERE InstructionLanguage IS NULL OR InstructionLanguage = 12", u"1"},
        {u"SELECT count(*) > 0 FROM Learner_Info WHERE Status = 'A'", u"1"},
        {u"SELECT count(*) > 0 FROM Learner_Info WHERE LSENStatus = 2", u"1"},
        {u"SELECT count(*) > 0 FROM Learner_Info WHERE GradeYears = 2", u"1"},
        {u"SELECT count(*) > 0 FROM Learner_Info l JOIN Classes c ON c.ClassId = l.Class WHERE c.Grade = 1 "
         u"AND l.Status = 'C' AND l.LSENStatus = 1 AND l.GradeYears = 1 "
         u"AND l.BirthDate BETWEEN '20171210' AND '20190810'",
         u"1"},
        {u"SELECT count(*) FROM Subjects s JOIN SubjectsOfficial o ON o.SubjID = s.OfficialSubjectID "
         u"WHERE o.SubjLocalID <> s.Id",
         u"0"},
        {u"SELECT count(*) FROM GlobalSec g LEFT JOIN Educators e ON e.EdID = g.LinkID WHERE e.EdID IS NULL", u"0"},
        {u"SELECT count(*) FROM Classes c LEFT JOIN Educators e ON e.[Key] = c.EdCode WHERE e.EdID IS NULL", u"0"},
    };
    // The query is streamed so that a failing case names itself.
    for (const auto& c : cases)
        EXPECT_EQ(value(*db, QString::fromUtf16(c.sql)), QString::fromUtf16(c.result))
            << QString::fromUtf16(c.sql).toStdString();

    // The 30 accounts match the 30 GlobalSec rows checked above.
    ASSERT_EQ(accounts.size(), 30u);
    for (const Account& account : accounts) {
        QString stored = value(*db, QStringLiteral("SELECT userpassword FROM GlobalSec WHERE UserID = ?"),
                               {account.userId});
        qint32 seed = account.userCode;
        // Scrambling the stored value with the account's user code must give back the plain
        // password.
        ScramblePassword(stored, seed);
        EXPECT_EQ(stored, account.password) << account.userId;
    }
}

TEST_F(GeneratedSchoolTest, RefusesSizesOutsideItsKeyRanges)
{
    // Four educators is too few, one above MaxGeneratedEducators is too many, and a negative
    // learner count is refused as well; each throws std::invalid_argument.
    EXPECT_THROW(build(QStringLiteral("few.mdb"), sized(1, 4, 100)), std::invalid_argument);
    EXPECT_THROW(build(QStringLiteral("many.mdb"), sized(1, MaxGeneratedEducators + 1, 100)), std::invalid_argument);
    EXPECT_THROW(build(QStringLiteral("none.mdb"), sized(1, 10, -1)), std::invalid_argument);
}

}  // namespace
