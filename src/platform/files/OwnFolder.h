#pragma once

#include <QString>

namespace files {

// A folder under base that belongs to the running user alone, made with
// owner-only permissions when missing: base/name when it is the user's own
// real folder (not a link) or can be made, otherwise base/name-<user id>,
// otherwise a fresh base/name-<user id>-XXXXXX. An existing folder of the
// user's that others may enter is closed to them. Empty when none can be had.
// The answer carries no trailing separator.
QString ownFolder(const QString& base, const QString& name);

}  // namespace files
