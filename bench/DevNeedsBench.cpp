// The development-needs window on a generated school of 2,000 educators with
// a year of scores: the window's first open in a session for an educator
// beside the raw SQL that its load runs, so that the cost of our own code shows as the
// difference.

#include "support/BenchSchool.h"
#include "support/FirstOpen.h"
#include "support/SessionRegister.h"

#include "appraisal/devneeds/frmTelvo_IdentifiedDevNeeds.h"
#include "common/ConnectionScope.h"
#include "common/SessionState.h"
#include "platform/db/Connection.h"
#include "platform/db/RawHandle.h"
#include "platform/grid/GridSheet.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The first current educator of the post levels, with scores of every item.
qint64 educatorOf(const char* postLevels)
{
    return openBenchSchool()
        ->query(u"SELECT EdID FROM Educators WHERE Status = 'C' AND PostLevel IN (%1) ORDER BY EdID LIMIT 1"_s.arg(
            QString::fromLatin1(postLevels)))
        .field(0)
        .toLongLong();
}

// By summary family: post level 1, 2, 3 to 5.
const char* const PostLevels[] = {"'01'", "'02'", "'03', '04', '05'"};

// The statements of the window's load: the educator, the subjects qualified
// to teach, the scores of the year with their ranks, and both needs loads.
void loadSql(sqlite3* db, qint64 edId, bool levels1to2)
{
    const qint64 year = BenchSchool::Year;
    stepThrough(db, "SELECT SName, Initials, PersalNumber, PostLevel, Actual, Acting FROM Educators WHERE EdID = ?",
                {edId});
    stepThrough(db,
                "SELECT s.Name FROM SubjectSpecialisation AS q INNER JOIN Subjects AS s ON q.Subjectid = s.Id "
                "WHERE q.Educatorid = ? AND q.TrainingYears > 0 ORDER BY s.Name COLLATE NAMES",
                {edId});
    stepThrough(db,
                levels1to2
                    ? "SELECT DISTINCT a.StandardID, a.CriteriaID, a.AnnualAppraiser, (SELECT COUNT(*) FROM "
                      "Telvo_PerformanceCriterias AS r WHERE r.StandardID = a.StandardID AND r.CriteriaID <= "
                      "a.CriteriaID) AS ItemRank FROM Telvo_Educator_Appraisal AS a WHERE a.DataYear = ? AND "
                      "a.EdID = ? AND a.StandardID <= ? AND a.AnnualAppraiser > 0 AND EXISTS (SELECT 1 FROM "
                      "Telvo_PerformanceCriterias AS i WHERE i.StandardID = a.StandardID AND i.CriteriaID = "
                      "a.CriteriaID) ORDER BY a.StandardID, a.CriteriaID"
                    : "SELECT DISTINCT a.StandardID, a.CriteriaID, a.AnnualAppraiser, (SELECT COUNT(*) FROM "
                      "Telvo_PerformanceCriteriasPL3to4 AS r WHERE r.StandardID = a.StandardID AND r.CriteriaID <= "
                      "a.CriteriaID) AS ItemRank FROM Telvo_Educator_Appraisal AS a WHERE a.DataYear = ? AND "
                      "a.EdID = ? AND a.StandardID <= ? AND a.AnnualAppraiser > 0 AND EXISTS (SELECT 1 FROM "
                      "Telvo_PerformanceCriteriasPL3to4 AS i WHERE i.StandardID = a.StandardID AND i.CriteriaID = "
                      "a.CriteriaID) ORDER BY a.StandardID, a.CriteriaID",
                {year, edId, 7});
    loadNeedsSql(db, edId, year, levels1to2);
}

// From the register, the window of an educator of the summary family
// opened: its load, which reads and places everything, and the first show.
Opening devNeedsFromTheRegister(int family)
{
    const qint64 edId = educatorOf(PostLevels[family]);
    sessionAtTheRegister(benchSchool().benchAccount(0));
    auto window = std::make_shared<std::unique_ptr<devneeds::frmTelvo_IdentifiedDevNeeds>>();
    return {[window, edId] {
                *window = std::make_unique<devneeds::frmTelvo_IdentifiedDevNeeds>();
                (*window)->setEducatorID(edId);
                (*window)->show();
            },
            [window] { return (*window)->isVisible() ? static_cast<QWidget*>(window->get()) : nullptr; },
            [family](QWidget& shown) {
                const auto& needs = static_cast<devneeds::frmTelvo_IdentifiedDevNeeds&>(shown);
                const grid::GridSheet& summary = *needs.summaryGrid(static_cast<devneeds::SummaryFamily>(family));
                int placed = 0;
                for (int col = 2; col <= summary.ColCount(); ++col)
                    placed += summary.GetCellText(col, 7).isEmpty() ? 0 : 1;
                return shownAtLeast("placed", placed, 1, "the window shows no scores");
            }};
}
const FirstOpenScenario devNeedsOpening("devneeds", devNeedsFromTheRegister);

// Opening the window at its first open in a session, from the click to its
// last paint.
void BM_DevNeedsOpen(benchmark::State& state) { timeFirstOpens(state, "devneeds", static_cast<int>(state.range(0))); }
BENCHMARK(BM_DevNeedsOpen)->Arg(0)->Arg(2)->ArgNames({"family"})->Apply(asFirstOpens);

void BM_DevNeedsOpenSql(benchmark::State& state)
{
    const qint64 edId = educatorOf(PostLevels[state.range(0)]);
    const std::unique_ptr<db::Connection> connection = openBenchSchool();
    for (auto _ : state)
        loadSql(db::rawHandle(*connection), edId, state.range(0) < 2);
}
BENCHMARK(BM_DevNeedsOpenSql)->Arg(0)->Arg(2)->ArgNames({"family"})->Unit(benchmark::kMillisecond);

}  // namespace
