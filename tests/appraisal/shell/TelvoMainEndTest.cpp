#include "appraisal/shell/TelvoMainStartup.h"
#include "support/SystemEndChild.h"
#include "support/TestEnvironment.h"

namespace {

int telvoMainWithUnsavedWork(const QStringList& arguments)
{
    return system_end::RunWithUnsavedWork(arguments, RunTelvoMain);
}
const TestRoleRegistration telvoMainRole("TelvoMain with unsaved work", telvoMainWithUnsavedWork);

class TelvoMainEndTest : public HollinTest {};

TEST_F(TelvoMainEndTest, AnEndAskedByTheSystemAsksAboutUnsavedWorkFirst)
{
    system_end::ExpectEndAskedBySignalsAsksAboutUnsavedWork(QStringLiteral("TelvoMain with unsaved work"),
                                                            tempPath(QString()));
}

}  // namespace
