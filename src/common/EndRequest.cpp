#include "common/EndRequest.h"

#include "platform/dialogs/StepUnderWay.h"

#include <QScopedValueRollback>

#include <utility>

bool EndRequest::ask()
{
    // First: the end's own question is a step too, and a request while it
    // waits must not be kept and asked again after it.
    if (m_asking)
        return false;
    if (dialogs::StepUnderWay::any()) {
        // The end closes every window: under a step it would pull them from
        // the step that still uses them, or a window busy with its step
        // would refuse to close and the request would be lost.
        if (!std::exchange(m_kept, true)) {
            dialogs::AfterSteps(&m_keeper, [this] {
                m_kept = false;
                ask();
            });
        }
        return false;
    }
    const QScopedValueRollback asking(m_asking, true);
    return m_end();
}
