#pragma once

#include <sys/resource.h>

/// The most memory that the process has held so far.
inline double peakMebibytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}
