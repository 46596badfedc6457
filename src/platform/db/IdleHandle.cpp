/*
 * Keeps at most one parked SQLite handle, in one slot shared by the whole process, together with
 * its path, read-only flag and a stat stamp taken when parked. park replaces whatever the slot
 * held, and take returns the handle only for the same path and mode on an unchanged file.
 */
#include "platform/db/IdleHandle.h"

#include "platform/db/StatementCache.h"

#include <sqlite3.h>

#include <utility>

namespace db {
namespace {

struct Slot {
    IdleHandle::Parked handle;
    QByteArray path;
    bool readOnly = false;
    FileStamp stamp;

    ~Slot() { close(); }
    void close()
    {
        if (handle.db == nullptr)
            return;
        handle.statements.reset();
        sqlite3_close_v2(handle.db);
        handle.db = nullptr;
    }
};

Slot& slot()
{
    static Slot kept;
    return kept;
}

bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

}  // namespace

std::optional<FileStamp> FileStamp::of(const QByteArray& path)
{
    struct stat status {};
    if (::stat(path.constData(), &status) != 0)
        return std::nullopt;
    return FileStamp{status.st_dev, status.st_ino, status.st_size, status.st_mode, status.st_ctim, status.st_mtim};
}

bool FileStamp::operator==(const FileStamp& other) const
{
    return device == other.device && inode == other.inode && size == other.size && mode == other.mode &&
           sameTime(changed, other.changed) && sameTime(modified, other.modified);
}

void IdleHandle::park(Parked handle, const QByteArray& path, bool readOnly)
{
    Slot& kept = slot();
    // Closed first: assigning over the handle would drop its statement cache but leave the old
    // database open.
    kept.close();
    const std::optional<FileStamp> stamp = FileStamp::of(path);
    kept.handle = std::move(handle);
    // A file whose status cannot be read is not kept, so its handle is closed at once.
    if (!stamp) {
        kept.close();
        return;
    }
    kept.path = path;
    kept.readOnly = readOnly;
    kept.stamp = *stamp;
}

IdleHandle::Parked IdleHandle::take(const QByteArray& path, bool readOnly)
{
    Slot& kept = slot();
    // The handle of another file stays kept for that file's next open.
    if (kept.handle.db == nullptr || kept.path != path)
        return {};
    const std::optional<FileStamp> stamp = FileStamp::of(path);
    // A different mode, or a file that vanished or changed since parking, means the handle cannot
    // serve: it is closed here, not left for a later take.
    if (kept.readOnly != readOnly || !stamp || !(*stamp == kept.stamp)) {
        kept.close();
        return {};
    }
    // Emptying the slot means a second take of the same file gets nothing.
    return std::exchange(kept.handle, {});
}

}  // namespace db
