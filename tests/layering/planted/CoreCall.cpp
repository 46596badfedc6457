#include <QCoreApplication>

// What a core may call: Qt Core alone.
QString plantedName();
QString plantedName() { return QCoreApplication::applicationName(); }
