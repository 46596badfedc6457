#include "platform/files/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace files {

namespace {

QString systemText(int errorNumber) { return QString::fromLocal8Bit(std::strerror(errorNumber)); }

void report(QString* error, const QString& message)
{
    if (error)
        *error = message;
}

// Opens a new file of an unused name beside target, for writing only; -1
// with errno set when the folder takes no new file.
int createPartFile(const QString& target, QByteArray* partPath)
{
    const QFileInfo info(target);
    const QString stem = info.absolutePath() + u"/."_s + info.fileName() + u"."_s;
    for (int attempt = 0; attempt < 100; ++attempt) {
        *partPath = QFile::encodeName(stem + QString::number(QRandomGenerator::system()->generate(), 36));
        const int fd = ::open(partPath->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

QString systemReason(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
        return u"the disk is full (%1)"_s.arg(systemText(errorNumber));
    case EDQUOT:
        return u"the disk space this user may fill is used up (%1)"_s.arg(systemText(errorNumber));
    case EFBIG:
        return u"the file is larger than the system lets this program write (%1)"_s.arg(systemText(errorNumber));
    default:
        return systemText(errorNumber);
    }
}

int writeAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return EIO;
        data += written;
        size -= written;
    }
    return 0;
}

bool replaceFileWhole(const QString& path, const QByteArray& bytes, QString* error)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    const QFileInfo given(path);
    const QString target = given.isSymLink() ? given.symLinkTarget() : path;
    struct stat existing {};
    const bool exists = ::stat(QFile::encodeName(target).constData(), &existing) == 0;

    QByteArray partPath;
    const int fd = createPartFile(target, &partPath);
    if (fd < 0) {
        report(error, u"Could not create \"%1\": %2"_s.arg(shownPath, systemReason(errno)));
        return false;
    }
    auto fail = [&](const QString& step, int reason) {
        ::unlink(partPath.constData());
        report(error, step.arg(shownPath, systemReason(reason)));
        return false;
    };
    const QString notWritten = u"Could not write \"%1\": %2"_s;
    if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0) {
        const int reason = errno;
        ::close(fd);
        return fail(u"Could not create \"%1\": %2"_s, reason);
    }
    if (const int reason = writeAll(fd, bytes.constData(), bytes.size()); reason != 0) {
        ::close(fd);
        return fail(notWritten, reason);
    }
    // A file system that cannot sync says so with EINVAL; any other failure
    // means the bytes may never reach the disk.
    if (::fsync(fd) != 0 && errno != EINVAL) {
        const int reason = errno;
        ::close(fd);
        return fail(notWritten, reason);
    }
    if (::close(fd) != 0)
        return fail(notWritten, errno);
    if (std::rename(partPath.constData(), QFile::encodeName(target).constData()) != 0)
        return fail(u"Could not put the new \"%1\" in place: %2"_s, errno);
    return true;
}

}  // namespace files
