#include "appraisal/shell/TelvoMainStartup.h"
#include "support/SystemEndChild.h"
#include "support/TestEnvironment.h"

namespace {

const TestRoleRegistration telvoMainRole("TelvoMain with unsaved work", system_end::RunWithUnsavedWorkOf<RunTelvoMain>);

class TelvoMainEndTest : public HollinTest {};

TEST_F(TelvoMainEndTest, AnEndAskedByTheSystemAsksAboutUnsavedWorkFirst)
{
    system_end::ExpectEndAskedBySignalsAsksAboutUnsavedWork(QStringLiteral("TelvoMain with unsaved work"),
                                                            tempPath(QString()));
}

}  // namespace
