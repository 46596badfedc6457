/*
 * SQLite's busy handler with a process-wide count and limit: each call adds up the steps already
 * slept in this wait, gives up once they reach the limit, and otherwise sleeps the next step, cut
 * to what remains.
 */
#include "platform/db/BusyWait.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>

namespace db {
namespace {

constexpr int kBusyWaitLimit = 3000;

int& waitsBegun()
{
    static int count = 0;
    return count;
}

int& waitLimit()
{
    static int limit = kBusyWaitLimit;
    return limit;
}

}  // namespace

int waitForBusyDatabase(void* /*unused*/, int tries)
{
    // Short steps first: most locks are a save of a few milliseconds.
    static constexpr std::array<int, 12> steps{1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    // tries is 0 only on a wait's first call, so each wait is counted once.
    if (tries == 0)
        ++waitsBegun();
    int waited = 0;
    // Example: tries 3 sums 1 + 2 + 5 = 8 ms; past the table's end, the last step of 100 repeats.
    for (int i = 0; i < tries; ++i)
        waited += steps[static_cast<std::size_t>(std::min(i, static_cast<int>(steps.size()) - 1))];
    if (waited >= waitLimit())
        return 0;
    const int step = steps[static_cast<std::size_t>(std::min(tries, static_cast<int>(steps.size()) - 1))];
    sqlite3_sleep(std::min(step, waitLimit() - waited));
    return 1;
}

int busyWaitsBegun() { return waitsBegun(); }

void setBusyWaitLimitForTesting(int milliseconds) { waitLimit() = milliseconds > 0 ? milliseconds : kBusyWaitLimit; }

}  // namespace db
