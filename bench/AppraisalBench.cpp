// The development appraisal on a generated school of 2,000 educators with a
// year of scores: a standard's load and a save of a standard, each beside the
// raw SQL that they run, so that the cost of our own code shows as the
// difference.

#include "support/BenchSchool.h"
#include "support/LastPaint.h"
#include "support/SavingUser.h"

#include "appraisal/scoring/AppraisalVariant.h"
#include "appraisal/scoring/AppraisalWindow.h"
#include "common/ConnectionScope.h"
#include "common/SessionState.h"
#include "platform/db/Connection.h"
#include "platform/db/RawHandle.h"
#include "platform/dialogs/DialogHost.h"
#include "platform/grid/GridSheet.h"
#include "platform/settings/Settings.h"

#include <QPushButton>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A post level 3 to 5 educator (7 standards of chosen descriptors), not the
// signed-in user's own, so that no notification is offered.
qint64 appraisedEducator()
{
    // Only the first bench account is read from the school, and its linked educator is the one the
    // query leaves out.
    const BenchSchool& school = benchSchool();
    // With no linked educator, value_or(0) turns the filter into EdID <> 0, so the lowest matching
    // EdID is taken either way.
    return openBenchSchool()
        ->query(u"SELECT EdID FROM Educators WHERE Status = 'C' AND PostLevel IN ('03', '04', '05') AND EdID <> ? "
                u"ORDER BY EdID LIMIT 1"_s,
                {school.benchAccount(0).linkId.value_or(0)})
        .field(0)
        .toLongLong();
}

std::unique_ptr<scoring::AppraisalWindow> openAppraisal(qint64 edId)
{
    // The first bench account is signed in and both year globals are set to the bench year before
    // the window is built, so each open starts from the same session.
    BenchSchool::signIn(benchSchool().benchAccount(0));
    gCurrentYear = gSystemYear = QString::number(BenchSchool::Year);
    // The window is built on the development variant, then given the educator, and only after that
    // shown.
    auto window = std::make_unique<scoring::AppraisalWindow>(scoring::AppraisalVariant::development());
    window->setEducatorID(edId);
    window->show();
    return window;
}

void closeAppraisal(std::unique_ptr<scoring::AppraisalWindow> window)
{
    // The window is closed and destroyed before the session connection is forgotten and events are
    // settled, so the next benchmark starts with neither this window nor its connection.
    window->close();
    window.reset();
    ForgetSessionConnection();
    settleEvents();
}

