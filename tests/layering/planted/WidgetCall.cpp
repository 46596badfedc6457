#include <QApplication>

// A widget call, which no core may make.
void plantedBeep();
void plantedBeep() { QApplication::beep(); }
