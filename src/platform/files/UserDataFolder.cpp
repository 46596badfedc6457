#include "platform/files/UserDataFolder.h"

#include <QDir>

namespace files {

QString userDataFolder()
{
    // A relative value would make the folder depend on where the program was
    // started from, so it counts as unset.
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::home().filePath(QStringLiteral(".local/share"));
    return QDir::cleanPath(QDir(base).filePath(QStringLiteral("Hollin")));
}

}  // namespace files
