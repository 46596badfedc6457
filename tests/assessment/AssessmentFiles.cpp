/*
 * Builds the password-protected databases that the assessment file exchange tests work on, and
 * reads them back as text. makeTemplate and makeSchool each create a new database at a temporary
 * path and run the same script, which makes the assessment tables and fills 100 questions, one
 * item and one instruction. makeSchool then adds three registrations, the school's details and one
 * assessor row. rows and addAnswers each open a connection of their own, so each call sees what
 * earlier calls committed.
 */
#include "AssessmentFiles.h"

#include "platform/db/Transaction.h"

namespace {
// One script between BEGIN and COMMIT. The recursive CTE counts k from 1 to 100 and gives
// questions 1..50 SubjectGroup 0 and 51..100 SubjectGroup 1: k = 50 gives group 0 and k = 51 gives
// group 1. The CREATE TABLE statements have no IF NOT EXISTS, so the script can run only once on a
// file.
const char* const AssessmentTables =
    "BEGIN;"
    "CREATE TABLE Orvan_Assessments (keyquestion INTEGER, SubjectGroup INTEGER, Question TEXT);"
    "CREATE TABLE Orvan_AssessmentScore (LNID INTEGER, SubjectGroup INTEGER, keyquestion INTEGER, Answer TEXT);"
    "CREATE TABLE Orvan_Assessor (DataYear INTEGER, LNID INTEGER, Assessor INTEGER);"
    "CREATE TABLE Orvan_FinalScore (LNID INTEGER, SubjectGroup INTEGER, FinalScore INTEGER);"
    "CREATE TABLE Orvan_Intructions (ID INTEGER, Instruction TEXT);"
    "CREATE TABLE Orvan_Items (ID INTEGER, Item TEXT);"
    "CREATE TABLE Orvan_LearnerRegistration (ID INTEGER, Name TEXT, IDNo TEXT, RegistrationDate TEXT,"
    " Gender TEXT, Grade INTEGER, Class TEXT, LOLT TEXT, DOB TEXT, DataYear INTEGER, Status TEXT,"
    " CitizenShip TEXT, LSENStatus TEXT, GradeYears TEXT, PreviousPlacementofSchool TEXT);"
    "CREATE TABLE Orvan_AssessorInstructionV1 (ID INTEGER, Instruction TEXT);"
    "CREATE TABLE SchoolInfo (SchoolName TEXT, District TEXT, Circuit TEXT, EmisCode TEXT, TelNo TEXT,"
    " PrincipalName TEXT, Assessor TEXT);"
    "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 100)"
    " INSERT INTO Orvan_Assessments SELECT k, CASE WHEN k <= 50 THEN 0 ELSE 1 END, 'Question ' || k FROM n;"
    "INSERT INTO Orvan_Items VALUES (1, 'Counting');"
    "INSERT INTO Orvan_Intructions VALUES (1, 'Read each question aloud.');"
    "COMMIT;";
}  // namespace

QString AssessmentFilesTest::makeTemplate(const QString& name)
{
    const QString path = tempPath(name);
    // The file is made with the shared test password, then opened again with that password to run
    // the script.
    db::Connection::create(path, password(), db::VerifierStrength::Fast);
    // The connection from open is a temporary unique_ptr destroyed at the end of this statement,
    // so no connection stays open when the path is returned.
    open(path)->executeScript(QString::fromLatin1(AssessmentTables));
    return path;
}

QString AssessmentFilesTest::makeSchool(const QString& name)
{
    const QString path = tempPath(name);
    db::Connection::create(path, password(), db::VerifierStrength::Fast);
    auto school = open(path);
    // The same tables as the template come first, because the inserts below need them.
    school->executeScript(QString::fromLatin1(AssessmentTables));
    // Learners 101 and 102 share a data year and a class, while 103 has an earlier year and
    // another class. Only 101 gets an assessor row. Columns left out of the insert, such as
    // Gender, stay NULL and read back as <Null> through rows.
    school->executeScript(QStringLiteral(
        "INSERT INTO Orvan_LearnerRegistration (ID, Name, IDNo, RegistrationDate, Grade, Class, LOLT, DataYear, Status)"
        " VALUES (101, 'Mokoena Thabo', '1803055800081', '2026/03/03', 1, '1A', 'English', 2026, '1'),"
        " (102, 'Botha Anke', '0', '2026/03/03', 1, '1A', 'English', 2026, '1'),"
        " (103, 'Dlamini Sipho', '0', '2025/02/11', 1, '1B', 'IsiZulu', 2025, '1');"
        "INSERT INTO SchoolInfo VALUES ('Hollin Primary', 'Tshwane South', '0', '600100123', '012 3456789',"
        " 'Nkosi S', ' |  Venter Maria');"
        "INSERT INTO Orvan_Assessor VALUES (2026, 101, 7);"));
    return path;
}

QStringList AssessmentFilesTest::rows(const QString& path, const QString& table)
{
    // SELECT * keeps the table's column order. The table name is appended unquoted, so it must be
    // a plain name.
    const db::Recordset rs = open(path)->query(QStringLiteral("SELECT * FROM ") + table);
    QStringList texts;
    for (const auto& row : rs.rows()) {
        QStringList fields;
        for (const db::Value& value : row)
            fields << (value.isNull() ? QStringLiteral("<Null>") : value.toString());
        // Fields are joined by '|': the row (1, 'Counting') becomes "1|Counting".
        texts << fields.join(QLatin1Char('|'));
    }
    // Sorting makes the result independent of the order the query returns rows in, so a
    // before-and-after comparison matches on content only.
    texts.sort();
    return texts;
}

void AssessmentFilesTest::addAnswers(const QString& path, qint64 learner, int group, int first, int answers)
{
    auto connection = open(path);
    // All the inserts share one transaction and are stored together at commit.
    db::Transaction transaction(*connection);
    // Inserts keyquestions first..first+answers-1, each answered 'Yes': first 51 with answers 47
    // gives 51..97. An answers value of 0 or less inserts nothing. The table has no key, so the
    // same call made twice stores each row twice.
    for (int k = first; k < first + answers; ++k)
        connection->execute(QStringLiteral("INSERT INTO Orvan_AssessmentScore VALUES (?, ?, ?, 'Yes')"),
                            {learner, group, k});
    transaction.commit();
}
