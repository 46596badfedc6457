#include "appraisal/shell/TelvoMainStartup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TelvoMain"));
    QApplication::setOrganizationName(QStringLiteral("Hollin"));
    return RunTelvoMain();
}
