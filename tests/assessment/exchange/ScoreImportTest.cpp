/*
 * Tests ImportAssessmentScores, which takes an assessor's returned assessment file and puts its
 * answer and final score tables in place of the school database's. Each test builds returned files
 * from the template with the fixture's helpers, imports them into m_school through import(), and
 * compares the school's tables before and after. import() records in m_asked every pair of counts
 * passed to the question about earlier scores, and answers that question with the given choice.
 * Tests can therefore check both whether the question came and what followed. Bad files are judged
 * by the refusal text or database error, and by the school's rows staying as they were.
 */
#include "AssessmentFiles.h"

#include "assessment/exchange/ScoreImport.h"
#include "assessment/tables/OrvanTemplate.h"
#include "platform/db/DbError.h"
#include "platform/db/ExecuteScript.h"
#include "platform/db/PasswordVerifier.h"
#include "platform/db/Transaction.h"
#include "support/UnfinishedSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace assessment;
using namespace Qt::StringLiterals;

namespace {

class ScoreImportTest : public AssessmentFilesTest {
protected:
    // A returned file of this school: the template with its school details,
    // the given answers and final scores of its registered learners.
    QString makeReturned(const QString& name, int answers, int finalScores)
    {
        // makeTemplate and nameTheSchool give the file this school's details, so the school check
        // accepts it unless a test renames the school afterwards.
        const QString path = makeTemplate(name);
        nameTheSchool(path);
        // The answers all belong to learner 101 in subject group 0, with key questions starting at
        // FirstMathematicsKey.
        addAnswers(path, 101, 0, FirstMathematicsKey, answers);
        auto returned = openFile(path);
        // Final scores cycle over learners 101 to 103. With finalScores 5 the rows are for 101,
        // 102, 103, 101 and 102, with scores 0 to 4, all in subject group 0.
        for (int i = 0; i < finalScores; ++i)
            returned->execute(QStringLiteral("INSERT INTO Orvan_FinalScore (LNID, SubjectGroup, FinalScore) VALUES (?, 0, ?)"),
                              {101 + i % 3, i});
        return path;
    }

    // Imports, answering the question about earlier answers with replace;
    // the questions asked are kept.
    ImportOutcome import(const QString& returned, bool replace = true)
    {
        // The callback gets the counts the school holds first and the counts the file brings
        // second. The tests show it is not called when the school holds nothing to lose.
        return ImportAssessmentScores(m_school, returned, password(),
                                      [this, replace](const ScoreCounts& held, const ScoreCounts& incoming) {
                                          m_asked.emplace_back(held, incoming);
                                          return replace;
                                      });
    }

    // What the user is told of a file that is not imported: the failure, or
    // the refusal.
    QString importError(const QString& returned)
    {
        // A bad file shows up either as a refusal in the outcome or as a thrown db::DbError. Both
        // become one text, so each case can be matched by a substring.
        try {
            return import(returned).refusal;
        } catch (const db::DbError& error) {
            return error.description();
        }
    }

    // The school's score tables, to compare before and after.
    QStringList scoreRows() const
    {
        // Both tables' rows are joined into one list, so a single comparison shows a change in
        // either.
        return rows(m_school, QStringLiteral("Orvan_AssessmentScore")) + rows(m_school, QStringLiteral("Orvan_FinalScore"));
    }

