/*
 * Checks the Orvan assessment tables: the template database's schema and instrument content, and
 * how start-up copies only the missing tables into a school database. openTemplate opens the
 * template read through the same password as the programs, columnsOf lists a table's columns in
 * order, and assessmentTablesIn lists which of AssessmentTableNames a database already holds. The
 * start-up tests build a school first, then call InstallOrvanTables, then reopen the school to
 * inspect it.
 */
#include "assessment/AssessmentFixture.h"

#include "assessment/tables/AssessmentContent.h"
#include "assessment/tables/AssessmentTables.h"
#include "platform/db/DbError.h"
#include "platform/db/ExecuteScript.h"
#include "platform/db/PasswordVerifier.h"

#include <QSet>

using namespace Qt::StringLiterals;
using namespace assessment;

namespace {

class AssessmentTablesTest : public AssessmentTest {
protected:
    static std::unique_ptr<db::Connection> openTemplate()
    {
        // The template path comes from a build-time macro and is opened with the program's
        // database password.
        return open(QStringLiteral(HOLLIN_ORVAN_TEMPLATE), settings::DatabasePassword());
    }
    static QStringList columnsOf(const db::Connection& connection, const QString& name)
    {
        QStringList columns;
        for (const db::ColumnInfo& column : connection.columns(name))
            columns << column.name;
        return columns;
    }
    // Keeps the order of AssessmentTableNames, so comparing the result with that list checks that
    // every table is present.
    static QStringList assessmentTablesIn(const db::Connection& connection)
    {
        QStringList found;
        for (const QString& name : AssessmentTableNames()) {
            if (connection.tableExists(name))
                found << name;
        }
        return found;
    }
};

TEST_F(AssessmentTablesTest, TheTemplateHoldsTheNineTablesWithTheColumnsCopiesRelyOn)
{
    const auto tmpl = openTemplate();
    QStringList tables = tmpl->tableNames();
    // The verifier table is not an assessment table; without it the template must hold exactly the
    // nine names.
    tables.removeAll(QString::fromLatin1(db::kVerifierTable));
    tables.sort();
    QStringList expected = AssessmentTableNames();
    expected.sort();
    EXPECT_EQ(tables, expected);

    // The comparison is on the joined string, so both the column names and their order must match.
    EXPECT_EQ(columnsOf(*tmpl, table::LearnerRegistration).join(u','),
              u"ID,Name,IDNo,RegistrationDate,Gender,Grade,Class,LOLT,DOB,DataYear,Status,CitizenShip,LSENStatus,"
              "GradeYears,PreviousPlacementofSchool"_s);
    EXPECT_EQ(columnsOf(*tmpl, table::SchoolInfo).join(u','),
              u"SchoolName,District,Circuit,EmisCode,TelNo,PrincipalName,Assessor"_s);
    EXPECT_EQ(columnsOf(*tmpl, table::Assessor).join(u','), u"DataYear,LNID,Assessor"_s);
    for (const QString& column : {u"SubjectGroup"_s, u"keyquestion"_s})
        EXPECT_TRUE(columnsOf(*tmpl, table::AssessmentScore).contains(column));
    // No keys and no indexes anywhere: each writer keeps its own logical key.
    EXPECT_EQ(count(*tmpl, u"SELECT count(*) FROM sqlite_master WHERE type = 'index'"_s), 0);
    // The export fills these only when they are empty.
    EXPECT_EQ(count(*tmpl, u"SELECT count(*) FROM Orvan_LearnerRegistration"_s), 0);
    EXPECT_EQ(count(*tmpl, u"SELECT count(*) FROM SchoolInfo"_s), 0);
    for (const QString& name : {table::AssessmentScore, table::Assessor, table::FinalScore})
        EXPECT_EQ(count(*tmpl, u"SELECT count(*) FROM "_s + name), 0) << name.toStdString();
}

TEST_F(AssessmentTablesTest, TheInstrumentHasAKeyQuestionForEveryMarkOfTheProgressThresholds)
{
    const auto tmpl = openTemplate();
    // Subject group 0 holds the mathematics questions and group 1 the language questions, each
    // matching its constant.
    EXPECT_EQ(count(*tmpl, u"SELECT count(*) FROM Orvan_Assessments WHERE SubjectGroup = 0"_s), MathematicsKeyQuestions);
    EXPECT_EQ(count(*tmpl, u"SELECT count(*) FROM Orvan_Assessments WHERE SubjectGroup = 1"_s), LanguageKeyQuestions);
    EXPECT_GE(MathematicsKeyQuestions, 39);
    EXPECT_GE(LanguageKeyQuestions, 48);
    // The distinct count equals the sum, so no key question number repeats, even across the two
    // groups.
    EXPECT_EQ(count(*tmpl, u"SELECT count(DISTINCT keyquestion) FROM Orvan_Assessments"_s),
              MathematicsKeyQuestions + LanguageKeyQuestions);
    // Every question belongs to an item of its own subject group, every item
    // has questions and an instruction, and no text is left empty.
    EXPECT_EQ(count(*tmpl, u"SELECT count(*) FROM Orvan_Assessments a LEFT JOIN Orvan_Items i ON i.ItemID = a.ItemID "
                           "AND i.SubjectGroup = a.SubjectGroup WHERE i.ItemID IS NULL"_s),
              0);
    EXPECT_EQ(count(*tmpl, u"SELECT count(*) FROM Orvan_Items i WHERE NOT EXISTS (SELECT 1 FROM Orvan_Assessments a "
                           "WHERE a.ItemID = i.ItemID) OR NOT EXISTS (SELECT 1 FROM Orvan_Intructions n "
                           "WHERE n.ItemID = i.ItemID)"_s),
              0);
    // coalesce with trim catches Null as well as blank or space-only text.
    EXPECT_EQ(count(*tmpl, u"SELECT count(*) FROM Orvan_Assessments WHERE trim(coalesce(Question, '')) = ''"_s), 0);
    EXPECT_EQ(count(*tmpl, u"SELECT count(*) FROM Orvan_Intructions WHERE trim(coalesce(Instruction, '')) = ''"_s), 0);
    EXPECT_GE(count(*tmpl, u"SELECT count(*) FROM Orvan_AssessorInstructionV1"_s), 5);
    // Guards against filler text left in the shipped questions.
    EXPECT_EQ(count(*tmpl, u"SELECT count(*) FROM Orvan_Assessments WHERE Question LIKE '%lorem%' OR "
                           "Question LIKE '%placeholder%' OR Question LIKE '%TODO%'"_s),
              0);
}

// The school is given its own Orvan_Assessments, with one row and only two columns, and an empty
// Orvan_Items; installing must leave both exactly as they are.
TEST_F(AssessmentTablesTest, StartUpAddsOnlyTheMissingTablesWithTheTemplateRows)
{
    makeSchool({}, false);
    {
        // The inner scope closes this connection before InstallOrvanTables opens the school
        // itself.
        const auto school = openSchool();
        // Present tables keep their rows, even when empty or unlike the template's.
        db::executeScript(*school, uR"(
            CREATE TABLE Orvan_Assessments (keyquestion INTEGER, Question TEXT);
            INSERT INTO Orvan_Assessments VALUES (7, 'the school''s own question');
            CREATE TABLE Orvan_Items (ItemID INTEGER);
        )"_s);
    }
    InstallOrvanTables();
    // Installing also sets gOrvanDbPath to Orvan.mdb in the program folder.
    EXPECT_EQ(gOrvanDbPath, QDir(files::programFolder()).filePath(u"Orvan.mdb"_s));

    const auto school = openSchool();
    EXPECT_EQ(assessmentTablesIn(*school), AssessmentTableNames());
    EXPECT_EQ(count(*school, u"SELECT count(*) FROM Orvan_Assessments"_s), 1);
    EXPECT_EQ(columnsOf(*school, table::Assessments).join(u','), u"keyquestion,Question"_s);
    EXPECT_EQ(count(*school, u"SELECT count(*) FROM Orvan_Items"_s), 0);
    const auto tmpl = openTemplate();
    // Tables the install adds arrive with the template's rows and columns.
    for (const QString& name : {table::Instructions, table::AssessorInstruction}) {
        EXPECT_EQ(count(*school, u"SELECT count(*) FROM "_s + name), count(*tmpl, u"SELECT count(*) FROM "_s + name))
            << name.toStdString();
        EXPECT_EQ(columnsOf(*school, name), columnsOf(*tmpl, name));
    }
    // The learner registration table is added empty, because the template's copy is empty.
    EXPECT_EQ(count(*school, u"SELECT count(*) FROM Orvan_LearnerRegistration"_s), 0);

    // A second start-up finds all nine and changes nothing.
    school->execute(u"INSERT INTO SchoolInfo (SchoolName) VALUES ('kept')"_s);
    // The whole schema is taken as one string, so any added, dropped or altered table would change
    // it.
    const QString before = school->query(u"SELECT group_concat(sql, ';') FROM sqlite_master"_s).field(0).toString();
    InstallOrvanTables();
    EXPECT_EQ(school->query(u"SELECT group_concat(sql, ';') FROM sqlite_master"_s).field(0).toString(), before);
    // The row added before the second install survives it.
    EXPECT_EQ(count(*school, u"SELECT count(*) FROM SchoolInfo"_s), 1);
}

TEST_F(AssessmentTablesTest, AMissingTemplateAddsNoTableAndIsThrownForTheReport)
{
    makeSchool({}, false);
    QFile::remove(QDir(files::programFolder()).filePath(u"Orvan.mdb"_s));
    // The install throws before it creates any table, so the school is left without a single
    // assessment table.
    EXPECT_THROW(InstallOrvanTables(), db::DbError);
    EXPECT_TRUE(assessmentTablesIn(*openSchool()).isEmpty());
}

}  // namespace
