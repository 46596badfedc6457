// The appraiser chooser on a generated school of 2,000 educators: the
// window's first open in a session and a save of its choice, each beside the raw SQL that they
// run, so that the cost of our own code shows as the difference.

#include "support/BenchSchool.h"
#include "support/FirstOpen.h"
#include "support/SessionRegister.h"

#include "appraisal/register/frmTelvo_EducatorData.h"
#include "common/ConnectionScope.h"
#include "common/SessionState.h"
#include "platform/db/Connection.h"
#include "platform/db/RawHandle.h"
#include "platform/settings/Settings.h"

#include <QListWidget>
#include <QPushButton>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A current educator with the designation "Educator": the longest list of
// appraisers on offer.
qint64 chosenEducator()
{
    benchSchool();
    const db::Recordset rs = openBenchSchool()->query(
        u"SELECT EdID FROM Educators WHERE Status = 'C' AND Actual = 'Educator' ORDER BY EdID LIMIT 1"_s);
    return rs.field(0).toLongLong();
}

std::unique_ptr<frmTelvo_EducatorData> openChooser(qint64 edId)
{
    auto window = std::make_unique<frmTelvo_EducatorData>();
    window->setEducatorID(edId);
    window->show();
    return window;
}

void closeChooser(std::unique_ptr<frmTelvo_EducatorData> window)
{
    window->close();
    window.reset();
    ForgetSessionConnection();
    settleEvents();
}

// From the register, the chooser of an educator opened: the detail sheet's
// record, the chosen and the available people.
Opening chooserFromTheRegister(int)
{
    const qint64 edId = chosenEducator();
    sessionAtTheRegister(benchSchool().benchAccount(0));
    auto window = std::make_shared<std::unique_ptr<frmTelvo_EducatorData>>();
    return {[window, edId] { *window = openChooser(edId); }, [window] { return static_cast<QWidget*>(window->get()); },
            [](QWidget& shown) {
                return shownAtLeast("available", static_cast<frmTelvo_EducatorData&>(shown).lstAvailable->count(), 1,
                                    "the chooser offers nobody");
            }};
}
const FirstOpenScenario chooserOpening("chooser", chooserFromTheRegister);

// Showing the chooser at its first open in a session, from the click to its
// last paint.
void BM_ChooserLoad(benchmark::State& state) { timeFirstOpens(state, "chooser"); }
BENCHMARK(BM_ChooserLoad)->Apply(asFirstOpens);

// The raw SQL of the same load on an open connection.
void BM_ChooserLoadSql(benchmark::State& state)
{
    const qint64 edId = chosenEducator();
    const std::unique_ptr<db::Connection> connection = openBenchSchool();
    sqlite3* db = ::db::rawHandle(*connection);
    const qint64 year = BenchSchool::Year;
    for (auto _ : state) {
        stepThrough(db, "SELECT * FROM Educators WHERE EdID = ? AND Status = 'C'", {edId});
        stepThrough(db,
                    "SELECT p.EdID AS PersonKey, p.SName, p.Initials, p.Status FROM Telvo_Educator_Appraiser AS c "
                    "INNER JOIN Educators AS p ON c.Appraiser_Member = p.EdID WHERE c.EdID = ? AND c.DataYear = ? "
                    "ORDER BY p.Status, p.SName COLLATE NAMES, p.Initials COLLATE NAMES",
                    {edId, year});
        stepThrough(db, "SELECT Actual, Acting FROM Educators WHERE EdID = ?", {edId});
        stepThrough(db,
                    "SELECT p.EdID AS PersonKey, p.SName, p.Initials FROM Educators AS p WHERE p.Status = 'C' "
                    "AND (p.EdID <> ? AND p.PostLevel NOT IN ('01')) AND NOT EXISTS (SELECT 1 FROM "
                    "Telvo_Educator_Appraiser AS c WHERE c.EdID = ? AND c.DataYear = ? AND c.Appraiser_Member = "
                    "p.EdID) ORDER BY p.SName COLLATE NAMES, p.Initials COLLATE NAMES",
                    {edId, edId, year});
    }
}
BENCHMARK(BM_ChooserLoadSql)->Unit(benchmark::kMillisecond);

// A save of the chosen appraiser, unchanged, on the loaded window.
void BM_ChooserSave(benchmark::State& state)
{
    BenchSchool::signIn(benchSchool().benchAccount(0));
    gCurrentYear = gSystemYear = QString::number(BenchSchool::Year);
    std::unique_ptr<frmTelvo_EducatorData> window = openChooser(chosenEducator());
    for (auto _ : state)
        window->cmdSave->click();
    closeChooser(std::move(window));
}
BENCHMARK(BM_ChooserSave)->Unit(benchmark::kMillisecond);

// The raw SQL of the same save: the educator's rows of the year replaced in
// one transaction.
void BM_ChooserSaveSql(benchmark::State& state)
{
    const qint64 edId = chosenEducator();
    const std::unique_ptr<db::Connection> connection = openBenchSchool();
    sqlite3* db = ::db::rawHandle(*connection);
    const qint64 year = BenchSchool::Year;
    const db::Recordset chosen = connection->query(
        u"SELECT Appraiser_Member FROM Telvo_Educator_Appraiser WHERE EdID = ? AND DataYear = ?"_s, {edId, year});
    std::vector<qint64> members;
    for (const auto& row : chosen.rows())
        members.push_back(row[0].toLongLong());
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        stepThrough(db, "SELECT Appraiser_Member FROM Telvo_Educator_Appraiser WHERE EdID = ? AND DataYear = ?",
                    {edId, year});
        stepThrough(db, "DELETE FROM Telvo_Educator_Appraiser WHERE EdID = ? AND DataYear = ?", {edId, year});
        for (const qint64 member : members)
            stepThrough(db, "INSERT INTO Telvo_Educator_Appraiser (DataYear, EdID, Appraiser_Member) VALUES (?, ?, ?)",
                        {year, edId, member});
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
}
BENCHMARK(BM_ChooserSaveSql)->Unit(benchmark::kMillisecond);

}  // namespace
