/*
 * Starts OrvanMain. MakeOrvanStartupWindow first sets the run's program identity, title and
 * connection-failure rule, then fills a StartupProgram that describes OrvanMain's variant for the
 * shared start-up window. RunOrvanMain loads and shows that window and runs RunUntilEnd with
 * EndOrvanMain. It then forgets OrvanMain's windows before returning the exit code.
 */
#include "assessment/startup/OrvanMainStartup.h"

#include "assessment/OrvanNavigator.h"
#include "assessment/startup/OrvanSchoolTables.h"
#include "assessment/tables/OrvanTemplate.h"
#include "common/ConnectionScope.h"
#include "common/EndProgram.h"
#include "common/ProgramIdentity.h"
#include "common/SessionState.h"
#include "common/SystemEnd.h"
#include "common/frmAbout.h"
#include "common/frmSelectdatabase.h"

using namespace Qt::StringLiterals;

std::unique_ptr<frmSelectdatabase> MakeOrvanStartupWindow()
{
    SetRunningProgram(HollinProgram::OrvanMain);
    gAppTitle = u"OrvanMain"_s;
    SetConnectionFailure(ConnectionFailure::EndProgram, EndProgram);

    StartupProgram program;
    program.productWord = ProductWord();
    program.moduleName = u"Grade 1 Learner Assessment"_s;
    program.version = ProgramVersion();
    // The About box leaves the start-up window usable.
    program.showAbout = [](QWidget* parent) {
        auto* about = new frmAbout(parent);
        about->setAttribute(Qt::WA_DeleteOnClose);
        about->setModal(false);
        about->show();
    };
    program.schoolTables = assessment::OrvanSchoolTables();
    program.refusedFileMessage = u"Not a valid Hollin database"_s;
    program.installTables = assessment::InstallOrvanTables;
    program.continueProcedure = u"Load Network Database Routine"_s;
    program.handOver = ShowRegistrationWindow;
    return std::make_unique<frmSelectdatabase>(program);
}

int RunOrvanMain()
{
    const std::unique_ptr<frmSelectdatabase> startup = MakeOrvanStartupWindow();
    // A failed load returns 0 at once, without showing the window or running the loop.
    if (!startup->Form_Load())
        return 0;
    startup->show();
    const int code = RunUntilEnd(EndOrvanMain);
    ForgetOrvanWindows();
    return code;
}
