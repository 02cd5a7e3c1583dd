/*
 * Runs the doctest cases linked into the program; a failure is only logged and the program carries
 * on, unless the options ask it to end.
 */
#include "SelfCheckRunner.h"

#include "foundation/Log.h"
#include "kr/selfchecks/LargeCases.h"

#define DOCTEST_CONFIG_IMPLEMENT
#define DOCTEST_CONFIG_NO_UNPREFIXED_OPTIONS
#define DOCTEST_CONFIG_NO_POSIX_SIGNALS
#include <doctest/doctest.h>

std::optional<int> runSelfChecks(int argc, const char* const* argv)
{
    kr::selfchecks::skipLargeCasesUnlessAsked(argc, argv);
    doctest::Context checks(argc, argv);
    const int result = checks.run();
    // Also true for doctest's query options, such as listing the cases.
    if (checks.shouldExit())
        return result;
    if (result != 0)
        kr::LogError("The self-checks failed");
    return std::nullopt;
}
