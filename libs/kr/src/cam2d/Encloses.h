#pragma once

#include <polyclipping/clipper.hpp>

namespace cam {

/// For rings that may touch but do not cross, so that the first vertex that is not on `outer` decides.
inline bool Encloses(const ClipperLib::Path& outer, const ClipperLib::Path& inner)
{
    constexpr int OnBoundary = -1;
    for (const ClipperLib::IntPoint& vertex : inner) {
        if (const int side = ClipperLib::PointInPolygon(vertex, outer); side != OnBoundary)
            return side != 0;
    }
    return true;
}

} // namespace cam
