/*
 * Gives a process a folder that really fills up, as a tmpfs mounted over it in a mount namespace
 * of its own. SmallDisksCanBeMounted tries this once in a forked child, while MountSmallDisk and
 * LeaveLittleRoom apply it in the calling process.
 */
#include "support/SmallDisk.h"

#include "support/FileSizeLimit.h"

#include <QFile>

#include <cstdlib>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// For 8192 bytes this gives "size=8192,mode=0700".
QByteArray optionsOf(int bytes) { return "size=" + QByteArray::number(bytes) + ",mode=0700"; }

// System calls only, so that a forked child may run it.
bool mountOver(const char* folder, const char* options)
{
    // Mounts made here must not reach the rest of the system.
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", folder, "tmpfs", 0, options) == 0;
}

}  // namespace

bool SmallDisksCanBeMounted(const QString& folder)
{
    // Static, so only the first call's folder is tried; later calls return that answer.
    static const bool possible = [&folder] {
        const QByteArray path = QFile::encodeName(folder);
        const QByteArray options = optionsOf(4096);
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(mountOver(path.constData(), options.constData()) ? 0 : 1);
        int status = 0;
        // False when fork fails, or the child is killed or exits nonzero.
        return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }();
    return possible;
}

void MountSmallDisk(const QString& folder, int bytes)
{
    if (!mountOver(QFile::encodeName(folder).constData(), optionsOf(bytes).constData()))
        std::_Exit(12);
}

void LeaveLittleRoom(RoomRunsOut how, const QString& folder)
{
    // The full disk gets two 4096-byte pages, 8192 bytes in all.
    if (how == RoomRunsOut::AtTheFileSizeLimit)
        LimitFileSizes(4096);
    else
        MountSmallDisk(folder, 2 * 4096);
}
