#include "common/StartupFolders.h"

#include "common/ModDatabaseConnection.h"
#include "platform/files/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString HomeFolderFor(const QString& programFolder)
{
    static const QString developmentFolder = QStringLiteral("D:\\Hollin.Dev\\");
    if (programFolder.left(developmentFolder.size()).compare(developmentFolder, Qt::CaseInsensitive) == 0)
        return QStringLiteral("D:\\Hollin\\TandroEmis");
    return programFolder;
}

QString SetupTempFolder()
{
    QString message;
    QString base = files::tempBase();
    if (base.isEmpty()) {
        message = QStringLiteral("Dos Variable 'Temp' not Set");
    } else {
        if (!base.endsWith(QLatin1Char('/')))
            base += QLatin1Char('/');
        if (!QFileInfo(base).isDir()) {
            message = QStringLiteral("Unable to Find the Temp Folder !");
        } else {
            gTempFolder = base + QStringLiteral("TandroHollin/");
            if (!QFileInfo(gTempFolder).isDir()) {
                QDir().mkdir(gTempFolder);
                QCoreApplication::processEvents();
            }
            const QFileInfo folder(gTempFolder);
            if (!folder.isDir() || !folder.isWritable())
                message = QStringLiteral("Unable to Create Folder !\n") + gTempFolder;
        }
    }
    if (!message.isEmpty()) {
        gTempFolder.clear();
        return message;
    }
    gTempFile = gTempFolder + QStringLiteral("TempFile");
    return {};
}
