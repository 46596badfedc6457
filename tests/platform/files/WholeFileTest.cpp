#include "platform/files/WholeFile.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The device every write to fails as on a full disk: the words for it are
// met wherever a test has no full disk of its own to fill.
TEST(WholeFileTest, AWriteThatFindsTheDiskFullIsToldSo)
{
    const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const int reason = files::writeAll(fd, "last week's list", 16);
    ::close(fd);
    EXPECT_EQ(reason, ENOSPC);
    EXPECT_EQ(files::systemReason(reason), u"the disk is full (No space left on device)"_s);
}

}  // namespace
