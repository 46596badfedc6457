// TelvoMain's Continue on a generated school of 2,000 educators: from the
// click on Continue to the sign-in window's first painted frame, as a user
// who has just started the program meets it (no password check remembered
// from before). The school already holds the appraisal tables, as on every
// day but the first; beside it the raw SQL the checks of Continue run.

#include "support/BenchSchool.h"
#include "support/FirstPaint.h"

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

void BM_ContinueToSignIn(benchmark::State& state)
{
    const QString school = gSchoolDbPath.isEmpty() ? (benchSchool(), gSchoolDbPath) : gSchoolDbPath;
    for (auto _ : state) {
        state.PauseTiming();
        db::forgetPassedPasswordChecksForTesting();
        ForgetSessionConnection();
        auto startup = MakeTelvoStartupWindow();
        if (!startup->Form_Load())
            throw std::runtime_error("the start-up window did not load");
        startup->show();
        startup->optNetDB->click();
        startup->txtNetDBPath->setText(school);
        settleEvents();
        state.ResumeTiming();

        FirstPaint paint;
        startup->cmdNetDBOpen->click();
        QWidget* signIn = visibleSignIn();
        if (signIn == nullptr)
            throw std::runtime_error("Continue did not open the sign-in");
        paint.waitFor(signIn);

        state.PauseTiming();
        signIn->close();
        signIn->deleteLater();
        startup.reset();
        settleEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ContinueToSignIn)->Unit(benchmark::kMillisecond)->Iterations(10);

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
