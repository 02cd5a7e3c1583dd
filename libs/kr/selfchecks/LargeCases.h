#pragma once

// The self-checks run at every start of the program, where there is no time for their largest inputs.

#include <algorithm>
#include <string_view>

namespace kr::selfchecks {

inline bool runLargeCases = true;

/// For start-up: keeps the large cases only if the command line addresses the self-check runner.
inline void skipLargeCasesUnlessAsked(int argc, const char* const* argv)
{
    runLargeCases = std::any_of(argv, argv + argc, [](std::string_view option) { return option.starts_with("--dt-"); });
}

} // namespace kr::selfchecks
