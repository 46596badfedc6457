#pragma once

#include "appraisal/register/EducatorWindows.h"

// Removes every window registered for the register, of every kind the enum
// counts, so that the next test begins with none.
inline void ForgetRegisterWindows()
{
    for (int kind = 0; kind < EducatorWindowCount; ++kind)
        registerEducatorWindow(static_cast<EducatorWindow>(kind), {});
    registerSummativeScoreSheet({});
}
