/*
 * Makes a file read-only for the test's duration. The constructor clears the file's write bits
 * with chmod and, when the process holds CAP_DAC_OVERRIDE, drops that capability from the
 * effective set through the raw capget and capset system calls. It records each change in a flag,
 * and the destructor undoes only what was flagged: the capability first, then the original mode.
 */
#include "support/ReadOnlyFile.h"

#include <QFile>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The thread's power to write whatever file permissions say (root's).
bool setOverridesPermissions(bool on)
{
    // Version 3 with pid 0 addresses the calling thread. data[0] carries capabilities 0 to 31,
    // which include CAP_DAC_OVERRIDE.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    const __u32 bit = 1U << CAP_DAC_OVERRIDE;
    // Only the effective set changes. The permitted set keeps the bit, which is what lets the
    // destructor raise it again.
    data[0].effective = on ? (data[0].effective | bit) : (data[0].effective & ~bit);
    return ::syscall(SYS_capset, &header, data) == 0;
}

bool overridesPermissions()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    return ::syscall(SYS_capget, &header, data) == 0 && (data[0].effective & (1U << CAP_DAC_OVERRIDE)) != 0;
}

}  // namespace

ReadOnlyFile::ReadOnlyFile(const QString& path) : m_path(QFile::encodeName(path))
{
    struct stat status {};
    if (::stat(m_path.constData(), &status) != 0) {
        ADD_FAILURE() << "no file " << path.toStdString();
        return;
    }
    // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
    m_mode = status.st_mode & 07777;
    m_modeChanged = ::chmod(m_path.constData(), m_mode & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    EXPECT_TRUE(m_modeChanged) << "the file's write permissions stay: " << path.toStdString();
    if (overridesPermissions()) {
        m_overrideDropped = setOverridesPermissions(false);
        EXPECT_TRUE(m_overrideDropped) << "this process may still write every file";
    }
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (m_overrideDropped) {
        EXPECT_TRUE(setOverridesPermissions(true));
    }
    if (m_modeChanged) {
        EXPECT_EQ(::chmod(m_path.constData(), m_mode), 0);
    }
}
