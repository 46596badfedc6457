#pragma once

#include "platform/db/Value.h"

#include <optional>

namespace educator {

// An educator's stored post level as every window reads it: the whole number
// 1 to 5 that its text begins with, blanks ignored ("03", "3.0" and "5x" are
// 3, 3 and 5). Anything else is none: Null, empty, "06", "2.5", and a text
// with a sign, "+3" as much as "-3".
std::optional<int> PostLevelOf(const db::Value& storedPostLevel);

}  // namespace educator
