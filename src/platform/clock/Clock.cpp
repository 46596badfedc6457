/*
 * One clock for the programs: now() calls the function a test stored, or else reads the system
 * clock; today() takes its date.
 */
#include "platform/clock/Clock.h"

namespace appclock {
namespace {
std::function<QDateTime()>& source()
{
    static std::function<QDateTime()> fixed;
    return fixed;
}
}  // namespace

QDateTime now() { return source() ? source()() : QDateTime::currentDateTime(); }
QDate today() { return now().date(); }
void setNowForTesting(std::function<QDateTime()> fixed) { source() = std::move(fixed); }

}  // namespace appclock
