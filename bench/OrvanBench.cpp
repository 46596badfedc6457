// OrvanMain on a generated school of 20,000 learners: sampling and
// registering 36 learners, and the first open in a session of the learner
// list of a year with 2,000 registrations, each beside the raw SQL that does
// the same work, so that the cost of our own code shows as the difference.

#include "support/BenchSchool.h"
#include "support/FirstOpen.h"

#include "assessment/OrvanNavigator.h"
#include "assessment/learnerlist/frmOrvan_Learners.h"
#include "assessment/registration/SampleRegistration.h"
#include "assessment/sampling/LearnerSample.h"
#include "assessment/sampling/SampleRandom.h"
#include "assessment/tables/AssessmentTables.h"
#include "common/ConnectionScope.h"
#include "common/SessionState.h"
#include "platform/db/Connection.h"
#include "platform/db/RawHandle.h"
#include "platform/db/Transaction.h"
#include "platform/grid/GridSheet.h"
#include "platform/settings/Settings.h"

#include <QDate>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace assessment;

namespace {

// Every seeded registration must show in the learner list, so the check of the opening scenario
// asks for at least this many rows.
constexpr int Registrations = 2000;
// The most learners a sample holds; the raw SQL draw stops stepping once it has this many.
constexpr int SampleSize = 36;
// Every iteration and the school setup build a fresh SampleRandom from this one seed rather than
// carrying one generator across iterations.
constexpr quint64 Seed = 1;
// The seeded registrations are dated February 1 to 28 of the bench year, so none falls on this
// day; the registrations a run saves are the only ones of its day.
const RegistrationDay Day = RegistrationDay::of(QDate(BenchSchool::Year, 3, 3));

// The benchmark school with the assessment tables and a year's 2,000
// registrations of other days; the language of the class the seed draws.
struct OrvanSchool {
    // Zero until the constructor has found the most used language of the drawn class.
    int language = 0;

    OrvanSchool()
    {
        benchSchool();
        db::Connection school;
        school.open(gSchoolDbPath, settings::DatabasePassword());
        // One transaction covers the table creation and every registration insert, and the single
        // commit below ends it.
        db::Transaction transaction(school);
        for (const AssessmentTable& t : AssessmentTables())
            school.execute(CreateAssessmentTableStatement(t));
        // Takes at most Registrations learners; a school with fewer learners seeds fewer
        // registrations, and the learner list check then fails.
        const db::Recordset learners =
            school.query(u"SELECT ID, SName || ' ' || FName, IDNo, Gender FROM Learner_Info LIMIT ?"_s,
                         {Registrations});
        int n = 0;
        for (const auto& row : learners.rows()) {
            // row[1] is the surname and first name joined by a space; the date cycles over 28
            // days, so n = 27 gives February 28 and n = 28 gives February 1 again.
            school.execute(u"INSERT INTO Orvan_LearnerRegistration (ID, Name, IDNo, RegistrationDate, Gender, Grade, "
                           "Class, LOLT, DOB, DataYear, Status, CitizenShip, LSENStatus, GradeYears, "
                           "PreviousPlacementofSchool) VALUES (?, ?, ?, ?, ?, 1, '1A', 'English', '20180505', ?, "
                           "'1', 'South African', 'Non LSEN', '1', 'None')"_s,
                           {row[0], row[1], row[2], QDate(BenchSchool::Year, 2, 1 + n % 28).toString(u"yyyy/MM/dd"_s),
                            row[3], BenchSchool::Year});
            ++n;
        }
        transaction.commit();

        // Seeded the same way as each benchmark iteration, so the class chosen here should be the
        // one those iterations draw from the same grade 1 list.
        SampleRandom random(Seed);
        const std::vector<qint64> classes = LearnerSampler(school).grade1Classes();
        // The draw is scaled by the class count and truncated to an index; at() throws if it
        // reaches the end, as with an empty class list.
        const qint64 drawn = classes.at(static_cast<std::size_t>(random.next() * static_cast<double>(classes.size())));
        // The class's most frequent non-null instruction language, so that a draw filtered on it
        // can find learners.
        language = school.query(u"SELECT InstructionLanguage FROM Learner_Info WHERE Class = ? AND "
                                "InstructionLanguage IS NOT NULL GROUP BY 1 ORDER BY count(*) DESC LIMIT 1"_s,
                                {drawn})
                       .field(0)
                       .toInt();
    }
};

// A function-local static: the setup runs on the first call only, and every later call returns the
// same school.
OrvanSchool& orvanSchool()
{
    static OrvanSchool school;
    return school;
}

// GO and Register: the draw of a class and its shuffled sample, the slices
// taken when the sample is shown, and the save of every learner as present
// with the school row.
void BM_SampleAndRegister(benchmark::State& state)
{
    // Calling orvanSchool() first makes sure the tables and seeded registrations exist before this
    // connection opens.
    const int language = orvanSchool().language;
    db::Connection connection;
    connection.open(gSchoolDbPath, settings::DatabasePassword());
    std::size_t sampled = 0;
    for (auto _ : state) {
        SampleRandom random(Seed);
        const SampleDraw draw = LearnerSampler(connection).draw(language, SampleSize, random);
        std::vector<QStringList> rows;
        for (const SampleRecord& record : draw.learners) {
            rows.push_back(SampleRowCells(record));
            // Marks every sampled learner present; the list index is one less than
            // SampleCol::Status.
            rows.back()[SampleCol::Status - 1] = u"1"_s;
        }
        SampleRegistration registration;
        // The slices are remembered with the same rows and day that the save then receives.
        registration.remember(connection, rows, Day);
        // Any outcome other than Saved throws, so a refused save cannot be timed as if it had
        // worked.
        if (registration.save(connection, rows, Day).outcome != SaveOutcome::Saved)
            throw std::runtime_error("the registration was refused");
        // Only the last iteration's count reaches the counter.
        sampled = rows.size();
    }
    state.counters["learners"] = static_cast<double>(sampled);
}
BENCHMARK(BM_SampleAndRegister)->Unit(benchmark::kMillisecond);

// Throws with SQLite's message when the SQL does not prepare; on success the caller owns the
// statement and must finalize it.
sqlite3_stmt* prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    return statement;
}

