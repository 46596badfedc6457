/*
 * Maps a stored post level to its standards family and count. Levels up to 2 take the first
 * family, with 5 standards for level 1 and 6 otherwise; levels above 2 take the second family,
 * with 7.
 */
#include "appraisal/scoring/AppraisalPostLevel.h"

#include "appraisal/educator/PostLevel.h"

namespace scoring {

std::optional<AppraisalPostLevel> ReadAppraisalPostLevel(const db::Value& postLevel)
{
    const std::optional<int> level = educator::PostLevelOf(postLevel);
    if (!level)
        return std::nullopt;
    if (*level <= 2)
        return AppraisalPostLevel{*level, StandardFamily::PostLevels1to2, *level == 1 ? 5 : 6};
    return AppraisalPostLevel{*level, StandardFamily::PostLevels3to5, 7};
}

}  // namespace scoring
