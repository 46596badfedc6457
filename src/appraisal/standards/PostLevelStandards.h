#pragma once

#include "platform/db/Value.h"

#include <optional>

namespace standards {

// Which reference tables hold a post level's standards and rated items.
enum class StandardFamily {
    PostLevels1to2,  // every rated item of the reference tables
    PostLevels3to5,  // the descriptors the educator chose
};

// The standards an educator of a post level is appraised on.
struct PostLevelStandards {
    int level = 0;
    StandardFamily family = StandardFamily::PostLevels1to2;
    int standardCount = 0;  // 5, 6 or 7
};

// The standards of a stored post level: exactly 1 to 5, or nothing.
std::optional<PostLevelStandards> ReadPostLevelStandards(const db::Value& postLevel);

}  // namespace standards
