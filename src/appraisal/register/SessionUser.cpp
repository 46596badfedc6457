/*
 * Builds the session's signed-in user from its globals and own educator.
 */
#include "appraisal/register/SessionUser.h"

#include "common/SessionState.h"

SignedInUser SessionUser(qint64 ownEducatorId)
{
    return SignedInUser::of({gUserID, gProfID, gUserLinkID, gUserLinkType}, ownEducatorId);
}
