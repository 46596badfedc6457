// TelvoMain's Continue on a generated school of 2,000 educators: from the
// click on Continue to the sign-in window's last paint, as a user who has
// just started the program meets it (a session of its own: no password
// check remembered from before). The school already holds the appraisal tables, as on every
// day but the first; beside it the raw SQL the checks of Continue run.

#include "support/BenchSchool.h"
#include "support/FirstOpen.h"
#include "support/LastPaint.h"

#include "appraisal/shell/TelvoMainStartup.h"
#include "common/ConnectionScope.h"
#include "common/SessionState.h"
#include "common/frmSelectdatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/PasswordVerifier.h"
#include "platform/settings/Settings.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

QWidget* visibleSignIn()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == u"frmLogin"_s && widget->isVisible())
            return widget;
    return nullptr;
}

// The start-up window of a program just started, shown and painted with the
// school chosen: its Continue is the click.
Opening continueFromTheStartup(int)
{
    std::shared_ptr<frmSelectdatabase> startup = MakeTelvoStartupWindow();
    frmSelectdatabase* window = startup.get();
    if (!window->Form_Load())
        throw std::runtime_error("the start-up window did not load");
    LastPaint paint;
    window->show();
    window->optNetDB->click();
    window->txtNetDBPath->setText(gSchoolDbPath);
    paint.waitFor(window);
    settleEvents();
    return {[startup] { startup->cmdNetDBOpen->click(); }, [] { return visibleSignIn(); },
            [](QWidget&) { return std::map<std::string, double>{}; }};
}
const FirstOpenScenario continueOpening("continue", continueFromTheStartup);

void BM_ContinueToSignIn(benchmark::State& state) { timeFirstOpens(state, "continue"); }
BENCHMARK(BM_ContinueToSignIn)->Apply(asFirstOpens);

// The raw work of the same Continue: one open with the password checked,
// SQLite's quick check and the table list.
void BM_ContinueToSignInSql(benchmark::State& state)
{
    benchSchool();
    for (auto _ : state) {
        db::forgetPassedPasswordChecksForTesting();
        db::Connection connection;
        connection.open(gSchoolDbPath, settings::DatabasePassword());
        benchmark::DoNotOptimize(connection.query(u"PRAGMA quick_check"_s).recordCount());
        benchmark::DoNotOptimize(connection.tableNames().size());
    }
}
BENCHMARK(BM_ContinueToSignInSql)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
