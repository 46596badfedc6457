/*
 * Registers two child-process roles that run OrvanMain with unsaved work, one of them while
 * printing. The shared system_end checks then confirm that an end asked for by the system first
 * asks about unsaved work. They also confirm that an end asked for during a print waits until the
 * print is over.
 */
#include "assessment/startup/OrvanMainStartup.h"
#include "support/SystemEndChild.h"
#include "support/TestEnvironment.h"

namespace {

// Each role name must match exactly the string a test passes below.
const TestRoleRegistration orvanMainRole("OrvanMain with unsaved work", system_end::RunWithUnsavedWorkOf<RunOrvanMain>);
const TestRoleRegistration orvanMainPrintingRole("OrvanMain printing with unsaved work",
                                                 system_end::RunPrintingWithUnsavedWorkOf<RunOrvanMain>);

class OrvanMainEndTest : public HollinTest {};

TEST_F(OrvanMainEndTest, AnEndAskedByTheSystemAsksAboutUnsavedWorkFirst)
{
    system_end::ExpectEndAskedBySignalsAsksAboutUnsavedWork(QStringLiteral("OrvanMain with unsaved work"),
                                                            tempPath(QString()));
}

TEST_F(OrvanMainEndTest, AnEndAskedDuringAPrintComesOnceThePrintIsOver)
{
    system_end::ExpectEndAskedDuringAPrintComesAfterIt(QStringLiteral("OrvanMain printing with unsaved work"),
                                                       tempPath(QString()));
}

}  // namespace
