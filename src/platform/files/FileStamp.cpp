/*
 * Captures a file's identity and change state from stat() under its absolute path, so two stamps
 * taken at different moments compare equal only when nothing about the file changed.
 */
#include "platform/files/FileStamp.h"

#include <QFile>
#include <QFileInfo>

namespace files {
namespace {

bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

}  // namespace

std::optional<FileStamp> FileStamp::of(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    // Made absolute, so a relative path stays tied to the folder it was taken from.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    struct stat status {};
    if (::stat(QFile::encodeName(absolute).constData(), &status) != 0)
        return std::nullopt;
    return FileStamp{absolute,        status.st_dev,  status.st_ino, status.st_size,
                     status.st_mode, status.st_ctim, status.st_mtim};
}

bool FileStamp::operator==(const FileStamp& other) const
{
    return path == other.path && device == other.device && inode == other.inode && size == other.size &&
           mode == other.mode && sameTime(changed, other.changed) && sameTime(modified, other.modified);
}

}  // namespace files
