#include "platform/db/ReadingCopy.h"

#include "platform/db/DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    // The copy is this user's alone: its database may write beside it.
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (const QString& companion : {QStringLiteral("-journal"), QStringLiteral("-wal")}) {
        if (QFileInfo::exists(path + companion) && !QFile::copy(path + companion, m_path + companion))
            throw notCopied();
    }
}

}  // namespace db
