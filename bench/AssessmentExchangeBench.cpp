// The assessment file exchange on a school of 2,000 registered learners with
// 100,000 answers: the export of an assessment file, the import of a returned
// one and the progress sheet, each beside the raw SQL that does the same
// copy or count, so that the cost of our own code shows as the difference.

#include "assessment/exchange/AssessmentExport.h"
#include "assessment/exchange/ScoreImport.h"
#include "assessment/progress/frmProgress.h"
#include "assessment/tables/OrvanTemplate.h"
#include "common/ConnectionScope.h"
#include "common/SessionState.h"
#include "platform/db/Connection.h"
#include "platform/db/ExecuteScript.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Learner IDs run from FirstLearner, 100001 to 102000, and listedLearners below builds the same
// range.
constexpr int Learners = 2000;
constexpr int AnswersPerLearner = 50;  // 100,000 answers
constexpr int FirstLearner = 100001;

// Fills one copy of the template. With registrations true the school file also gets learners and
// General_Info; with false the returned file gets only answers. Both get the same 100,000 answers
// and the SchoolInfo row.
void fill(const QString& path, bool registrations)
{
    db::Connection connection;
    connection.open(path, QString());
    // All inserts share one transaction, committed at the end, rather than one commit per row.
    db::Transaction transaction(connection);
    for (int i = 0; i < Learners; ++i) {
        const qint64 learner = FirstLearner + i;
        if (registrations)
            connection.execute(u"INSERT INTO Orvan_LearnerRegistration (ID, Name, IDNo, RegistrationDate, Grade, Class,"
                               u" LOLT, DataYear, Status) VALUES (?, ?, '0', '2026/03/03', 1, '1A', 'English', 2026, '1')"_s,
                               {learner, u"Learner %1"_s.arg(learner)});
        // Answers alternate between subject groups 0 and 1, and each group gets 25 key questions:
        // k = 0 gives group 0 question 1001, k = 1 gives group 1 question 2001, and k = 49 gives
        // group 1 question 2025.
        for (int k = 0; k < AnswersPerLearner; ++k)
            connection.execute(u"INSERT INTO Orvan_AssessmentScore (DataYear, LNID, SubjectGroup, keyquestion, Score)"
                               u" VALUES (2026, ?, ?, ?, 1)"_s,
                               {learner, k % 2, (k % 2 == 0 ? 1001 : 2001) + k / 2});
    }
    // Both files name the school, as an export and its return do.
    connection.execute(u"INSERT INTO SchoolInfo (SchoolName, EmisCode) VALUES ('Bench Primary', '700100100')"_s);
    if (registrations)
        db::executeScript(connection, u"CREATE TABLE General_Info (SchoolName TEXT, District TEXT, Circuit TEXT, EmisCode TEXT,"
                                 u" TelCode1 TEXT, Telephone1 TEXT);"
                                 u"INSERT INTO General_Info (SchoolName, EmisCode) VALUES ('Bench Primary', '700100100');"_s);
    transaction.commit();
}

// The template, a school built from it, and a returned file with the answers.
struct ExchangeFiles {
    // folder is declared first so that it is built before the paths below call filePath on it,
    // because members are built in declaration order.
    QTemporaryDir folder;
    QString templatePath = folder.filePath(u"Orvan.mdb"_s);
    QString school = folder.filePath(u"School.mdb"_s);
    QString returned = folder.filePath(u"Returned.mdb"_s);
    QString data = folder.filePath(u"Data"_s);

    ExchangeFiles()
    {
        // The template is built once and copied byte for byte, so the school and returned files
        // start identical until fill makes them differ.
        assessment::BuildOrvanTemplate(templatePath);
        QFile::copy(templatePath, school);
        QFile::copy(templatePath, returned);
        fill(school, true);
        fill(returned, false);
        // gSchoolDbPath is pointed at the school file, which the raw progress query below opens.
        gSchoolDbPath = school;
    }
};

ExchangeFiles& files()
{
    // The files are built on the first call and shared by every benchmark here; the import runs
    // write into this one school file on each iteration.
    static ExchangeFiles made;
    return made;
}

void BM_Export(benchmark::State& state)
{
    ExchangeFiles& f = files();
    static int n = 0;  // the benchmark runs several times; every file needs a new name
    for (auto _ : state) {
        const assessment::ExportOutcome outcome =
            assessment::ExportAssessmentDatabase({f.templatePath, f.school, f.data, u"Bench %1"_s.arg(++n), QString()});
        // An outcome other than Exported marks the run as skipped, with its error description.
        if (outcome.status != assessment::ExportOutcome::Status::Exported)
            state.SkipWithError(outcome.errorDescription.toStdString().c_str());
    }
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);

