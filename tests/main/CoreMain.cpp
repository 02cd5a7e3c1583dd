/*
 * Starts the test run directly, without creating a Qt application.
 */
#include "RunTests.h"

int main(int argc, char** argv)
{
    return runTests(argc, argv);
}
