/*
 * Runs tests in a widget application, with temporary folders set up before it starts.
 */
#include "PrivateHome.h"
#include "RunTests.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const PrivateHome home;
    const QApplication application(argc, argv);
    return runTests(argc, argv);
}
