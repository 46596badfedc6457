/*
 * Registers two roles that run RunTelvoMain with unsaved work, one of them while printing. The
 * tests pass those role names to system_end helpers, which expect a system-asked end to ask about
 * unsaved work first, and an end asked during a print to come once the print is over.
 */
#include "appraisal/shell/TelvoMainStartup.h"
#include "support/SystemEndChild.h"
#include "support/TestEnvironment.h"

namespace {

// These role names must match the strings the tests pass below.
const TestRoleRegistration telvoMainRole("TelvoMain with unsaved work", system_end::RunWithUnsavedWorkOf<RunTelvoMain>);
const TestRoleRegistration telvoMainPrintingRole("TelvoMain printing with unsaved work",
                                                 system_end::RunPrintingWithUnsavedWorkOf<RunTelvoMain>);

class TelvoMainEndTest : public HollinTest {};

TEST_F(TelvoMainEndTest, AnEndAskedByTheSystemAsksAboutUnsavedWorkFirst)
{
    system_end::ExpectEndAskedBySignalsAsksAboutUnsavedWork(QStringLiteral("TelvoMain with unsaved work"),
                                                            tempPath(QString()));
}

TEST_F(TelvoMainEndTest, AnEndAskedDuringAPrintComesOnceThePrintIsOver)
{
    system_end::ExpectEndAskedDuringAPrintComesAfterIt(QStringLiteral("TelvoMain printing with unsaved work"),
                                                       tempPath(QString()));
}

}  // namespace
