#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// For its life, this process may only read the file at path, as a user
// without write permission on it: the file's write permissions are taken
// away, and a process run as root, whom permissions do not stop, gives up
// that power on this thread. Both come back at its end. A connection opened
// meanwhile stays one that can only read. Fails the test when either cannot
// be done.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

private:
    QByteArray m_path;
    mode_t m_mode = 0;
    bool m_modeChanged = false;
    bool m_overrideDropped = false;
};
