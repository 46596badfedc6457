#include "assessment/startup/OrvanMainStartup.h"

#include "platform/grid/GridPartsPool.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("OrvanMain"));
    QApplication::setOrganizationName(QStringLiteral("Hollin"));
    // Grids are built ahead while the user reads the first window.
    grid::GridPartsPool::prepare();
    return RunOrvanMain();
}
