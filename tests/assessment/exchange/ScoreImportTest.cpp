#include "AssessmentFiles.h"

#include "assessment/exchange/ScoreImport.h"
#include "assessment/tables/OrvanTemplate.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QFile>

using namespace assessment;

namespace {

class ScoreImportTest : public AssessmentFilesTest {
protected:
    // A returned file: the template with the given answers and final scores.
    QString makeReturned(const QString& name, int answers, int finalScores)
    {
        const QString path = makeTemplate(name);
        addAnswers(path, 101, 0, FirstMathematicsKey, answers);
        auto returned = openFile(path);
        for (int i = 0; i < finalScores; ++i)
            returned->execute(QStringLiteral("INSERT INTO Orvan_FinalScore (LNID, SubjectGroup, FinalScore) VALUES (?, 0, ?)"),
                              {101 + i, i});
        return path;
    }

    QString importError(const QString& returned)
    {
        try {
            ImportAssessmentScores(m_school, returned, password());
        } catch (const db::DbError& error) {
            return error.description();
        }
        return {};
    }

};

TEST_F(ScoreImportTest, ScoreTablesAreReplacedWholeByTheReturnedOnes)
{
    addAnswers(m_school, 102, 1, FirstLanguageKey, 7);  // an earlier import, of another learner
    const QStringList registrations = rows(m_school, QStringLiteral("Orvan_LearnerRegistration"));
    const QStringList assessors = rows(m_school, QStringLiteral("Orvan_Assessor"));

    const QString first = makeReturned(QStringLiteral("first.mdb"), 120, 5);
    const QByteArray before = fileHash(first);
    ImportAssessmentScores(m_school, first, password());
    EXPECT_EQ(rows(m_school, QStringLiteral("Orvan_AssessmentScore")), rows(first, QStringLiteral("Orvan_AssessmentScore")));
    EXPECT_EQ(countRows(m_school, QStringLiteral("Orvan_AssessmentScore")), 120);
    EXPECT_EQ(countRows(m_school, QStringLiteral("Orvan_FinalScore")), 5);
    EXPECT_EQ(fileHash(first), before);  // the returned file is only read
    EXPECT_EQ(rows(m_school, QStringLiteral("Orvan_LearnerRegistration")), registrations);
    EXPECT_EQ(rows(m_school, QStringLiteral("Orvan_Assessor")), assessors);

    // A second assessor's file replaces the first import; nothing is merged.
    const QString second = makeReturned(QStringLiteral("second.mdb"), 3, 0);
    ImportAssessmentScores(m_school, second, password());
    EXPECT_EQ(countRows(m_school, QStringLiteral("Orvan_AssessmentScore")), 3);
    EXPECT_EQ(countRows(m_school, QStringLiteral("Orvan_FinalScore")), 0);
}

TEST_F(ScoreImportTest, OnlyTheSchoolTablesColumnsAreCopiedAndAMissingTableIsAdded)
{
    const QString returned = makeReturned(QStringLiteral("returned.mdb"), 2, 1);
    openFile(returned)->executeScript(QStringLiteral(
        "ALTER TABLE Orvan_AssessmentScore ADD COLUMN \"Note\"\"; DROP TABLE SchoolInfo; --\" TEXT;"
        "UPDATE Orvan_AssessmentScore SET \"Note\"\"; DROP TABLE SchoolInfo; --\" = 'x';"));
    openFile(m_school)->execute(QStringLiteral("DROP TABLE Orvan_FinalScore"));

    ImportAssessmentScores(m_school, returned, password());
    EXPECT_EQ(countRows(m_school, QStringLiteral("Orvan_AssessmentScore")), 2);
    EXPECT_EQ(openFile(m_school)->columns(QStringLiteral("Orvan_AssessmentScore")).size(),
              openFile(makeTemplate(QStringLiteral("t.mdb")))->columns(QStringLiteral("Orvan_AssessmentScore")).size());
    EXPECT_EQ(countRows(m_school, QStringLiteral("SchoolInfo")), 1);
    EXPECT_EQ(rows(m_school, QStringLiteral("Orvan_FinalScore")), rows(returned, QStringLiteral("Orvan_FinalScore")));
}

TEST_F(ScoreImportTest, EveryBadReturnedFileLeavesTheSchoolDatabaseAsItWas)
{
    addAnswers(m_school, 102, 1, FirstLanguageKey, 7);
    openFile(m_school)->execute(QStringLiteral("INSERT INTO Orvan_FinalScore (LNID, SubjectGroup, FinalScore) VALUES (102, 1, 9)"));
    const QStringList scores = rows(m_school, QStringLiteral("Orvan_AssessmentScore"));
    const QStringList finals = rows(m_school, QStringLiteral("Orvan_FinalScore"));

    const QString text = tempPath(QStringLiteral("notes.mdb"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("These are the assessor's notes, not a database.\n");
    }
    const QString damaged = makeReturned(QStringLiteral("damaged.mdb"), 400, 0);
    {
        // Overwrite the pages after the schema with noise.
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_GT(file.size(), 8192);
        file.seek(file.size() - 4096);
        file.write(QByteArray(4096, '\x5a'));
    }
    const QString noFinal = makeReturned(QStringLiteral("nofinal.mdb"), 2, 0);
    openFile(noFinal)->execute(QStringLiteral("DROP TABLE Orvan_FinalScore"));
    const QString renamed = makeReturned(QStringLiteral("renamed.mdb"), 2, 0);
    openFile(renamed)->execute(QStringLiteral("ALTER TABLE Orvan_AssessmentScore RENAME COLUMN LNID TO \"Learner\"\"ID\""));
    // Fails inside the second table, after the first was replaced: the
    // school's table refuses a returned row.
    const QString lateFailure = makeReturned(QStringLiteral("late.mdb"), 2, 0);
    openFile(lateFailure)->execute(QStringLiteral("INSERT INTO Orvan_FinalScore (LNID, FinalScore) VALUES (1, -1)"));
    openFile(m_school)->executeScript(QStringLiteral(
        "BEGIN; ALTER TABLE Orvan_FinalScore RENAME TO Old;"
        "CREATE TABLE Orvan_FinalScore (DataYear INTEGER, LNID INTEGER, SubjectGroup INTEGER,"
        " FinalScore INTEGER CHECK (FinalScore >= 0), MaxScore INTEGER, Assessor INTEGER);"
        "INSERT INTO Orvan_FinalScore SELECT * FROM Old; DROP TABLE Old; COMMIT;"));
    const QString otherPassword = tempPath(QStringLiteral("other.mdb"));
    db::Connection::create(otherPassword, QStringLiteral("not ours"), db::VerifierStrength::Fast);
    QFile::link(m_school, tempPath(QStringLiteral("school link.mdb")));

    const struct {
        QString file;
        QString says;
    } cases[] = {
        {QString(), QStringLiteral("No file selected.")},
        {tempPath(QStringLiteral("missing.mdb")), QStringLiteral("Could not find file")},
        {text, QStringLiteral("Unrecognized database format")},
        {damaged, QStringLiteral("damaged")},
        {noFinal, QStringLiteral("no table 'Orvan_FinalScore'")},
        {renamed, QStringLiteral("no column 'LNID'")},
        {lateFailure, QStringLiteral("CHECK constraint failed")},
        {otherPassword, QStringLiteral("Not a valid password.")},
        {m_school, QStringLiteral("school database itself")},
        {tempPath(QStringLiteral("school link.mdb")), QStringLiteral("school database itself")},
        {tempPath(QStringLiteral("sub/../school.mdb")), QStringLiteral("school database itself")},
    };
    QDir().mkpath(tempPath(QStringLiteral("sub")));
    for (const auto& bad : cases) {
        EXPECT_TRUE(importError(bad.file).contains(bad.says))
            << bad.file.toStdString() << ": " << importError(bad.file).toStdString();
        EXPECT_EQ(rows(m_school, QStringLiteral("Orvan_AssessmentScore")), scores) << bad.file.toStdString();
        EXPECT_EQ(rows(m_school, QStringLiteral("Orvan_FinalScore")), finals) << bad.file.toStdString();
    }
}

// A file exported where the database password is another one carries that
// password's check: its scores are not taken.
TEST_F(ScoreImportTest, AReturnedFileMadeWithAnotherDatabasePasswordIsRefused)
{
    const QString otherInstallation = QStringLiteral("another school's password");
    const QString returned = tempPath(QStringLiteral("other installation.mdb"));
    BuildOrvanTemplate(returned, otherInstallation);
    open(returned, otherInstallation)
        ->execute(QStringLiteral("INSERT INTO Orvan_AssessmentScore (DataYear, LNID, SubjectGroup, keyquestion, Score)"
                                 " VALUES (2026, 101, 0, 1001, 1)"));
    addAnswers(m_school, 102, 1, FirstLanguageKey, 3);
    const QStringList scores = rows(m_school, QStringLiteral("Orvan_AssessmentScore"));

    EXPECT_EQ(importError(returned), QStringLiteral("Not a valid password."));
    EXPECT_EQ(rows(m_school, QStringLiteral("Orvan_AssessmentScore")), scores);
}

TEST_F(ScoreImportTest, AReadOnlyReturnedFileImports)
{
    const QString returned = makeReturned(QStringLiteral("returned.mdb"), 4, 0);
    QFile::setPermissions(returned, QFile::ReadOwner);
    ImportAssessmentScores(m_school, returned, password());
    EXPECT_EQ(countRows(m_school, QStringLiteral("Orvan_AssessmentScore")), 4);
}

}  // namespace
