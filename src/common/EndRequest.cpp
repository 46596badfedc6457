#include "common/EndRequest.h"

#include <QScopedValueRollback>

bool EndRequest::ask()
{
    if (m_asking)
        return false;
    const QScopedValueRollback asking(m_asking, true);
    return m_end();
}
