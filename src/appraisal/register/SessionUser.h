#pragma once

#include "appraisal/register/RegisterRules.h"

// The user the sign-in admitted to this session, as the register's rules take
// it, with the own educator that the register looked up for the user.
SignedInUser SessionUser(qint64 ownEducatorId);
