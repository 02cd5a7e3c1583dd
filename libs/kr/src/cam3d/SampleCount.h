#pragma once

#include "foundation/Exception.h"

namespace cam {

/// A number of samples as an integer. Throws kr::Exception when it is no number or more than memory could hold.
inline int CheckedSampleCount(double count)
{
    constexpr double MostSamples = 5e8;
    if (!(count >= 0.0 && count <= MostSamples))
        throw kr::Exception("The area is too large to sample with this tool and tolerance");
    return static_cast<int>(count);
}

} // namespace cam