    // Holds one pair per question asked, in order. Tests clear it before the step whose questions
    // they check.
    std::vector<std::pair<ScoreCounts, ScoreCounts>> m_asked;
};

TEST_F(ScoreImportTest, ScoreTablesAreReplacedWholeByTheReturnedOnes)
{
    // The school then holds 7 answers the returned file lacks. Answered with replace, the import
    // drops them, so the count afterwards is 120, not 127.
    addAnswers(m_school, 102, 1, FirstLanguageKey, 7);  // an earlier import, of another learner
    const QStringList registrations = rows(m_school, QStringLiteral("Orvan_LearnerRegistration"));
    const QStringList assessors = rows(m_school, QStringLiteral("Orvan_Assessor"));

    const QString first = makeReturned(QStringLiteral("first.mdb"), 120, 5);
    // The hash is taken before the import so the file's bytes can be compared afterwards.
    const QByteArray before = fileHash(first);
    EXPECT_EQ(import(first).status, ImportOutcome::Status::Imported);
    EXPECT_EQ(rows(m_school, QStringLiteral("Orvan_AssessmentScore")), rows(first, QStringLiteral("Orvan_AssessmentScore")));
    EXPECT_EQ(countRows(m_school, QStringLiteral("Orvan_AssessmentScore")), 120);
    EXPECT_EQ(countRows(m_school, QStringLiteral("Orvan_FinalScore")), 5);
    EXPECT_EQ(fileHash(first), before);  // the returned file is only read
    // Only the score tables are copied; learner registrations and assessors stay as they were.
    EXPECT_EQ(rows(m_school, QStringLiteral("Orvan_LearnerRegistration")), registrations);
    EXPECT_EQ(rows(m_school, QStringLiteral("Orvan_Assessor")), assessors);

    // A second assessor's file replaces the first import; nothing is merged.
    const QString second = makeReturned(QStringLiteral("second.mdb"), 3, 0);
    EXPECT_EQ(import(second).status, ImportOutcome::Status::Imported);
    // The second file brings 3 answers and no final scores, and the school is left with exactly
    // those. An empty final score table in the file therefore empties the school's.
    EXPECT_EQ(countRows(m_school, QStringLiteral("Orvan_AssessmentScore")), 3);
    EXPECT_EQ(countRows(m_school, QStringLiteral("Orvan_FinalScore")), 0);
}

TEST_F(ScoreImportTest, OnlyTheSchoolTablesColumnsAreCopiedAndAMissingTableIsAdded)
{
    const QString returned = makeReturned(QStringLiteral("returned.mdb"), 2, 1);
    // The added column's name holds a quote and SQL text. Two checks show the name was neither run
    // nor copied: SchoolInfo keeps its row, and the school's score table keeps the template's
    // column count.
    db::executeScript(*openFile(returned), QStringLiteral(
        "ALTER TABLE Orvan_AssessmentScore ADD COLUMN \"Note\"\"; DROP TABLE SchoolInfo; --\" TEXT;"
        "UPDATE Orvan_AssessmentScore SET \"Note\"\"; DROP TABLE SchoolInfo; --\" = 'x';"));
    // With the school's final score table gone, the import must create it and fill it with the
    // returned rows.
    openFile(m_school)->execute(QStringLiteral("DROP TABLE Orvan_FinalScore"));

    EXPECT_EQ(import(returned).status, ImportOutcome::Status::Imported);
    EXPECT_EQ(countRows(m_school, QStringLiteral("Orvan_AssessmentScore")), 2);
    // Comparing with a fresh template's column count shows the returned file's extra column was
    // left out.
    EXPECT_EQ(openFile(m_school)->columns(QStringLiteral("Orvan_AssessmentScore")).size(),
              openFile(makeTemplate(QStringLiteral("t.mdb")))->columns(QStringLiteral("Orvan_AssessmentScore")).size());
    EXPECT_EQ(countRows(m_school, QStringLiteral("SchoolInfo")), 1);
    EXPECT_EQ(rows(m_school, QStringLiteral("Orvan_FinalScore")), rows(returned, QStringLiteral("Orvan_FinalScore")));
}

TEST_F(ScoreImportTest, EveryBadReturnedFileLeavesTheSchoolDatabaseAsItWas)
{
    // These answers and this final score of learner 102 must be left in place by every failed
    // import.
    addAnswers(m_school, 102, 1, FirstLanguageKey, 7);
    openFile(m_school)->execute(QStringLiteral("INSERT INTO Orvan_FinalScore (LNID, SubjectGroup, FinalScore) VALUES (102, 1, 9)"));
    const QStringList scores = rows(m_school, QStringLiteral("Orvan_AssessmentScore"));
    const QStringList finals = rows(m_school, QStringLiteral("Orvan_FinalScore"));

    // A text file given a database file name reaches the format check.
    const QString text = tempPath(QStringLiteral("notes.mdb"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("These are the assessor's notes, not a database.\n");
    }
    // 400 answers make the file larger than 8192 bytes, which the assert below checks before the
    // last 4096 bytes are overwritten.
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
    // The file opens but lacks one of the tables the import reads.
    openFile(noFinal)->execute(QStringLiteral("DROP TABLE Orvan_FinalScore"));
    const QString renamed = makeReturned(QStringLiteral("renamed.mdb"), 2, 0);
    // After the rename, the file no longer has the LNID column the import looks for, and the new
    // name contains a quote.
    openFile(renamed)->execute(QStringLiteral("ALTER TABLE Orvan_AssessmentScore RENAME COLUMN LNID TO \"Learner\"\"ID\""));
    // Fails inside the second table, after the first was replaced: the
    // school's table refuses a returned row.
    const QString lateFailure = makeReturned(QStringLiteral("late.mdb"), 2, 0);
    // The row's final score is -1, which the school's rebuilt table refuses.
    openFile(lateFailure)->execute(QStringLiteral("INSERT INTO Orvan_FinalScore (LNID, FinalScore) VALUES (101, -1)"));
    // The school's final score table is rebuilt with a CHECK on FinalScore, and its rows are
    // copied over. The finals taken above still match after the rebuild.
    db::executeScript(*openFile(m_school), QStringLiteral(
        "BEGIN; ALTER TABLE Orvan_FinalScore RENAME TO Old;"
        "CREATE TABLE Orvan_FinalScore (DataYear INTEGER, LNID INTEGER, SubjectGroup INTEGER,"
        " FinalScore INTEGER CHECK (FinalScore >= 0), MaxScore INTEGER, Assessor INTEGER);"
        "INSERT INTO Orvan_FinalScore SELECT * FROM Old; DROP TABLE Old; COMMIT;"));
    const QString otherPassword = tempPath(QStringLiteral("other.mdb"));
    // The file is created with a password other than this installation's.
    db::Connection::create(otherPassword, QStringLiteral("not ours"), db::VerifierStrength::Fast);
    // A link to the school's file and a path through sub/.. differ in text from m_school. Both
    // must still be known as the school database itself.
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
        {otherPassword, QStringLiteral("belongs to an installation with another database password")},
        {m_school, QStringLiteral("school database itself")},
        {tempPath(QStringLiteral("school link.mdb")), QStringLiteral("school database itself")},
        {tempPath(QStringLiteral("sub/../school.mdb")), QStringLiteral("school database itself")},
    };
    // The folder is made before any import, so that sub/../school.mdb passes through an existing
    // folder.
    QDir().mkpath(tempPath(QStringLiteral("sub")));
    // Each case checks the message and then both score tables. A failure part-way through, as with
    // lateFailure, must therefore be undone as a whole.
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
    // BuildOrvanTemplate is used instead of makeTemplate. The verifier stored next is the other
    // installation's, so only that password opens the file afterwards.
    BuildOrvanTemplate(returned);
    nameTheSchool(returned);
    {
        auto file = open(returned, QString());
        db::StorePasswordVerifier(*file, otherInstallation, db::VerifierStrength::Fast);
    }
    // The answer is written through the other password, so the file holds scores that must not be
    // taken.
    open(returned, otherInstallation)
        ->execute(QStringLiteral("INSERT INTO Orvan_AssessmentScore (DataYear, LNID, SubjectGroup, keyquestion, Score)"
                                 " VALUES (2026, 101, 0, 1001, 1)"));
    addAnswers(m_school, 102, 1, FirstLanguageKey, 3);
    const QStringList scores = rows(m_school, QStringLiteral("Orvan_AssessmentScore"));

    // The school holds answers here; the refusal comes before any question is asked or any row
    // replaced.
    const ImportOutcome outcome = import(returned);
    EXPECT_EQ(outcome.status, ImportOutcome::Status::Refused);
    EXPECT_EQ(outcome.refusal, QStringLiteral("This assessment file belongs to an installation with another database "
                                              "password (the installation's Database Password setting), so it cannot "
                                              "be opened here. Nothing was changed."));
    EXPECT_EQ(rows(m_school, QStringLiteral("Orvan_AssessmentScore")), scores);
}

TEST_F(ScoreImportTest, AReadOnlyReturnedFileImports)
{
    const QString returned = makeReturned(QStringLiteral("returned.mdb"), 4, 0);
    // Only the owner may read the file. The import still succeeds, so it needs no write access to
    // the file.
    QFile::setPermissions(returned, QFile::ReadOwner);
    EXPECT_EQ(import(returned).status, ImportOutcome::Status::Imported);
    EXPECT_EQ(countRows(m_school, QStringLiteral("Orvan_AssessmentScore")), 4);
}

// Opening a database file writes beside it: the returned file's folder must
// stay as the assessor left it, whatever the file's journal mode.
TEST_F(ScoreImportTest, TheReturnedFilesFolderStaysAsItWasFound)
{
    // The entries of a folder, each with its bytes.
    const auto folderAsFound = [](const QString& folder) {
        QStringList found;
        // Each entry is a name and a hex hash, hidden files included, in name order. A journal or
        // log file that an open leaves behind would show as an added or changed entry.
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name))
            found << name + QLatin1Char(' ') + QString::fromLatin1(fileHash(QDir(folder).filePath(name)).toHex());
        return found;
    };
    const auto inFolder = [this](const QString& folder, const QString& name) {
        EXPECT_TRUE(QDir().mkpath(tempPath(folder)));
        return tempPath(folder + QLatin1Char('/') + name);
    };

    const QString plain = makeReturned(inFolder(u"plain"_s, u"returned.mdb"_s), 4, 1);
    const QString wal = makeReturned(inFolder(u"wal"_s, u"returned.mdb"_s), 5, 1);
    // The journal mode is set through a connection that ends with the statement; in SQLite, WAL
    // mode stays recorded in the file.
    openFile(wal)->query(u"PRAGMA journal_mode = WAL"_s);
    // A file whose last answers are still in its write-ahead log, as the
    // assessor's tool leaves it when it ends without closing the file.
    const QString logged = inFolder(u"logged"_s, u"returned.mdb"_s);
    {
        const QString source = makeReturned(u"source.mdb"_s, 6, 1);
        // The writer stays open while both files are copied, so the copied -wal still holds the
        // inserted answer. The 6 answers from makeReturned plus this one give the 7 expected.
        auto writer = openFile(source);
        writer->query(u"PRAGMA journal_mode = WAL"_s);
        writer->execute(u"INSERT INTO Orvan_AssessmentScore (DataYear, LNID, SubjectGroup, keyquestion, Score) "
                        u"VALUES (2026, 102, 1, 2001, 1)"_s);
        ASSERT_TRUE(QFile::exists(source + u"-wal"_s));
        ASSERT_TRUE(QFile::copy(source, logged));
        ASSERT_TRUE(QFile::copy(source + u"-wal"_s, logged + u"-wal"_s));
    }
    // A file whose last save was cut off: its journal holds what the save
    // replaced, played back on the copy that is read.
    const QString halfSaved = makeReturned(inFolder(u"half-saved"_s, u"returned.mdb"_s), 8, 1);
    // The expected count is the 8 answers made before the save was cut off.
    LeaveUnfinishedSave(halfSaved, password());
    const struct {
        QString file;
        qint64 answers;
    } cases[] = {{plain, 4}, {wal, 5}, {logged, 7}, {halfSaved, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // The listing is taken before and after each import. For the logged case it includes the
        // -wal file, which must still be there with the same bytes.
        const QString folder = QFileInfo(c.file).path();
        const QStringList before = folderAsFound(folder);
        EXPECT_EQ(import(c.file).status, ImportOutcome::Status::Imported);
        EXPECT_EQ(countRows(m_school, u"Orvan_AssessmentScore"_s), c.answers);
        EXPECT_EQ(folderAsFound(folder), before);
    }
}

