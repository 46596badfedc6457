#pragma once

#include <QString>
#include <QTemporaryDir>

namespace db {

// A copy of a database file, to read it without touching it. Opening a
// database file writes beside it, even to read it: the index of its
// write-ahead log, or the playback of a journal that a write cut off left.
// A file that must stay as it was found (one returned by another user) is
// read from a copy in a private folder of its own, made with the journal or
// write-ahead log beside it, which hold part of its content; a journal is
// played back on the copy, as the file's own next writer would. The copy goes
// with this object.
class ReadingCopy {
public:
    // Throws DbError (ErrorNumber::FileNotFound) when the file cannot be
    // copied, naming the file.
    explicit ReadingCopy(const QString& path);

    const QString& path() const { return m_path; }

private:
    void playBackJournal() const;

    QTemporaryDir m_folder;
    QString m_path;
};

}  // namespace db
