#include "common/StartupFolders.h"

#include "common/SessionState.h"
#include "platform/files/OwnFolder.h"
#include "platform/files/ProgramFolder.h"

#include <QFileInfo>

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
            // The base is shared by every user of the computer: the folder
            // must be this user's alone, or another user could plant links
            // in it that the program's files are then written through.
            const QString own = files::ownFolder(base, QStringLiteral("TandroHollin"));
            gTempFolder = own.isEmpty() ? base + QStringLiteral("TandroHollin/") : own + QLatin1Char('/');
            const QFileInfo folder(gTempFolder);
            if (own.isEmpty() || !folder.isWritable())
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
