/*
 * Sets up a headless Qt application with a fixed locale and time zone, then either plays a
 * requested child role or runs the tests.
 */
#include "support/ChildProgram.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // Windows are tested headless unless a display is asked for explicitly.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "Africa/Johannesburg");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::SouthAfrica));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // A role of zero or more is the child's exit code, and gtest never runs.
    if (const int role = RunRequestedTestRole(); role >= 0)
        return role;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
