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

// An educator's stored post level as every window reads it: the whole number
// 1 to 5 that its text begins with, blanks ignored ("03", "3.0" and "5x" are
// 3, 3 and 5). Anything else is none: Null, empty, "06", "2.5", and a text
// with a sign, "+3" as much as "-3".
std::optional<int> PostLevelOf(const db::Value& storedPostLevel);

// The post level of an appraisal: exactly 1 to 5, or nothing.
std::optional<AppraisalPostLevel> ReadAppraisalPostLevel(const db::Value& postLevel);

}  // namespace scoring
