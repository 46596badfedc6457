#include "appraisal/shell/TelvoMainStartup.h"

#include "platform/grid/GridPartsPool.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TelvoMain"));
    QApplication::setOrganizationName(QStringLiteral("Hollin"));
    // Grids are built ahead while the user reads the first window.
    grid::GridPartsPool::prepare();
    return RunTelvoMain();
}
