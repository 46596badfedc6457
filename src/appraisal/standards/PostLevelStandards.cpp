/*
 * Maps a stored post level to its standard family and count: level 1 gives 5 standards, level 2
 * gives 6, and any level above 2 gives 7.
 */
#include "appraisal/standards/PostLevelStandards.h"

#include "appraisal/educator/PostLevel.h"

namespace standards {

std::optional<PostLevelStandards> ReadPostLevelStandards(const db::Value& postLevel)
{
    const std::optional<int> level = educator::PostLevelOf(postLevel);
    if (!level)
        return std::nullopt;
    if (*level <= 2)
        return PostLevelStandards{*level, StandardFamily::PostLevels1to2, *level == 1 ? 5 : 6};
    return PostLevelStandards{*level, StandardFamily::PostLevels3to5, 7};
}

}  // namespace standards
