#include "platform/files/PartFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <chrono>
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

// Whether an entry is a file that a write of this user may have left: a
// regular file of the user's own, under this one name. Another user's file,
// a link of any kind and a file with other names are never removed.
bool isOwnPlainFile(const struct stat& status)
{
    return S_ISREG(status.st_mode) && status.st_uid == ::geteuid() && status.st_nlink == 1;
}

void removeIfOwnPlainFile(const QByteArray& path)
{
    struct stat status {};
    if (::lstat(path.constData(), &status) == 0 && isOwnPlainFile(status))
        ::unlink(path.constData());
}

// Removes a part file known to be the user's own, with those of its journals
// that are the user's own too.
void removeWithCompanions(const QByteArray& part)
{
    for (const QString& companion : Companions)
        removeIfOwnPlainFile(part + QFile::encodeName(companion));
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

// A part file that nobody holds may still be a write under way: a hold does
// not reach across every network share, so a write on another workstation is
// told by its recent writes. Only a part file left unwritten this long is
// taken for abandoned.
constexpr std::chrono::minutes AbandonedAfter{10};

bool writtenBefore(const struct stat& status, const timespec& limit)
{
    return status.st_mtim.tv_sec < limit.tv_sec ||
           (status.st_mtim.tv_sec == limit.tv_sec && status.st_mtim.tv_nsec < limit.tv_nsec);
}

// Removes the part files in folder that a write stopped half-way left
// behind, with their journals. `now` is the time on the folder's own clock
// (a shared folder's server may keep another time than this computer).
void removeAbandonedPartFiles(const QString& folder, const timespec& now)
{
    const timespec limit{now.tv_sec - std::chrono::seconds(AbandonedAfter).count(), now.tv_nsec};
    const QDir dir(folder);
    for (const QString& name : dir.entryList({u".*part*"_s}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch match = leftoverName().match(name);
        // A journal goes only with its own part file: without one, it may be
        // a file of any other kind that merely has such a name.
        if (!match.hasMatch() || !match.captured(2).isEmpty())
            continue;
        const QByteArray part = QFile::encodeName(dir.filePath(name));
        const int fd = ::open(part.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat opened {};
        // Held, the part file belongs to a write under way.
        if (::fstat(fd, &opened) == 0 && isOwnPlainFile(opened) && writtenBefore(opened, limit) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && sameFile(fd, part))
            removeWithCompanions(part);
        ::close(fd);
    }
}

}  // namespace

PartFile::PartFile(const QString& target, mode_t mode) : m_target(target)
{
    const QFileInfo info(target);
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
        // A clearing by another write, under a clock set far back, may have
        // taken the new file for abandoned in the moment before it was held;
        // the name then names no file, or another one, and a new name is
        // tried.
        if (lockFully(fd) == 0 && sameFile(fd, encoded)) {
            m_fd = fd;
            m_path = path;
            if (!takeTargetsMode())
                return;
            // The new file's time is the folder's own: what counts as
            // written long ago is measured by it.
            struct stat made {};
            if (::fstat(m_fd, &made) == 0)
                removeAbandonedPartFiles(info.absolutePath(), made.st_mtim);
            return;
        }
        ::close(fd);
    }
    m_error = EEXIST;
}

bool PartFile::takeTargetsMode()
{
    struct stat existing {};
    if (::stat(QFile::encodeName(m_target).constData(), &existing) != 0)
        return true;
    // A file that replaces another keeps who may read it: its group, where
    // the user belongs to that group, and its mode. In a group the user may
    // not give it, the file stays in the user's own group, which gains
    // nothing: the group's rights are dropped. The group goes first, as a
    // change of group clears the set-group-ID bit.
    mode_t kept = existing.st_mode & 07777;
    if (::fchown(m_fd, uid_t(-1), existing.st_gid) != 0)
        kept &= ~mode_t(S_IRWXG | S_ISGID);
    if (::fchmod(m_fd, kept) == 0)
        return true;
    m_error = errno;
    removeWithCompanions(QFile::encodeName(m_path));
    ::close(m_fd);
    m_fd = -1;
    return false;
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
