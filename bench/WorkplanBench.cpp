// The work plan on a generated school of 2,000 educators with a full year of
// plans (every educator has chosen every descriptor and planned every item):
// the plan's first open in a session, a standard's load and a save of it,
// each beside the raw SQL that it runs, so that the cost of our own code
// shows as the difference.

#include "support/BenchSchool.h"
#include "support/FirstOpen.h"
#include "support/LastPaint.h"
#include "support/SessionRegister.h"
#include "support/SavingUser.h"

#include "appraisal/paging/PagedStandardWindow.h"
#include "appraisal/register/EducatorWindows.h"
#include "common/ConnectionScope.h"
#include "common/SessionState.h"
#include "platform/db/Connection.h"
#include "platform/db/RawHandle.h"
#include "platform/db/Transaction.h"
#include "platform/dialogs/DialogHost.h"
#include "platform/grid/GridSheet.h"
#include "platform/settings/Settings.h"

#include <QPushButton>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Every educator of the year has chosen every descriptor of post levels 3 to
// 5 and holds one plan row per item of the standards of the post level.
void seedFullYear()
{
    static bool seeded = false;
    if (seeded || !benchSchool().builtHere())
        return;
    seeded = true;
    const std::unique_ptr<db::Connection> school = openBenchSchool();
    db::Transaction transaction(*school);
    const qint64 year = BenchSchool::Year;
    school->execute(u"DELETE FROM Telvo_Educator_Desc WHERE DataYear = ?"_s, {year});
    school->execute(u"DELETE FROM Telvo_Educator_Workplan WHERE DataYear = ?"_s, {year});
    school->execute(u"INSERT INTO Telvo_Educator_Desc (DataYear, EdID, StandardID, CriteriaID, DateCompleted, Status) "
                    u"SELECT ?, e.EdID, c.StandardID, c.CriteriaID, '2026-02-01', 'Yes' "
                    u"FROM Educators AS e, Telvo_PerformanceCriteriasPL3to4 AS c"_s,
                    {year});
    const QString plan = u"INSERT INTO Telvo_Educator_Workplan (DataYear, EdID, StandardID, CriteriaID, KeyActivity, "
                         u"Targets, Timeframe, PerformanceIndicators, ContextualFactors, Datecompleted) "
                         u"SELECT ?, e.EdID, c.StandardID, c.CriteriaID, '1', 'Targets of the item', 'Term 2', "
                         u"'Indicators of the item', 'Factors of the item', '01/02/2026' FROM Educators AS e, %1"_s;
    school->execute(plan.arg(u"Telvo_PerformanceCriteriasPL3to4 AS c WHERE e.PostLevel IN ('03', '04', '05')"_s),
                    {year});
    school->execute(plan.arg(u"Telvo_PerformanceCriterias AS c WHERE e.PostLevel = '02' AND c.StandardID = 6"_s),
                    {year});
    transaction.commit();
}

// The educator whose plan is opened: a current one of post level 3.
qint64 plannedEducator()
{
    seedFullYear();
    return openBenchSchool()
        ->query(u"SELECT EdID FROM Educators WHERE Status = 'C' AND PostLevel = '03' ORDER BY EdID LIMIT 1"_s)
        .field(0)
        .toLongLong();
}

struct OpenPlan {
    std::unique_ptr<QDialog> dialog;
    appraisal::PagedStandardWindow* window = nullptr;
};

OpenPlan openPlan(qint64 edId)
{
    BenchSchool::signIn(benchSchool().benchAccount(0));
    gCurrentYear = gSystemYear = QString::number(BenchSchool::Year);
    registerEducatorWindows();
    OpenPlan plan;
    plan.dialog = makeEducatorWindow(EducatorWindow::Workplan, edId);
    plan.window = dynamic_cast<appraisal::PagedStandardWindow*>(plan.dialog.get());
    plan.window->show();
    return plan;
}

void closePlan(OpenPlan plan)
{
    plan.window->close();
    plan.dialog.reset();
    ForgetSessionConnection();
    settleEvents();
}

// From the register, the plan of an educator opened: the educator's first
// standard with its rows and stored plan.
Opening workplanFromTheRegister(int)
{
    const qint64 edId = plannedEducator();
    sessionAtTheRegister(benchSchool().benchAccount(0));
    registerEducatorWindows();
    auto plan = std::make_shared<OpenPlan>();
    return {[plan, edId] {
                plan->dialog = makeEducatorWindow(EducatorWindow::Workplan, edId);
                plan->window = dynamic_cast<appraisal::PagedStandardWindow*>(plan->dialog.get());
                plan->window->show();
            },
            [plan] { return plan->window != nullptr && plan->window->isVisible() ? plan->window : nullptr; },
            [](QWidget& shown) {
                const int rows = static_cast<appraisal::PagedStandardWindow&>(shown).gridPL->RowCount();
                return shownAtLeast("rows", rows, 2, "the plan shows no items");
            }};
}
const FirstOpenScenario workplanOpening("workplan", workplanFromTheRegister);

// Opening the work plan at its first open in a session, from the click to
// its last paint.
void BM_WorkplanOpen(benchmark::State& state)
{
    plannedEducator();
    timeFirstOpens(state, "workplan");
}
BENCHMARK(BM_WorkplanOpen)->Apply(asFirstOpens);

