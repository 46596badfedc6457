#pragma once

#include <QByteArray>
#include <QString>

namespace files {

// The system's reason for a failed file operation (an errno value), in plain
// words: a full disk says so, with the system's own text after it.
QString systemReason(int errorNumber);

// Writes every byte to the descriptor, going on after interrupted and partial
// writes. 0 when all bytes are written, otherwise the errno of the write that
// failed, so that the caller can tell the user the system's reason.
int writeAll(int fd, const char* data, qsizetype size);

// Makes bytes the whole content of the file at path: they go into a new file
// beside it, which reaches the disk and only then takes the old file's place.
// The file is therefore either as it was or holds every byte, never a part.
// An existing file keeps its permissions; a link is followed to its file.
// False on failure, with a message naming the file and the system's reason.
bool replaceFileWhole(const QString& path, const QByteArray& bytes, QString* error);

}  // namespace files
