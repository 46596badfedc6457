#include "assessment/startup/OrvanMainStartup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("OrvanMain"));
    QApplication::setOrganizationName(QStringLiteral("Hollin"));
    return RunOrvanMain();
}