// The raw SQL of the same work: the class list, the class's learners, and in
// one transaction a delete and an insert per learner and the school row.
void BM_SampleAndRegisterSql(benchmark::State& state)
{
    const int language = orvanSchool().language;
    db::Connection connection;
    connection.open(gSchoolDbPath, settings::DatabasePassword());
    sqlite3* db = ::db::rawHandle(connection);
    const QByteArray date = Day.date.toUtf8();
    for (auto _ : state) {
        SampleRandom random(Seed);
        // Only the first column, the class id, is read; the other columns are stepped past.
        sqlite3_stmt* classes = prepare(db, "SELECT ClassId, Grade, ClassName, EdCode, Room, [Type] FROM Classes "
                                            "WHERE Grade = 1");
        std::vector<qint64> classIds;
        while (sqlite3_step(classes) == SQLITE_ROW)
            classIds.push_back(sqlite3_column_int64(classes, 0));
        sqlite3_finalize(classes);
        const qint64 drawn = classIds.at(static_cast<std::size_t>(random.next() * static_cast<double>(classIds.size())));

        sqlite3_stmt* learners = prepare(
            db, "SELECT l.ID, l.SName, l.FName, l.IDNo, l.Gender, c.ClassName, r.Name, l.BirthDate, l.Citizenship, "
                "l.LSENStatus, l.GradeYears, l.PreviousPlacementofSchool FROM Learner_Info l "
                "INNER JOIN Classes c ON c.ClassId = l.Class INNER JOIN ReportLanguages r ON r.id = "
                "l.InstructionLanguage WHERE l.InstructionLanguage = ? AND l.Status = 'C' AND l.LSENStatus = 1 "
                "AND l.Class = ? AND l.GradeYears = 1 AND l.BirthDate BETWEEN '20171210' AND '20190810'");
        // Parameter 1 is the class's language from the setup and parameter 2 the class just drawn.
        sqlite3_bind_int(learners, 1, language);
        sqlite3_bind_int64(learners, 2, drawn);
        std::vector<std::pair<qint64, QByteArray>> sample;
        // sqlite3_step runs before the size test, so once SampleSize rows are held one more row is
        // stepped and then dropped.
        while (sqlite3_step(learners) == SQLITE_ROW && sample.size() < SampleSize)
            sample.emplace_back(sqlite3_column_int64(learners, 0),
                                QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(learners, 1))));
        sqlite3_finalize(learners);

        // IMMEDIATE takes the write lock at BEGIN, before any of the deletes and inserts run.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // IS compares NULL with NULL as equal, so a row with a null key still matches.
        sqlite3_stmt* remove = prepare(db, "DELETE FROM Orvan_LearnerRegistration WHERE ID IS ? AND "
                                           "RegistrationDate IS ? AND DataYear IS ? AND LOLT IS ?");
        sqlite3_stmt* insert = prepare(db, "INSERT INTO Orvan_LearnerRegistration (ID, RegistrationDate, DataYear, "
                                           "LOLT, Name, IDNo, Gender, Grade, Class, DOB, Status, CitizenShip, "
                                           "LSENStatus, GradeYears, PreviousPlacementofSchool) VALUES "
                                           "(?, ?, ?, 'English', ?, '0', 'MALE', 1, '1A', '20180101', '1', "
                                           "'South African', 'Non LSEN', '1', 'None')");
        // Each learner's old row for the day is deleted before its insert; the reset after each
        // step lets one prepared statement serve every learner.
        for (const auto& [id, name] : sample) {
            sqlite3_bind_int64(remove, 1, id);
            // SQLITE_STATIC is enough here because date lives for the whole function and each name
            // lives in sample until the statements are finalized.
            sqlite3_bind_text(remove, 2, date.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_int(remove, 3, BenchSchool::Year);
            sqlite3_bind_text(remove, 4, "English", -1, SQLITE_STATIC);
            sqlite3_step(remove);
            sqlite3_reset(remove);
            sqlite3_bind_int64(insert, 1, id);
            sqlite3_bind_text(insert, 2, date.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_int(insert, 3, BenchSchool::Year);
            sqlite3_bind_text(insert, 4, name.constData(), -1, SQLITE_STATIC);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(remove);
        sqlite3_finalize(insert);
        // Only the first column of each read is fetched, enough to step every row.
        for (const char* read :
             {"SELECT SchoolName, District, Circuit, EmisCode, TelCode1, Telephone1 FROM General_Info LIMIT 1",
              "SELECT SName, Initials, Tel2, EmailAddress FROM Educators WHERE Actual = 'Principal' AND Status = 'C' "
              "LIMIT 1",
              "SELECT FName, SName FROM StaffMembers WHERE PersonnelCategory = 'Assessor' AND Status = 'C'"}) {
            sqlite3_stmt* statement = prepare(db, read);
            while (sqlite3_step(statement) == SQLITE_ROW)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, 0));
            sqlite3_finalize(statement);
        }
        // Leaves SchoolInfo with exactly one row.
        sqlite3_exec(db, "DELETE FROM SchoolInfo; INSERT INTO SchoolInfo (SchoolName) VALUES ('school')", nullptr,
                     nullptr, nullptr);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
}
BENCHMARK(BM_SampleAndRegisterSql)->Unit(benchmark::kMillisecond);

