#pragma once

#include <QString>

namespace files {

// The folder for what the programs write (assessment files, the demo school):
// "Hollin" under $XDG_DATA_HOME, or under ~/.local/share when that is unset
// or not an absolute path. No trailing separator; not created here.
QString userDataFolder();

}  // namespace files
