/*
 * Compares two paths by the device and inode that stat() reports after following links; an empty
 * or missing path never matches.
 */
#include "platform/files/SameFile.h"

#include <QFile>

#include <sys/stat.h>

namespace files {
namespace {
bool identify(const QString& path, struct stat& info)
{
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0;
}
}  // namespace

bool sameFile(const QString& first, const QString& second)
{
    struct stat a {};
    struct stat b {};
    if (!identify(first, a) || !identify(second, b))
        return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace files