// An assessor's file of another school would put another school's scores in
// place of this school's.
TEST_F(ScoreImportTest, AReturnedFileOfAnotherSchoolIsRefusedAndChangesNothing)
{
    addAnswers(m_school, 102, 1, FirstLanguageKey, 7);
    // Each refused case is compared with these 7 answers.
    const QStringList before = scoreRows();
    const QString ownName = schooldb::fixture::SchoolName.toString();
    const QString ownCode = schooldb::fixture::EmisCode.toString();
    const struct {
        QString name;
        QString code;
        QString belongsTo;  // empty: this school's file
    } cases[] = {
        {u"Thuto Primary School"_s, u"500100200"_s, u"Thuto Primary School, EMIS code 500100200"_s},
        {ownName, u"500100200"_s, ownName + u", EMIS code 500100200"_s},
        {u"Thuto Primary School"_s, QString(), u"Thuto Primary School, no EMIS code"_s},
        {QString(), QString(), u"no school name or EMIS code"_s},
        // The code decides; without one the name does, whatever its case and blanks.
        {u"Lethabo Primary (renamed)"_s, u" "_s + ownCode + u" "_s, QString()},
        {u"  lethabo primary school "_s, QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.belongsTo.toStdString());
        // Every case makes its file under the same name and removes it at the end, so each case
        // starts from a fresh file.
        const QString returned = makeReturned(u"returned.mdb"_s, 3, 0);
        // The given name and code replace the school details that makeReturned gave the file.
        nameTheSchool(returned, c.name, c.code);
        const ImportOutcome outcome = import(returned);
        if (c.belongsTo.isEmpty()) {
            EXPECT_EQ(outcome.status, ImportOutcome::Status::Imported);
            EXPECT_EQ(countRows(m_school, u"Orvan_AssessmentScore"_s), 3);
            // An accepted case replaced the 7 answers with the file's 3. They are put back so that
            // before still holds for later cases.
            db::executeScript(*openFile(m_school), u"DELETE FROM Orvan_AssessmentScore;"_s);
            addAnswers(m_school, 102, 1, FirstLanguageKey, 7);
        } else {
            EXPECT_EQ(outcome.status, ImportOutcome::Status::Refused);
            // The refusal describes the file's school as name and code, as name with no EMIS code,
            // or as neither, as belongsTo shows.
            EXPECT_EQ(outcome.refusal, u"This assessment file belongs to another school (%1). It was not imported."_s
                                           .arg(c.belongsTo));
            EXPECT_EQ(scoreRows(), before);
        }
        QFile::remove(returned);
    }

    // A school whose own details lack the code is known by its name.
    openFile(m_school)->execute(u"UPDATE General_Info SET EmisCode = NULL"_s);
    const QString returned = makeReturned(u"by name.mdb"_s, 2, 0);
    // The file's code differs from the school's, yet the import goes through: the school has no
    // code to compare, and the names match.
    nameTheSchool(returned, ownName, u"999999999"_s);
    EXPECT_EQ(import(returned).status, ImportOutcome::Status::Imported);
}