// The statements of one standard's load: the educator, the standard, its
// headings, the chosen items of each heading, the stored slices remembered
// and the stored scores read.
void loadStandardSql(sqlite3* db, qint64 edId, qint64 standard)
{
    const qint64 year = BenchSchool::Year;
    // Each stepThrough runs one statement to its end. With the heading loop below, a standard of N
    // headings costs 6 + N such statements plus the heading scan: 3 headings give 9 stepThrough
    // calls and 10 statements.
    stepThrough(db, "SELECT PostLevel FROM Educators WHERE EdID = ?", {edId});
    stepThrough(db,
                "SELECT StandardID, Standard, LevelsOfPerformance FROM Telvo_PerformanceStandardsPL3to4 "
                "WHERE StandardID = ? ORDER BY StandardID",
                {standard});
    stepThrough(db, "SELECT CriteriaID, Criteria FROM Telvo_Criterias WHERE StandardID = ? ORDER BY CriteriaID",
                {standard});
    // The headings have a statement of their own. It stays open while each of its rows drives one
    // chosen-items query, and it is finalized only after the last row.
    sqlite3_stmt* headings = nullptr;
    sqlite3_prepare_v2(db, "SELECT CriteriaID FROM Telvo_Criterias WHERE StandardID = ?", -1, &headings, nullptr);
    sqlite3_bind_int64(headings, 1, standard);
    while (sqlite3_step(headings) == SQLITE_ROW) {
        // Each heading's CriteriaID is bound as the CriteriaNo, and only items whose descriptor
        // the educator marked 'Yes' come back.
        stepThrough(db,
                    "SELECT DISTINCT c.CriteriaID, c.CriteriaLetter, c.Activity FROM (Telvo_Educator_Desc AS d "
                    "INNER JOIN Educators AS e ON d.EdID = e.EdID) INNER JOIN Telvo_PerformanceCriteriasPL3to4 AS c "
                    "ON d.CriteriaID = c.CriteriaID AND d.StandardID = c.StandardID WHERE d.EdID = ? AND "
                    "d.StandardID = ? AND c.CriteriaNo = ? AND d.Status = 'Yes' ORDER BY c.CriteriaID",
                    {edId, standard, sqlite3_column_int64(headings, 0)});
    }
    sqlite3_finalize(headings);
    // The year's stored rows are read whole from both tables, then the appraisal rows are read
    // again ordered by item, with their comments.
    stepThrough(db, "SELECT * FROM Telvo_Educator_Appraisal WHERE DataYear = ? AND EdID = ? AND StandardID = ?",
                {year, edId, standard});
    stepThrough(db, "SELECT * FROM Telvo_Educator_FinalScore WHERE DataYear = ? AND EdID = ? AND StandardID = ?",
                {year, edId, standard});
    stepThrough(db,
                "SELECT CriteriaID, MidYearAppraiser AS MidYear, AnnualAppraiser AS Annual, MidYearComments, "
                "AnnualComments FROM Telvo_Educator_Appraisal WHERE DataYear = ? AND EdID = ? AND StandardID = ? "
                "ORDER BY CriteriaID",
                {year, edId, standard});
}

// Two standard loads, each from the click to its last paint: Next to
// standard 2, Previous back to standard 1.
void BM_AppraisalStandardLoad(benchmark::State& state)
{
    // The first open is waited for before the loop, so its paint is never timed. A false result
    // from waitFor ends the benchmark before any iteration.
    LastPaint opened;
    std::unique_ptr<scoring::AppraisalWindow> window = openAppraisal(appraisedEducator());
    if (!opened.waitFor(state, window.get()))
        return;
    // Each iteration loads standard 2 and then standard 1, so every iteration starts and ends on
    // standard 1. Each LastPaint is made before the click it waits on, and a failed wait breaks
    // the loop.
    for (auto _ : state) {
        LastPaint next;
        window->cmdNext->click();
        if (!next.waitFor(state, window.get()))
            break;
        LastPaint previous;
        window->cmdPrevious->click();
        if (!previous.waitFor(state, window.get()))
            break;
    }
    // After a full loop, this is the row count of standard 1's grid.
    state.counters["rows"] = window->gridPL->RowCount();
    closeAppraisal(std::move(window));
}
BENCHMARK(BM_AppraisalStandardLoad)->Unit(benchmark::kMillisecond);

void BM_AppraisalStandardLoadSql(benchmark::State& state)
{
    const qint64 edId = appraisedEducator();
    // The connection is opened once, outside the loop, so only the statements are timed. Standards
    // 2 and 1 follow the order of Next and Previous.
    const std::unique_ptr<db::Connection> connection = openBenchSchool();
    for (auto _ : state) {
        loadStandardSql(db::rawHandle(*connection), edId, 2);
        loadStandardSql(db::rawHandle(*connection), edId, 1);
    }
}
BENCHMARK(BM_AppraisalStandardLoadSql)->Unit(benchmark::kMillisecond);

