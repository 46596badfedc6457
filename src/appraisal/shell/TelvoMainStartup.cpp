/*
 * Builds and runs the TelvoMain start-up. MakeTelvoStartupWindow records the running program, sets
 * the title and registers the educator and summative score sheet windows. It then fills a
 * StartupProgram with the product details, the tables to require, the table installer and the
 * hand-over, and wraps it in a frmSelectdatabase. RunTelvoMain loads that window and runs the
 * event loop until the program ends. The hand-over opens frmLogin with the launchers from
 * TelvoMainFormLaunchers.
 */
#include "appraisal/shell/TelvoMainStartup.h"

#include "appraisal/register/EducatorWindows.h"
#include "appraisal/register/frmTelvo_Educators.h"
#include "appraisal/scoresheets/frmTelvo_SummativeScoreSheet.h"
#include "appraisal/shell/TelvoSchoolTables.h"
#include "appraisal/shell/TelvoTemplate.h"
#include "appraisal/shell/frmLogin.h"
#include "appraisal/shell/frmdatabase.h"
#include "common/EndProgram.h"
#include "common/ProgramIdentity.h"
#include "common/SessionState.h"
#include "common/SystemEnd.h"
#include "common/frmAbout.h"
#include "common/frmSelectdatabase.h"

MainFormLaunchers TelvoMainFormLaunchers()
{
    MainFormLaunchers launchers;
    launchers.showRegister = ShowEducatorRegister;
    launchers.showTableSetup = [] { frmdatabase::Show(); };
    return launchers;
}

std::unique_ptr<frmSelectdatabase> MakeTelvoStartupWindow()
{
    SetRunningProgram(HollinProgram::TelvoMain);
    gAppTitle = QStringLiteral("TelvoMain");
    registerEducatorWindows();
    registerSummativeScoreSheetWindow();

    StartupProgram program;
    program.productWord = ProductWord();
    program.moduleName = QStringLiteral("Educator Performance Appraisal");
    program.version = ProgramVersion();
    program.showAbout = [](QWidget* parent) {
        frmAbout about(parent);
        about.exec();
    };
    program.schoolTables = appraisal::TelvoSchoolTables();
    program.installTables = appraisal::InstallTelvoTables;
    program.continueProcedure = QStringLiteral("Continue Routine");
    program.handOver = [] {
        // The login window has no parent or owner here; it deletes itself on close through its
        // WA_DeleteOnClose attribute.
        auto* login = new frmLogin(TelvoMainFormLaunchers());
        login->show();
    };

    return std::make_unique<frmSelectdatabase>(program);
}

int RunTelvoMain()
{
    const std::unique_ptr<frmSelectdatabase> startup = MakeTelvoStartupWindow();
    // A failed load returns exit code 0 without showing the window or entering the event loop.
    if (!startup->Form_Load())
        return 0;
    startup->show();
    return RunUntilEnd(EndProgram);
}
