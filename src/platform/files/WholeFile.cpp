/*
 * Writes a file's whole content through a PartFile: the bytes go into a held hidden sibling, are
 * synced to disk, then renamed over the target. writeAll supplies the write loop and systemReason
 * the error text. Each failure is reported through an optional message pointer, and the PartFile's
 * destructor removes a sibling that was not put in place.
 */
#include "platform/files/WholeFile.h"

#include "platform/files/PartFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace files {

namespace {

QString systemText(int errorNumber) { return QString::fromLocal8Bit(std::strerror(errorNumber)); }

void report(QString* error, const QString& message)
{
    // A null pointer means the caller wants only the boolean.
    if (error)
        *error = message;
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
        // A zero-byte write with bytes still left would loop forever, so it is reported as an I/O
        // error.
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
    // For a link, the part file is made beside the file it points to, so the rename replaces that
    // file and the link stays.
    const QString target = given.isSymLink() ? given.symLinkTarget() : path;

    auto fail = [&](const QString& step, int reason) {
        report(error, step.arg(shownPath, systemReason(reason)));
        return false;
    };
    const QString notCreated = u"Could not create \"%1\": %2"_s;
    const QString notWritten = u"Could not write \"%1\": %2"_s;
    // 0666 is only the mode for a new target, narrowed by the umask; PartFile copies an existing
    // target's mode.
    PartFile part(target, 0666);
    if (!part.isOpen())
        return fail(notCreated, part.error());
    // Written through a descriptor of its own, whose close is checked; the
    // part file stays held until it is in place.
    const int fd = ::open(QFile::encodeName(part.path()).constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return fail(notCreated, errno);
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
    // The errno used here is the one the rename left, read before anything else can change it.
    if (!part.replaceTarget())
        return fail(u"Could not put the new \"%1\" in place: %2"_s, errno);
    return true;
}

}  // namespace files