// A save of standard 1 after one score changed, with its reload.
void BM_AppraisalSave(benchmark::State& state)
{
    // setHost hands back the host it replaces. That host is kept and put back after the window is
    // closed, so later benchmarks get their dialogs as before.
    std::unique_ptr<dialogs::DialogHost> previous = dialogs::setHost(std::make_unique<SavingUser>());
    std::unique_ptr<scoring::AppraisalWindow> window = openAppraisal(appraisedEducator());
    for (auto _ : state) {
        // The cell (5, 9) flips between "1" and "2", so each save has one changed score; any other
        // text becomes "1".
        window->gridPL->SetCellText(5, 9, window->gridPL->GetCellText(5, 9) == u"1"_s ? u"2"_s : u"1"_s);
        // The Change signal for the same cell is emitted explicitly after the text is set and
        // before Save is clicked.
        Q_EMIT window->gridPL->Change(5, 9);
        window->cmdSave->click();
    }
    closeAppraisal(std::move(window));
    dialogs::setHost(std::move(previous));
}
BENCHMARK(BM_AppraisalSave)->Unit(benchmark::kMillisecond);

// The raw SQL of the same save: in one transaction that holds the write
// lock, the two slices compared, replaced and the standard loaded again.
void BM_AppraisalSaveSql(benchmark::State& state)
{
    const qint64 edId = appraisedEducator();
    const std::unique_ptr<db::Connection> connection = openBenchSchool();
    sqlite3* db = ::db::rawHandle(*connection);
    const qint64 year = BenchSchool::Year;
    // The standard's stored rows are read once, before the loop, so every iteration writes back
    // the same values it deleted.
    const db::Recordset stored = connection->query(
        u"SELECT CriteriaID, MidYearAppraiser, AnnualAppraiser FROM Telvo_Educator_Appraisal "
        u"WHERE DataYear = ? AND EdID = ? AND StandardID = 1"_s,
        {year, edId});
    for (auto _ : state) {
        // BEGIN IMMEDIATE takes the write lock before the first read, so the compare, the replace
        // and the re-read all run under it.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        stepThrough(db, "SELECT * FROM Telvo_Educator_Appraisal WHERE DataYear = ? AND EdID = ? AND StandardID = 1",
                    {year, edId});
        stepThrough(db, "SELECT * FROM Telvo_Educator_FinalScore WHERE DataYear = ? AND EdID = ? AND StandardID = 1",
                    {year, edId});
        stepThrough(db, "DELETE FROM Telvo_Educator_Appraisal WHERE DataYear = ? AND EdID = ? AND StandardID = 1",
                    {year, edId});
        stepThrough(db, "DELETE FROM Telvo_Educator_FinalScore WHERE DataYear = ? AND EdID = ? AND StandardID = 1",
                    {year, edId});
        // The final score is the sum of the annual scores written back: annual scores 3, 4 and 2
        // give a FinalScore of 9.
        qint64 total = 0;
        for (const auto& row : stored.rows()) {
            total += row[2].toLongLong();
            stepThrough(db,
                        "INSERT INTO Telvo_Educator_Appraisal (DataYear, EdID, StandardID, CriteriaID, "
                        "MidYearAppraiser, AnnualAppraiser, DateCompleted, MidYearComments, AnnualComments) "
                        "VALUES (?, ?, 1, ?, ?, ?, '15/11/2026', 'Steady progress this term', 'Met the standard')",
                        {year, edId, row[0].toLongLong(), row[1].toLongLong(), row[2].toLongLong()});
        }
        stepThrough(db,
                    "INSERT INTO Telvo_Educator_FinalScore (DataYear, EdID, StandardID, FinalScore, MidYearComments, "
                    "AnnualComments) VALUES (?, ?, 1, ?, 'Steady progress this term', 'Met the standard')",
                    {year, edId, total});
        // The saved rows are read back inside the transaction, before COMMIT.
        stepThrough(db, "SELECT * FROM Telvo_Educator_Appraisal WHERE DataYear = ? AND EdID = ? AND StandardID = 1",
                    {year, edId});
        stepThrough(db, "SELECT * FROM Telvo_Educator_FinalScore WHERE DataYear = ? AND EdID = ? AND StandardID = 1",
                    {year, edId});
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        // The reload of standard 1 runs after COMMIT, outside the transaction, as its own set of
        // statements.
        loadStandardSql(db, edId, 1);
    }
}
BENCHMARK(BM_AppraisalSaveSql)->Unit(benchmark::kMillisecond);

}  // namespace
