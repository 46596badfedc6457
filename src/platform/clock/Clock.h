#pragma once

#include <QDateTime>

#include <functional>

namespace appclock {

// The present moment, from the system clock unless a test has fixed it.
QDateTime now();
QDate today();

// Fixes the clock for tests; an empty function restores the system clock.
void setNowForTesting(std::function<QDateTime()> source);

}  // namespace appclock
