/*
 * Answers where the program and temporary folders are; a non-empty folder set by tests takes
 * precedence over the executable's folder.
 */
#include "platform/files/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace files {
namespace {
QString& overrideFolder()
{
    static QString folder;
    return folder;
}
}  // namespace

QString programFolder()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolderForTesting(const QString& folder) { overrideFolder() = folder; }

QString tempBase()
{
    // `Temp` wins over `TMPDIR`, and a variable set to an empty value counts as unset.
    for (const char* name : {"Temp", "TMPDIR"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value;
    }
    return QDir::tempPath();
}

}  // namespace files
