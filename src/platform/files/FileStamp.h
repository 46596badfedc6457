#pragma once

#include <QString>

#include <optional>
#include <sys/stat.h>

namespace files {

// What tells one state of a file from another: the same path to the same file
// (device and inode), untouched since (size, mode, status and content change
// times).
struct FileStamp {
    QString path;  // absolute
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    mode_t mode = 0;
    timespec changed{};
    timespec modified{};

    // Empty when the file cannot be read for its status.
    static std::optional<FileStamp> of(const QString& path);
    bool operator==(const FileStamp& other) const;
};

}  // namespace files
