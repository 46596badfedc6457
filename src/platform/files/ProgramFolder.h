#pragma once

#include <QString>

namespace files {

// The folder that holds the running executable (no trailing separator). Tests
// may point it elsewhere.
QString programFolder();
void setProgramFolderForTesting(const QString& folder);

// The base of the temporary folder: the `Temp` environment variable when set,
// otherwise `TMPDIR`, otherwise the system's temporary folder.
QString tempBase();

}  // namespace files
