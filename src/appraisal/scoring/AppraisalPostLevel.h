#pragma once

#include "platform/db/Value.h"

#include <optional>

namespace scoring {

// Which reference tables hold a post level's standards and rated items.
enum class StandardFamily {
    PostLevels1to2,  // every rated item of the reference tables
    PostLevels3to5,  // the descriptors the educator chose
};

struct AppraisalPostLevel {
    int level = 0;
    StandardFamily family = StandardFamily::PostLevels1to2;
    int standardCount = 0;  // 5, 6 or 7
};


// The post level of an appraisal: exactly 1 to 5, or nothing.
std::optional<AppraisalPostLevel> ReadAppraisalPostLevel(const db::Value& postLevel);

}  // namespace scoring
