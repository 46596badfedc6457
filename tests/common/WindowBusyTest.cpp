#include "common/EndRequest.h"
#include "common/WindowBusy.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A window that loads or saves lets the event loop paint its busy state,
// and a request to end can be delivered then: it waits for the work, so
// that the windows are not closed under a load or save still on the stack.
TEST(WindowBusyTest, AnEndAskedWhileAWindowWorksComesOnceTheWorkIsDone)
{
    QWidget gridFrame, controlFrame, sheet;
    bool working = false;
    int ends = 0;
    bool endedDuringTheWork = false;
    EndRequest end([&] {
        ++ends;
        endedDuringTheWork = working;
        return true;
    });
    QTimer::singleShot(0, [&] { end.ask(); });
    {
        working = true;
        const WindowBusy busy(&gridFrame, &controlFrame, &sheet);
        working = false;
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(endedDuringTheWork);
}

}  // namespace
