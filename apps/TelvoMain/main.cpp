#include "appraisal/shell/TelvoMainStartup.h"

#include "common/ReadyWidgets.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TelvoMain"));
    QApplication::setOrganizationName(QStringLiteral("Hollin"));
    // Grids and list boxes are built ahead while the user reads the first window.
    PrepareReadyWidgets();
    return RunTelvoMain();
}
