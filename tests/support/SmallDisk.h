#pragma once

#include <QString>

// A disk that fills up for real: a file system of its own, a few pages in
// size, put over a folder for one process only (a mount namespace of its
// own), so that a write past its room fails with ENOSPC as on a full disk.

// Whether this process may mount such a disk (root may; a container without
// the right to mount may not). Tried once, in a child process, over folder.
bool SmallDisksCanBeMounted(const QString& folder);

// In a death-test child: mounts a disk of `bytes` (whole pages) over folder,
// which then starts empty. Exits the child with 12 when it cannot.
void MountSmallDisk(const QString& folder, int bytes);

// How a death-test child's writes run out of room: past the file size limit
// of the process (EFBIG), or on a disk that is full (ENOSPC).
enum class RoomRunsOut { AtTheFileSizeLimit, OnAFullDisk };

// In a death-test child, before anything is written into folder: from here
// on one small file of up to a few bytes and 4 KB more fit there, as `how`
// says. Exits the child with 11 or 12 when it cannot.
void LeaveLittleRoom(RoomRunsOut how, const QString& folder);
