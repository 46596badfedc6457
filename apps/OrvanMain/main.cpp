#include "assessment/startup/OrvanMainStartup.h"

#include "common/ReadyWidgets.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("OrvanMain"));
    QApplication::setOrganizationName(QStringLiteral("Hollin"));
    // Grids and list boxes are built ahead while the user reads the first window.
    PrepareReadyWidgets();
    return RunOrvanMain();
}
