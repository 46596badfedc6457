#include "common/EndProgram.h"

#include <QApplication>

void EndProgram()
{
    QApplication::closeAllWindows();
    QApplication::quit();
}