// A fresh export holds no answers yet: imported over an earlier import it
// would take every answer and final score away.
TEST_F(ScoreImportTest, ScoresOfAnEarlierImportGoOnlyWhenTheUserSaysSo)
{
    // This file has no answers and no final scores.
    const QString fresh = makeReturned(u"fresh.mdb"_s, 0, 0);
    // Answers with their final scores, and final scores without a single answer.
    const struct {
        QString file;
        ScoreCounts held;
    } earlier[] = {{makeReturned(u"answered.mdb"_s, 59, 2), {59, 2}},
                   {makeReturned(u"final scores only.mdb"_s, 0, 3), {0, 3}}};
    for (const auto& e : earlier) {
        SCOPED_TRACE(e.file.toStdString());
        // Cleared for each case, so the check below sees only this case's questions.
        m_asked.clear();
        // Nothing to lose: nothing is asked.
        EXPECT_EQ(import(e.file).status, ImportOutcome::Status::Imported);
        EXPECT_TRUE(m_asked.empty());
        const QStringList imported = scoreRows();

        // Answering no gives Declined, with exactly one question carrying the held counts and the
        // file's zero counts, and the score tables unchanged.
        EXPECT_EQ(import(fresh, false).status, ImportOutcome::Status::Declined);
        EXPECT_EQ(m_asked, (std::vector<std::pair<ScoreCounts, ScoreCounts>>{{e.held, {0, 0}}}));
        EXPECT_EQ(scoreRows(), imported);

        // Answering replace empties both tables. This also leaves the school empty for the next
        // case, where nothing is asked on its first import.
        EXPECT_EQ(import(fresh, true).status, ImportOutcome::Status::Imported);
        EXPECT_EQ(countRows(m_school, u"Orvan_AssessmentScore"_s), 0);
        EXPECT_EQ(countRows(m_school, u"Orvan_FinalScore"_s), 0);
    }
}

