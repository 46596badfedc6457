#include "platform/files/PartFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace files {
namespace {

// The files a database write keeps beside the file it writes.
const QString Companions[] = {u"-journal"_s, u"-wal"_s, u"-shm"_s};

// A part file: a hidden name that ends in six letters or digits and ".part"
// (".Term 1.mdb.Ab12Cd.part", ".export-Ab12Cd.part"); or a file that a
// database write kept beside one.
const QRegularExpression& leftoverName()
{
    static const QRegularExpression name(u"^(\\..+[.-][A-Za-z0-9]{6}\\.part)(-journal|-wal|-shm)?$"_s);
    return name;
}

QString randomTag()
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString tag;
    for (int i = 0; i < 6; ++i)
        tag += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof alphabet) - 1)]);
    return tag;
}

void removeWithCompanions(const QByteArray& part)
{
    for (const QString& companion : Companions)
        ::unlink((part + QFile::encodeName(companion)).constData());
    ::unlink(part.constData());
}

bool sameFile(int fd, const QByteArray& path)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

int lockFully(int fd)
{
    int rc = 0;
    do {
        rc = ::flock(fd, LOCK_EX);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

}  // namespace

void removeAbandonedPartFiles(const QString& folder)
{
    const QDir dir(folder);
    for (const QString& name : dir.entryList({u".*part*"_s}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch match = leftoverName().match(name);
        if (!match.hasMatch())
            continue;
        const QByteArray part = QFile::encodeName(dir.filePath(match.captured(1)));
        if (!match.captured(2).isEmpty()) {
            // A journal goes with its part file, when that is abandoned; one
            // whose part file is gone belongs to no write any more.
            struct stat existing {};
            if (::lstat(part.constData(), &existing) != 0 && errno == ENOENT)
                ::unlink(QFile::encodeName(dir.filePath(name)).constData());
            continue;
        }
        const int fd = ::open(part.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat opened {};
        // Held, the part file belongs to a write under way.
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            removeWithCompanions(part);
        ::close(fd);
    }
}

PartFile::PartFile(const QString& target, mode_t mode) : m_target(target)
{
    const QFileInfo info(target);
    removeAbandonedPartFiles(info.absolutePath());
    const QString stem = info.absolutePath() + u"/."_s + info.fileName() + u"."_s;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = stem + randomTag() + u".part"_s;
        const QByteArray encoded = QFile::encodeName(path);
        const int fd = ::open(encoded.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            m_error = errno;
            return;
        }
        // Another write's clearing may have taken the new file for abandoned
        // in the moment before it was held; the name then names no file, or
        // another one, and a new name is tried.
        if (lockFully(fd) == 0 && sameFile(fd, encoded)) {
            m_fd = fd;
            m_path = path;
            takeTargetsMode();
            return;
        }
        ::close(fd);
    }
    m_error = EEXIST;
}

void PartFile::takeTargetsMode()
{
    // A file that replaces another keeps who may read it.
    struct stat existing {};
    if (::stat(QFile::encodeName(m_target).constData(), &existing) != 0 ||
        ::fchmod(m_fd, existing.st_mode & 07777) == 0)
        return;
    m_error = errno;
    removeWithCompanions(QFile::encodeName(m_path));
    ::close(m_fd);
    m_fd = -1;
}

PartFile::~PartFile()
{
    if (m_fd < 0)
        return;
    if (!m_placed)
        removeWithCompanions(QFile::encodeName(m_path));
    ::close(m_fd);
}

bool PartFile::replaceTarget()
{
    m_placed = std::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(m_target).constData()) == 0;
    return m_placed;
}

bool PartFile::placeAsNew()
{
    const QByteArray from = QFile::encodeName(m_path);
    const QByteArray to = QFile::encodeName(m_target);
    // Never over a file: a file of the name made meanwhile wins. A file
    // system that cannot rename so may still link.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
        m_placed = true;
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    ::unlink(from.constData());
    m_placed = true;
    return true;
}

}  // namespace files
