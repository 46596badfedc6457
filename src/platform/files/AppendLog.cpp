/*
 * Appends a UTF-8 line to a log through a raw descriptor, refusing links and files not owned by
 * the effective user.
 */
#include "platform/files/AppendLog.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

bool appendLogLine(const QString& path, const QString& line)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
    if (ok) {
        const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
        // One write call only: a short write counts as a failure and is not retried.
        ok = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
    }
    ::close(fd);
    return ok;
}

}  // namespace files