// The same file made by hand: a byte copy of the template and the two copies
// of rows from the attached school.
void BM_ExportRawSql(benchmark::State& state)
{
    ExchangeFiles& f = files();
    static int n = 0;
    for (auto _ : state) {
        // The counter gives each raw file its own name, and mkpath creates the Data folder in case
        // the export benchmark has not.
        const QString target = QDir(f.data).filePath(u"Raw %1.mdb"_s.arg(++n));
        QDir().mkpath(f.data);
        QFile::copy(f.templatePath, target);
        db::Connection connection;
        connection.open(target, QString());
        // The school is attached under the name school, so one script can copy its rows into the
        // new file inside one transaction.
        connection.attach(f.school, u"school"_s, QString());
        db::executeScript(connection, u"BEGIN;"
                                 u"INSERT INTO Orvan_LearnerRegistration SELECT * FROM school.Orvan_LearnerRegistration;"
                                 u"INSERT INTO SchoolInfo SELECT * FROM school.SchoolInfo;"
                                 u"COMMIT;"_s);
    }
}
BENCHMARK(BM_ExportRawSql)->Unit(benchmark::kMillisecond);

void BM_Import(benchmark::State& state)
{
    ExchangeFiles& f = files();
    for (auto _ : state) {
        const assessment::ImportOutcome outcome =
            assessment::ImportAssessmentScores(f.school, f.returned, QString(),
                                               [](const assessment::ScoreCounts&, const assessment::ScoreCounts&) { return true; });
        if (outcome.status != assessment::ImportOutcome::Status::Imported)
            state.SkipWithError(outcome.refusal.toStdString().c_str());
    }
}
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond);

void BM_ImportRawSql(benchmark::State& state)
{
    ExchangeFiles& f = files();
    for (auto _ : state) {
        db::Connection connection;
        connection.open(f.school, QString());
        connection.attach(f.returned, u"returned"_s, QString());
        // The raw import empties both score tables and copies the returned file's rows in, all
        // inside one transaction.
        db::executeScript(connection, u"BEGIN;"
                                 u"DELETE FROM Orvan_AssessmentScore;"
                                 u"INSERT INTO Orvan_AssessmentScore SELECT * FROM returned.Orvan_AssessmentScore;"
                                 u"DELETE FROM Orvan_FinalScore;"
                                 u"INSERT INTO Orvan_FinalScore SELECT * FROM returned.Orvan_FinalScore;"
                                 u"COMMIT;"_s);
    }
}
BENCHMARK(BM_ImportRawSql)->Unit(benchmark::kMillisecond);

std::vector<qint64> listedLearners()
{
    std::vector<qint64> ids;
    for (int i = 0; i < Learners; ++i)
        ids.push_back(FirstLearner + i);
    return ids;
}

// The progress sheet of 2,000 learners, filled.
void BM_Progress(benchmark::State& state)
{
    // files() is called for its side effect, so the files exist and gSchoolDbPath is set before
    // any sheet loads.
    files();
    const std::vector<qint64> ids = listedLearners();
    for (auto _ : state) {
        // A new window is made on each iteration, and the session connection is forgotten after
        // each load, so none carries over to the next iteration.
        frmProgress window;
        if (!window.LoadProgress(ids))
            state.SkipWithError("progress failed");
        ForgetSessionConnection();
    }
}
BENCHMARK(BM_Progress)->Unit(benchmark::kMillisecond);

void BM_ProgressRawSql(benchmark::State& state)
{
    files();
    for (auto _ : state) {
        db::Connection connection;
        connection.open(gSchoolDbPath, QString());
        // The query gives one row per learner and subject group, at most 4,000 here. It counts
        // distinct key questions that Orvan_Assessments lists, so with the filled data each count
        // is at most 25.
        const db::Recordset rs = connection.query(
            u"SELECT s.LNID, s.SubjectGroup, count(DISTINCT s.keyquestion) FROM Orvan_AssessmentScore AS s "
            u"WHERE s.SubjectGroup IN (0, 1) AND s.keyquestion IN (SELECT a.keyquestion FROM Orvan_Assessments AS a) "
            u"GROUP BY s.LNID, s.SubjectGroup"_s);
        // DoNotOptimize keeps the record count, and with it the query, from being optimized away.
        benchmark::DoNotOptimize(rs.recordCount());
    }
}
BENCHMARK(BM_ProgressRawSql)->Unit(benchmark::kMillisecond);

}  // namespace
