#pragma once

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>

// Sets the time the entry at path was last written to `ago` before now, as
// a file left that long ago has it; a link itself, not what it points to.
inline void SetLastWrittenAgo(const QString& path, std::chrono::seconds ago)
{
    timespec times[2] {};
    ASSERT_EQ(::clock_gettime(CLOCK_REALTIME, &times[1]), 0);
    times[1].tv_sec -= ago.count();
    times[0] = times[1];
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0)
        << path.toStdString();
}
