#include "support/ChildProgram.h"
#include "support/TestPrintService.h"

#include <gtest/gtest.h>

#include <csignal>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int NoService = 3;
volatile std::sig_atomic_t continued = 0;

// The child: a print service of its own is stopped and then dies, and is
// let go on as every test's service is at its end. The child leads a
// process group of its own, so that a signal sent to the group reaches the
// child and nothing beside it. Exits 1 when such a signal reached it.
int letADeadServiceGoOn(const QStringList&)
{
    if (::setpgid(0, 0) != 0)
        return 2;
    std::signal(SIGCONT, [](int) { continued = 1; });
    TestPrintService service;
    if (!service.failure().isEmpty())
        return NoService;
    service.stop();
    service.crash();
    service.cont();
    service.end();
    return continued ? 1 : 0;
}

const TestRoleRegistration deadServiceRole("lets a dead print service go on", letADeadServiceGoOn);

// A service that has died has no process left: letting it go on signals
// nothing, where a signal to its process id, now 0, would reach every
// process of the test's group, the test runner among them.
TEST(TestPrintServiceTest, ADeadServiceIsNeverSignalled)
{
    ChildProgram child(u"lets a dead print service go on"_s);
    const ChildProgram::End end = child.waitForEnd();
    if (!end.bySignal && end.code == NoService)
        GTEST_SKIP() << "no print service of the test's own";
    EXPECT_FALSE(end.bySignal) << "ended by signal " << end.code;
    EXPECT_EQ(end.code, 0) << "a signal went to the child's whole process group";
}

}  // namespace
