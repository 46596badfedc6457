#include "platform/db/ReadingCopy.h"

#include "platform/db/DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace db {

ReadingCopy::ReadingCopy(const QString& path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile())
        throw DbError(ErrorNumber::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(path));
    const auto notCopied = [&path] {
        return DbError(ErrorNumber::FileNotFound, QStringLiteral("Could not open file '%1'.").arg(path));
    };
    if (!m_folder.isValid())
        throw notCopied();
    m_path = QDir(m_folder.path()).filePath(file.fileName());
    if (!QFile::copy(path, m_path))
        throw notCopied();
    // The copy is this user's alone, whatever the file's own permissions: its
    // database may write beside it.
    const auto makeOwn = [](const QString& copy) {
        return QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    };
    if (!makeOwn(m_path))
        throw notCopied();
    bool journalCopied = false;
    for (const QString& companion : {QStringLiteral("-journal"), QStringLiteral("-wal")}) {
        if (!QFileInfo::exists(path + companion))
            continue;
        if (!QFile::copy(path + companion, m_path + companion) || !makeOwn(m_path + companion))
            throw notCopied();
        journalCopied = journalCopied || companion == QStringLiteral("-journal");
    }
    if (journalCopied)
        playBackJournal();
}

void ReadingCopy::playBackJournal() const
{
    // A save cut off left its journal: the first read of a connection that
    // may write plays it back, which a read-only one cannot do. Whatever
    // fails here, the reader's own open meets again and reports.
    sqlite3* copy = nullptr;
    if (sqlite3_open_v2(m_path.toUtf8().constData(), &copy, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        sqlite3_exec(copy, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    sqlite3_close(copy);
}

}  // namespace db
