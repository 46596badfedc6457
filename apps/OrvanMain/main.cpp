/*
 * Creates and names the Qt application, gives the dialogs layer a Qt dialog host, then returns
 * RunOrvanMain's result as the exit code.
 */
#include "assessment/startup/OrvanMainStartup.h"
#include "platform/dialogs/QtDialogHost.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("OrvanMain"));
    QApplication::setOrganizationName(QStringLiteral("Hollin"));
    dialogs::setHost(std::make_unique<dialogs::QtDialogHost>());
    return RunOrvanMain();
}
