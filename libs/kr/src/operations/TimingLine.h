#pragma once

#include <iostream>

#include <fmt/format.h>

#include "foundation/Stopwatch.h"

/// Tells the standard output how long a stage of an operation took.
inline void PrintTimingLine(const char* stage, const kr::Stopwatch& stopwatch)
{
    std::cout << fmt::format("{}: {:.4f} seconds\n", stage, stopwatch.Seconds());
}