// Paging to a standard, from the click to its last paint: its rows, the
// remembered slice and the stored plan.
void BM_WorkplanStandardLoad(benchmark::State& state)
{
    LastPaint opened;
    OpenPlan plan = openPlan(plannedEducator());
    if (!opened.waitFor(state, plan.window))
        return;
    bool forward = true;
    for (auto _ : state) {
        LastPaint paint;
        (forward ? plan.window->cmdNext : plan.window->cmdPrevious)->click();
        if (!paint.waitFor(state, plan.window))
            break;
        forward = !forward;
    }
    closePlan(std::move(plan));
}
BENCHMARK(BM_WorkplanStandardLoad)->Unit(benchmark::kMillisecond);

// The raw SQL of one standard's load (standard 2: two headings) on an open
// connection.
void rawStandardLoad(sqlite3* db, qint64 edId)
{
    const qint64 year = BenchSchool::Year;
    const qint64 standard = 2;
    stepThrough(db, "SELECT PostLevel FROM Educators WHERE EdID = ?", {edId});
    stepThrough(db,
                "SELECT StandardID, Standard, LevelsOfPerformance FROM Telvo_PerformanceStandardsPL3to4 "
                "WHERE StandardID = ? ORDER BY StandardID",
                {standard});
    stepThrough(db, "SELECT CriteriaID, Criteria FROM Telvo_Criterias WHERE StandardID = ? ORDER BY CriteriaID",
                {standard});
    for (const qint64 heading : {1, 2}) {
        stepThrough(db,
                    "SELECT DISTINCT c.CriteriaID, c.CriteriaLetter, c.Activity "
                    "FROM (Telvo_Educator_Desc AS d INNER JOIN Educators AS e ON d.EdID = e.EdID) "
                    "INNER JOIN Telvo_PerformanceCriteriasPL3to4 AS c ON d.CriteriaID = c.CriteriaID AND "
                    "d.StandardID = c.StandardID WHERE d.EdID = ? AND d.StandardID = ? AND c.CriteriaNo = ? AND "
                    "d.Status = 'Yes' ORDER BY c.CriteriaID",
                    {edId, standard, heading});
    }
    stepThrough(db, "SELECT * FROM Telvo_Educator_Workplan WHERE DataYear = ? AND EdID = ? AND StandardID = ?",
                {year, edId, standard});
    stepThrough(db,
                "SELECT CriteriaID, KeyActivity, Targets, Timeframe, PerformanceIndicators, ContextualFactors "
                "FROM Telvo_Educator_Workplan WHERE DataYear = ? AND EdID = ? AND StandardID = ? ORDER BY CriteriaID",
                {year, edId, standard});
}

void BM_WorkplanStandardLoadSql(benchmark::State& state)
{
    const qint64 edId = plannedEducator();
    const std::unique_ptr<db::Connection> connection = openBenchSchool();
    for (auto _ : state)
        rawStandardLoad(db::rawHandle(*connection), edId);
}
BENCHMARK(BM_WorkplanStandardLoadSql)->Unit(benchmark::kMillisecond);

// Save of the shown standard as the user confirms it: the educator's check,
// the slice replaced in one transaction, and the reload of the standard.
void BM_WorkplanSave(benchmark::State& state)
{
    OpenPlan plan = openPlan(plannedEducator());
    plan.window->cmdNext->click();
    std::unique_ptr<dialogs::DialogHost> previous = dialogs::setHost(std::make_unique<SavingUser>());
    for (auto _ : state)
        plan.window->cmdSave->click();
    dialogs::setHost(std::move(previous));
    closePlan(std::move(plan));
}
BENCHMARK(BM_WorkplanSave)->Unit(benchmark::kMillisecond);

// The raw SQL of the same save, and of the reload that follows it.
void BM_WorkplanSaveSql(benchmark::State& state)
{
    const qint64 edId = plannedEducator();
    const std::unique_ptr<db::Connection> connection = openBenchSchool();
    sqlite3* db = ::db::rawHandle(*connection);
    const qint64 year = BenchSchool::Year;
    const qint64 standard = 2;
    const db::Recordset items = connection->query(
        u"SELECT CriteriaID FROM Telvo_PerformanceCriteriasPL3to4 WHERE StandardID = ? ORDER BY CriteriaID"_s,
        {standard});
    const char* insert = "INSERT INTO Telvo_Educator_Workplan (DataYear, EdID, StandardID, CriteriaID, KeyActivity, "
                         "Targets, Timeframe, PerformanceIndicators, ContextualFactors, Datecompleted) "
                         "VALUES (?, ?, ?, ?, '1', 'Targets of the item', 'Term 2', 'Indicators of the item', "
                         "'Factors of the item', '01/02/2026')";
    for (auto _ : state) {
        stepThrough(db, "SELECT PostLevel FROM Educators WHERE EdID = ?", {edId});
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        stepThrough(db, "SELECT * FROM Telvo_Educator_Workplan WHERE DataYear = ? AND EdID = ? AND StandardID = ?",
                    {year, edId, standard});
        stepThrough(db, "DELETE FROM Telvo_Educator_Workplan WHERE DataYear = ? AND EdID = ? AND StandardID = ?",
                    {year, edId, standard});
        for (const auto& row : items.rows())
            stepThrough(db, insert, {year, edId, standard, row[0].toLongLong()});
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        rawStandardLoad(db, edId);
    }
}
BENCHMARK(BM_WorkplanSaveSql)->Unit(benchmark::kMillisecond);

}  // namespace
