#include "platform/files/OwnFolder.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

// Whether the path is a real folder (a link does not count) of the user's,
// closed to everyone else afterwards.
bool isOwnFolder(const QByteArray& path)
{
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    if ((info.st_mode & 077) != 0 && ::chmod(path.constData(), info.st_mode & 0700) != 0)
        return false;
    return true;
}

bool madeOrOwn(const QByteArray& path)
{
    // A failed mkdir is fine when the folder was there: the check decides.
    ::mkdir(path.constData(), 0700);
    return isOwnFolder(path);
}

}  // namespace

QString ownFolder(const QString& base, const QString& name)
{
    QString root = base;
    while (root.size() > 1 && root.endsWith(QLatin1Char('/')))
        root.chop(1);
    const QString first = root + QLatin1Char('/') + name;
    if (madeOrOwn(QFile::encodeName(first)))
        return first;
    const QString second = first + QLatin1Char('-') + QString::number(::geteuid());
    if (madeOrOwn(QFile::encodeName(second)))
        return second;
    QByteArray fresh = QFile::encodeName(second + QStringLiteral("-XXXXXX"));
    if (::mkdtemp(fresh.data()) != nullptr && isOwnFolder(fresh))
        return QFile::decodeName(fresh);
    return {};
}

}  // namespace files
