#include "assessment/OrvanWindows.h"
#include "assessment/startup/OrvanMainStartup.h"
#include "support/SystemEndChild.h"
#include "support/TestEnvironment.h"

namespace {

int orvanMainWithUnsavedWork(const QStringList& arguments)
{
    return system_end::RunWithUnsavedWork(arguments, RunOrvanMain);
}
const TestRoleRegistration orvanMainRole("OrvanMain with unsaved work", orvanMainWithUnsavedWork);

class OrvanMainEndTest : public HollinTest {};

TEST_F(OrvanMainEndTest, AnEndAskedByTheSystemAsksAboutUnsavedWorkFirst)
{
    system_end::ExpectEndAskedBySignalsAsksAboutUnsavedWork(QStringLiteral("OrvanMain with unsaved work"),
                                                            tempPath(QString()));
}

}  // namespace
