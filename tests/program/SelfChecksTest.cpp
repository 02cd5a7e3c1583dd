/*
 * Starts the built program with the option that lists its embedded test cases and looks for each
 * expected name in the log, so that a self-check lost in linking is noticed.
 */
#include "support/model/QtPrinting.h"
#include "support/ui/RunningProgram.h"

TEST_CASE("the program is linked with all its self-checks")
{
    RunningProgram program({"--dt-list-test-cases"});
    CHECK_FALSE(program.waitForWindow());

    // Whole lines are compared, so "RichTrace::TraceAll with min area" cannot stand in for
    // "RichTrace::TraceAll".
    const QStringList listed = program.log().split('\n');
    for (const char* name :
         {"ArenaAllocator", "Binary file compressed round trip test", "DataStream",
          "Testing Expression::isRegularNumber", "Testing Expressions", "Testing Parameters", "doubleToString",
          "doubleToWString", "endsWith", "separateIntoLines", "RichTrace::Image", "RichTrace::IPoint",
          "RichTrace::FindStartPoint", "RichTrace::Trace", "RichTrace::TraceAll", "RichTrace::TraceAll with min area"})
        CHECK_MESSAGE(listed.contains(QString(name)), std::string(name));
}