// OrvanMain's learner list is the click: its load, the first show that
// reads every registration and fills the grid.
Opening learnerListOfTheYear(int)
{
    // The scenario has three parts: the click that shows the list, a lookup that returns the
    // window only once it is visible, and a check on the filled grid.
    return {[] { ShowLearnerList(); },
            [] { return LearnerListWindow().isVisible() ? static_cast<QWidget*>(&LearnerListWindow()) : nullptr; },
            [](QWidget&) {
                // The grid must hold at least every seeded registration, or the opening fails with
                // this message.
                return shownAtLeast("rows", LearnerListWindow().gridLearner->RowCount(), Registrations,
                                    "the learner list misses registrations");
            }};
}
// The name here is the one BM_LearnerListLoad passes to timeFirstOpens.
const FirstOpenScenario learnerListOpening("learnerlist", learnerListOfTheYear);

// Showing the learner list at its first open in a session, from the click
// to its last paint.
void BM_LearnerListLoad(benchmark::State& state)
{
    // Seeds the school before timing so that its setup is not counted in the first open.
    orvanSchool();
    timeFirstOpens(state, "learnerlist");
}
BENCHMARK(BM_LearnerListLoad)->Apply(asFirstOpens);

// The raw SQL of the same load: opening the school database and stepping
// every registration's eleven columns.
void BM_LearnerListLoadSql(benchmark::State& state)
{
    orvanSchool();
    int rows = 0;
    for (auto _ : state) {
        // A new connection in each iteration, so the open and its password check are part of the
        // raw cost, as they are in a first open.
        db::Connection connection;
        connection.open(gSchoolDbPath, settings::DatabasePassword());
        sqlite3_stmt* statement =
            prepare(db::rawHandle(connection), "SELECT Name, IDNo, Gender, Class, LOLT, CitizenShip, DOB, LSENStatus, "
                                         "GradeYears, Status, ID FROM Orvan_LearnerRegistration");
        rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // Eleven is the number of columns in the SELECT above.
            for (int col = 0; col < 11; ++col)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, col));
            ++rows;
        }
        sqlite3_finalize(statement);
    }
    // Holds the row count of the last iteration only.
    state.counters["rows"] = rows;
}
BENCHMARK(BM_LearnerListLoadSql)->Unit(benchmark::kMillisecond);

}  // namespace
