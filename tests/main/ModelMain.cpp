/*
 * Runs tests on Qt's offscreen platform, which must be chosen before the application is
 * constructed.
 */
#include "PrivateHome.h"
#include "RunTests.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    const PrivateHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    return runTests(argc, argv);
}
