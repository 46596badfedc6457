// The educator register on a generated school of 2,000 educators: the
// window's first open in a session and a click on an educator, each beside
// the raw SQL that feeds it, so that the cost of our own code shows as the
// difference.

#include "support/BenchSchool.h"
#include "support/FirstOpen.h"
#include "support/LastPaint.h"
#include "support/SessionRegister.h"

#include "appraisal/register/frmTelvo_Educators.h"
#include "common/ConnectionScope.h"
#include "common/SessionState.h"
#include "platform/db/Connection.h"
#include "platform/db/RawHandle.h"
#include "platform/grid/GridSheet.h"
#include "platform/settings/Settings.h"


#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

constexpr int Year = BenchSchool::Year;

const schooldb::Account& benchAccount(int which) { return benchSchool().benchAccount(which); }

frmTelvo_Educators* openRegister()
{
    if (!ShowEducatorRegister())
        throw std::runtime_error("the register did not load");
    if (frmTelvo_Educators* window = shownRegister())
        return window;
    throw std::runtime_error("no register shown");
}

void closeRegister(frmTelvo_Educators* window)
{
    window->close();
    ForgetSessionConnection();
    settleEvents();
}

// Signed in: the sign-in's switch to the register is the click.
Opening registerAfterSignIn(int which)
{
    BenchSchool::signIn(benchAccount(which));
    return {[] { openRegister(); }, [] { return static_cast<QWidget*>(shownRegister()); },
            [](QWidget& window) {
                return shownAtLeast("rows", static_cast<frmTelvo_Educators&>(window).gridEducator->RowCount(), 2,
                                    "the register lists no educators");
            }};
}
const FirstOpenScenario registerOpening("register", registerAfterSignIn);

// Showing the register at its first open in a session, from the click to
// its last paint: its load, the first show that reads the list and fills
// the grid, and the paint.
void BM_RegisterLoad(benchmark::State& state) { timeFirstOpens(state, "register", static_cast<int>(state.range(0))); }
BENCHMARK(BM_RegisterLoad)->Arg(0)->Arg(1)->ArgNames({"appraiser"})->Apply(asFirstOpens);

// The raw SQL of the same load: the own-educator lookup and the list
// statement stepped through the SQLite C API on an open connection.
void BM_RegisterLoadSql(benchmark::State& state)
{
    const schooldb::Account& account = benchAccount(static_cast<int>(state.range(0)));
    db::Connection connection;
    connection.open(gSchoolDbPath, settings::DatabasePassword());
    const bool everyone = state.range(0) == 0;
    const QByteArray list =
        u"SELECT DISTINCT EdID, [Key], IDNumber, Initials, SName, PersalNumber, PostLevel FROM Educators "
        "WHERE PostLevel IN ('01', '02', '03', '04', '05') AND Status = 'C'"_s.toUtf8() +
        (everyone ? QByteArray()
                  : QByteArray(" AND (EdID = ?1 OR EdID IN (SELECT EdID FROM Telvo_Educator_Appraiser "
                               "WHERE DataYear = ?2 AND Appraiser_Member = ?1))")) +
        " ORDER BY SName COLLATE NAMES, Initials COLLATE NAMES";
    const char* lookup = "SELECT [LinkID] AS MyField FROM [GlobalSec] WHERE LinkType = 1 AND UserID = ?";
    int rows = 0;
    for (auto _ : state) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db::rawHandle(connection), lookup, -1, &statement, nullptr);
        sqlite3_bind_int64(statement, 1, account.userId);
        sqlite3_step(statement);
        const qint64 own = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);

        sqlite3_prepare_v2(db::rawHandle(connection), list.constData(), -1, &statement, nullptr);
        if (!everyone) {
            sqlite3_bind_int64(statement, 1, own);
            sqlite3_bind_int64(statement, 2, Year);
        }
        rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int col = 0; col < 7; ++col)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, col));
            ++rows;
        }
        sqlite3_finalize(statement);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_RegisterLoadSql)->Arg(0)->Arg(1)->ArgNames({"appraiser"})->Unit(benchmark::kMillisecond);

// A click on an educator of the full list, to the register's last paint:
// the selection, both side grids and the button rules, on the connection the
// previous click left open.
void BM_RegisterClick(benchmark::State& state)
{
    BenchSchool::signIn(benchAccount(0));
    LastPaint opened;
    frmTelvo_Educators* window = openRegister();
    if (!opened.waitFor(state, window))
        return;
    const int rows = window->gridEducator->RowCount();
    int row = 0;
    for (auto _ : state) {
        row = row % rows + 1;
        LastPaint paint;
        Q_EMIT window->gridEducator->Click(1, row);
        if (!paint.waitFor(state, window))
            break;
    }
    closeRegister(window);
}
BENCHMARK(BM_RegisterClick)->Unit(benchmark::kMicrosecond);

// The raw SQL of a click: both side grids, the post level and the panel
// reads for the selected educator.
void BM_RegisterClickSql(benchmark::State& state)
{
    db::Connection connection;
    connection.open(gSchoolDbPath, settings::DatabasePassword());
    std::vector<qint64> ids;
    const db::Recordset educators = connection.query(u"SELECT EdID FROM Educators"_s);
    for (const auto& row : educators.rows())
        ids.push_back(row[0].toLongLong());
    const char* statements[] = {
        "SELECT e.SName, e.Initials, e.Status FROM Educators e INNER JOIN Telvo_Educator_Appraiser a "
        "ON a.Appraiser_Member = e.EdID WHERE a.DataYear = ?2 AND a.EdID = ?1 "
        "ORDER BY e.Status, e.SName COLLATE NAMES, e.Initials COLLATE NAMES",
        "SELECT s.SName, s.Initials, s.Status FROM StaffMembers s INNER JOIN Telvo_Educator_ResourcePerson r "
        "ON r.ResourcePerson_Member = s.StaffID WHERE r.DataYear = ?2 AND r.EdID = ?1 "
        "ORDER BY s.Status, s.SName COLLATE NAMES, s.Initials COLLATE NAMES",
        "SELECT PostLevel FROM Educators WHERE EdID = ?1",
        "SELECT 1 FROM Telvo_Educator_Appraiser WHERE EdID = ?1 AND Appraiser_Member = ?3 LIMIT 1",
        "SELECT 1 FROM Telvo_Educator_ResourcePerson WHERE EdID = ?1 AND ResourcePerson_Member = ?3 LIMIT 1",
    };
    const qint64 link = *benchAccount(0).linkId;
    std::size_t n = 0;
    for (auto _ : state) {
        const qint64 edId = ids[n++ % ids.size()];
        for (const char* sql : statements) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db::rawHandle(connection), sql, -1, &statement, nullptr);
            sqlite3_bind_int64(statement, 1, edId);
            if (sqlite3_bind_parameter_count(statement) >= 2)
                sqlite3_bind_int64(statement, 2, Year);
            if (sqlite3_bind_parameter_count(statement) >= 3)
                sqlite3_bind_int64(statement, 3, link);
            while (sqlite3_step(statement) == SQLITE_ROW)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, 0));
            sqlite3_finalize(statement);
        }
    }
}
BENCHMARK(BM_RegisterClickSql)->Unit(benchmark::kMicrosecond);

// Opening the school database, which checks its password: what a click
// would pay for every read that opened a connection of its own.
void BM_OpenConnection(benchmark::State& state)
{
    for (auto _ : state) {
        { const ConnectionScope routine; }
        ForgetSessionConnection();
    }
}
BENCHMARK(BM_OpenConnection)->Unit(benchmark::kMillisecond);

}  // namespace
