/*
 * Builds the shared starting data for the assessment exchange tests and gives helpers that read
 * and write database files directly. SetUp creates the school database and fills it in one script,
 * so every test starts from the same rows. Each helper opens its own connection through openFile.
 * A write made with addAnswers or nameTheSchool is therefore seen by the windows under test, and
 * later by rows or countRows.
 */
#include "AssessmentFiles.h"

#include "common/SessionState.h"
#include "platform/db/ExecuteScript.h"
#include "platform/db/Transaction.h"

#include <QProcess>

void AssessmentFilesTest::SetUp()
{
    // The base fixture must run first; makeSchool then creates the file whose path gSchoolDbPath
    // holds.
    AssessmentTest::SetUp();
    makeSchool();
    m_school = gSchoolDbPath;
    // Learners 101 and 102 are registered for 2026 and learner 103 for 2025; the tests refer to
    // these three numbers.
    db::executeScript(*openFile(m_school), QStringLiteral(
        "BEGIN;"
        "INSERT INTO Orvan_LearnerRegistration (ID, Name, IDNo, RegistrationDate, Grade, Class, LOLT, DataYear, Status)"
        " VALUES (101, 'Mokoena Thabo', '1803055800081', '2026/03/03', 1, '1A', 'English', 2026, '1'),"
        " (102, 'Botha Anke', '0', '2026/03/03', 1, '1A', 'English', 2026, '1'),"
        " (103, 'Dlamini Sipho', '0', '2025/02/11', 1, '1B', 'IsiZulu', 2025, '1');"
        "INSERT INTO SchoolInfo VALUES ('Lethabo Primary School', 'Tshwane South', 'Circuit 4', '700400123',"
        " '012 3456789', 'Nkosi S', ' |  Venter Maria');"
        "INSERT INTO Orvan_Assessor VALUES (2026, 101, 7);"
        "COMMIT;"));
}

QString AssessmentFilesTest::makeTemplate(const QString& name)
{
    const QString path = tempPath(name);
    QFile::copy(QStringLiteral(HOLLIN_ORVAN_TEMPLATE), path);
    // QFile::copy keeps the source's permissions, so the owner is given read and write to let
    // tests change the copy.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

QStringList AssessmentFilesTest::rows(const QString& path, const QString& table)
{
    const db::Recordset rs = openFile(path)->query(QStringLiteral("SELECT * FROM ") + table);
    QStringList texts;
    for (const auto& row : rs.rows()) {
        QStringList fields;
        for (const db::Value& value : row)
            fields << (value.isNull() ? QStringLiteral("<Null>") : value.toString());
        texts << fields.join(QLatin1Char('|'));
    }
    // Sorting makes the result independent of the order the query returns rows in.
    texts.sort();
    return texts;
}

void AssessmentFilesTest::addAnswers(const QString& path, qint64 learner, int group, int first, int answers)
{
    auto connection = openFile(path);
    // All answers are committed together. For example, first 1001 with 39 answers inserts keys
    // 1001 to 1039, each scoring 1.
    db::Transaction transaction(*connection);
    for (int key = first; key < first + answers; ++key)
        connection->execute(QStringLiteral("INSERT INTO Orvan_AssessmentScore (DataYear, LNID, SubjectGroup, keyquestion,"
                                           " Score) VALUES (2026, ?, ?, ?, 1)"),
                            {learner, group, key});
    transaction.commit();
}

void AssessmentFilesTest::nameTheSchool(const QString& path, const QString& schoolName, const QString& emisCode)
{
    auto file = openFile(path);
    // Deleting first leaves exactly one school row with only the given name and code.
    file->execute(QStringLiteral("DELETE FROM SchoolInfo"));
    file->execute(QStringLiteral("INSERT INTO SchoolInfo (SchoolName, EmisCode) VALUES (?, ?)"),
                  {schoolName, emisCode});
}

void AssessmentFilesTest::sqlite3(const QString& path, const QString& sql)
{
    QProcess tool;
    tool.start(QStringLiteral("sqlite3"), {path, sql});
    // The ASSERTs end only this helper, not the calling test.
    ASSERT_TRUE(tool.waitForFinished(30000)) << "sqlite3 did not finish";
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
}
