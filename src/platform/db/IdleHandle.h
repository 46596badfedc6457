#pragma once

#include <QByteArray>

#include <memory>
#include <optional>
#include <sys/stat.h>

struct sqlite3;

namespace db {

class StatementCache;

// What tells one state of a file from another: the same file (device and
// inode) untouched since (size, status and content change times, mode).
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    mode_t mode = 0;
    timespec changed{};
    timespec modified{};

    // Empty when the file cannot be read for its status.
    static std::optional<FileStamp> of(const QByteArray& path);
    bool operator==(const FileStamp& other) const;
};

// An open database handle whose user closed it, kept with its prepared
// statements for the next open of the same file, as a pooled connection is:
// a program that opens and closes its connection for every routine then
// neither opens the file nor reads its schema again. Only a file left
// untouched since (by any process) is taken again; a handle whose file
// changed is closed. One handle at a time.
class IdleHandle {
public:
    struct Parked {
        sqlite3* db = nullptr;
        std::unique_ptr<StatementCache> statements;
        // The password the handle's file was opened and checked with, as
        // passwordDigest gives it.
        QByteArray passwordDigest;
    };

    // Keeps the handle for path (absolute, UTF-8) opened with readOnly; the
    // handle kept before is closed.
    static void park(Parked handle, const QByteArray& path, bool readOnly);
    // The handle kept for path and readOnly when the file is as it was when
    // parked, else an empty one; a handle kept for path that does not serve
    // is closed.
    static Parked take(const QByteArray& path, bool readOnly);
};

}  // namespace db
