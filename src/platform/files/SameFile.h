#pragma once

#include <QString>

namespace files {

// Whether two paths name one file on disk, however they are spelt: through
// links, "..", another letter case on a folder that ignores it, or a second
// hard link. False when either file does not exist.
bool sameFile(const QString& first, const QString& second);

}  // namespace files
