// The summative score sheet of a generated school of 2,000 educators, all
// with final scores: from the register's click to the sheet's last paint at
// its first open in a session, beside the raw SQL that feeds it, and the
// recalculation after one changed cell.

#include "support/BenchSchool.h"
#include "support/FirstOpen.h"
#include "support/SessionRegister.h"

#include "appraisal/register/EducatorWindows.h"
#include "appraisal/register/frmTelvo_Educators.h"
#include "appraisal/scoresheets/frmTelvo_SummativeScoreSheet.h"
#include "common/ConnectionScope.h"
#include "common/SessionState.h"
#include "platform/db/Connection.h"
#include "platform/db/RawHandle.h"
#include "platform/grid/GridSheet.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>

using namespace Qt::StringLiterals;
using scoresheets::frmTelvo_SummativeScoreSheet;

namespace {

constexpr int Year = BenchSchool::Year;

void signInForTheSheet(int which)
{
    BenchSchool::signIn(benchSchool().benchAccount(which));
    gCurrentYear = gSystemYear = QString::number(Year);
    registerSummativeScoreSheetWindow();
}

frmTelvo_SummativeScoreSheet* shownSheet()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* sheet = qobject_cast<frmTelvo_SummativeScoreSheet*>(widget); sheet && sheet->isVisible())
            return sheet;
    return nullptr;
}

frmTelvo_SummativeScoreSheet* openSheet()
{
    showSummativeScoreSheet();
    if (frmTelvo_SummativeScoreSheet* sheet = shownSheet())
        return sheet;
    throw std::runtime_error("the summative sheet did not open");
}

double grandTotal(const frmTelvo_SummativeScoreSheet& sheet)
{
    double total = 0;
    sheet.gridSchoolSummary->GetCellNumber(frmTelvo_SummativeScoreSheet::TotalCol, sheet.totalsRow(), total);
    return total;
}

void closeSheet(frmTelvo_SummativeScoreSheet* sheet)
{
    sheet->close();
    ForgetSessionConnection();
    settleEvents();
}

// The register's summative button is the click.
Opening summativeFromTheRegister(int which)
{
    registerSummativeScoreSheetWindow();
    frmTelvo_Educators& front = sessionAtTheRegister(benchSchool().benchAccount(which));
    return {[&front] { front.cmdSUmmativeScore->click(); }, [] { return static_cast<QWidget*>(shownSheet()); },
            [](QWidget& window) {
                const auto& sheet = static_cast<const frmTelvo_SummativeScoreSheet&>(window);
                const int rows = sheet.totalsRow() - frmTelvo_SummativeScoreSheet::FirstEducatorRow;
                return shownAtLeast("rows", grandTotal(sheet) > 0 ? rows : 0, 1, "the summative sheet shows no scores");
            }};
}
const FirstOpenScenario summativeOpening("summative", summativeFromTheRegister);

// The register's summative button to the sheet's last paint, at its first
// open in a session: the school's details, the scores of every listed
// educator placed on the sheet, the totals worked out, the rows sized to
// their text and the paint.
void BM_SummativeSheetLoad(benchmark::State& state)
{
    timeFirstOpens(state, "summative", static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SummativeSheetLoad)->Arg(0)->Arg(1)->ArgNames({"appraiser"})->Apply(asFirstOpens);

// The raw SQL of the same load, stepped through the SQLite C API on an open
// connection: the school row, the principal, the count paid by the state,
// the user's own educator, the listed educators in the sheet's order and
// their scores.
void BM_SummativeSheetLoadSql(benchmark::State& state)
{
    const schooldb::Account& account = benchSchool().benchAccount(static_cast<int>(state.range(0)));
    const std::unique_ptr<db::Connection> connection = openBenchSchool();
    const bool everyone = state.range(0) == 0;
    const QByteArray listed =
        QByteArray("PostLevel IN ('01', '02', '03', '04', '05') AND Status = 'C'") +
        (everyone ? QByteArray()
                  : QByteArray(" AND (EdID = ?2 OR EdID IN (SELECT EdID FROM Telvo_Educator_Appraiser "
                               "WHERE DataYear = ?1 AND Appraiser_Member = ?2))"));
    const QByteArray educators = "SELECT EdID, SName, Initials, PersalNumber, Actual, NatureofApointment, PostLevel "
                                 "FROM Educators WHERE Status = 'C' COLLATE NOCASE AND " +
                                 listed +
                                 " ORDER BY PostLevel COLLATE NOCASE DESC, SName COLLATE NAMES, "
                                 "Initials COLLATE NAMES, EdID";
    const QByteArray scores = "SELECT f.EdID, f.StandardID, f.FinalScore FROM Telvo_Educator_FinalScore f "
                              "WHERE f.DataYear = ?1 AND f.EdID IN (SELECT EdID FROM Educators WHERE " +
                              listed + ") ORDER BY f.EdID, f.StandardID, f.FinalScore";
    const std::vector<qint64> numbers = everyone ? std::vector<qint64>{Year} : std::vector<qint64>{Year, *account.linkId};
    sqlite3* db = ::db::rawHandle(*connection);
    for (auto _ : state) {
        stepThrough(db, "SELECT SchoolName, District, Circuit, EmisCode, TelCode1, Telephone1 FROM General_Info LIMIT 1",
                    {});
        stepThrough(db,
                    "SELECT SName, Initials, Tel2, EmailAddress FROM Educators WHERE Status = 'C' COLLATE NOCASE "
                    "AND Actual = 'Principal' COLLATE NOCASE ORDER BY EdID LIMIT 1",
                    {});
        stepThrough(db,
                    "SELECT COUNT(*) FROM Educators WHERE Status = 'C' COLLATE NOCASE "
                    "AND Remuneration = 'Paid by State' COLLATE NOCASE",
                    {});
        stepThrough(db, "SELECT [LinkID] AS MyField FROM [GlobalSec] WHERE LinkType = 1 AND UserID = ?",
                    {account.userId});
        stepThrough(db, educators.constData(), numbers);
        stepThrough(db, scores.constData(), numbers);
    }
}
BENCHMARK(BM_SummativeSheetLoadSql)->Arg(0)->Arg(1)->ArgNames({"appraiser"})->Unit(benchmark::kMillisecond);

// One score changed on the full sheet, as the user's number typed into a
// row's needs cell would: the row total, the column total and the grand
// total are worked out again when the sheet is next read.
void BM_SummativeRecalcAfterOneChange(benchmark::State& state)
{
    signInForTheSheet(0);
    frmTelvo_SummativeScoreSheet* sheet = openSheet();
    grid::GridSheet& grid = *sheet->gridSchoolSummary;
    const int rows = sheet->totalsRow() - frmTelvo_SummativeScoreSheet::FirstEducatorRow;
    int i = 0;
    for (auto _ : state) {
        grid.SetCellText(frmTelvo_SummativeScoreSheet::NeedsCol, frmTelvo_SummativeScoreSheet::FirstEducatorRow + i % rows,
                         QString::number(i % 50));
        benchmark::DoNotOptimize(grandTotal(*sheet));
        ++i;
    }
    state.counters["rows"] = rows;
    closeSheet(sheet);
}
BENCHMARK(BM_SummativeRecalcAfterOneChange)->Unit(benchmark::kMicrosecond);

}  // namespace
