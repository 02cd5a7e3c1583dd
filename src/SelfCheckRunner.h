#pragma once

#include <optional>

/// Runs the machining library's built-in checks, under the command line's "--dt-" options. Gives an exit code when
/// those ask the program to end there.
std::optional<int> runSelfChecks(int argc, const char* const* argv);