// Rows written by hand or by a faulty tool, as the sqlite3 command writes
// them: none may reach the school's score tables.
TEST_F(ScoreImportTest, RowsThatCannotBeAnswersRefuseTheWholeFile)
{
    addAnswers(m_school, 102, 1, FirstLanguageKey, 4);
    const QStringList before = scoreRows();
    // The column list is shared, and each case appends its own VALUES.
    const QString insert = u"INSERT INTO Orvan_AssessmentScore (DataYear, LNID, SubjectGroup, keyquestion, Score) "_s;
    const struct {
        QString rows;
        QString first;
        // count is how many rows of the case the refusal reports; it can be lower than the rows
        // inserted when some of them are valid answers.
        int count;
    } cases[] = {
        {u"VALUES (2026, 101, 0, 1001, 'abc');"_s, u"learner 101, key question 1001: the score 'abc' is not a whole number"_s, 1},
        {u"VALUES (2026, 101, 0, 'k7', 1);"_s, u"learner 101: the key question 'k7' is not a whole number"_s, 1},
        {u"VALUES (2026, X'0102', 0, 1001, 1);"_s, u"the learner ID binary data is not a whole number"_s, 1},
        {u"VALUES (2026, 101.5, 0, 1001, 1);"_s, u"the learner ID '101.5' is not a whole number"_s, 1},
        {u"VALUES (2026, 999, 0, 1001, 1), (2026, 101, 0, 1002, NULL), (2026, 101, 0, 1003, 1);"_s,
         u"learner 999 is not registered in this school"_s, 2},
        {u"VALUES (2026, 100376, 0, 1001, 1);"_s, u"learner 100376 is not registered in this school"_s, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows.toStdString());
        const QString returned = makeReturned(u"returned.mdb"_s, 0, 0);
        // The helper inserts the literals as written, so a text, a real or a blob reaches the file
        // in that form.
        sqlite3(returned, insert + c.rows);
        const ImportOutcome outcome = import(returned);
        EXPECT_EQ(outcome.status, ImportOutcome::Status::Refused);
        EXPECT_EQ(outcome.refusal,
                  u"The assessment file has %1 answers that cannot be imported (the first: %2). It was not imported."_s
                      .arg(c.count)
                      .arg(c.first));
        EXPECT_EQ(scoreRows(), before);
        QFile::remove(returned);
    }

    // A final score of a learner of another school is no answer of this one.
    const QString finals = makeReturned(u"finals.mdb"_s, 1, 0);
    sqlite3(finals, u"INSERT INTO Orvan_FinalScore (LNID, SubjectGroup, FinalScore) VALUES (4711, 0, 12);"_s);
    // The one answer from makeReturned is valid. Only the final score of learner 4711 is counted,
    // and its description starts with "final score:".
    EXPECT_EQ(import(finals).refusal, u"The assessment file has 1 answers that cannot be imported (the first: final "
                                      u"score: learner 4711 is not registered in this school). It was not imported."_s);
    EXPECT_EQ(scoreRows(), before);

    // Whole numbers however the file stores them are answers.
    const QString stored = makeReturned(u"stored.mdb"_s, 0, 0);
    // The text '101', the real 1001.0 and the text ' 1' with a leading blank all count as whole
    // numbers.
    sqlite3(stored, insert + u"VALUES (2026, '101', 0, 1001.0, ' 1');"_s);
    EXPECT_EQ(import(stored).status, ImportOutcome::Status::Imported);
    // The stored row holds plain integers. The school's 4 earlier answers are gone, because import
    // answered the question with replace.
    EXPECT_EQ(rows(m_school, u"Orvan_AssessmentScore"_s), QStringList{u"2026|101|0|1001|1|<Null>|<Null>"_s});
}

}  // namespace
