#pragma once

// What an application shares with the renderer. Both kinds may be made on any thread; the renderer only reads them.

#include "geometry/Bounds.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace sg {

/// A list of points: a polyline, or triangles three points at a time.
struct Geometry {
    explicit Geometry(std::vector<Pointf> list);

    /// Invalid without points.
    kr::Bounds bounds() const { return points.empty() ? kr::Bounds() : kr::Bounds(min, max); }

    std::vector<Pointf> points;
    Pointf min;
    Pointf max;
};

struct Texture {
    /// From 0 to 1.
    float meanLuma() const;

    std::vector<std::uint8_t> pixels; ///< RGBA, row after row
    int width = 0;
    int height = 0;
};

using GeometryPtr = std::shared_ptr<Geometry>;
using TexturePtr = std::shared_ptr<Texture>;

GeometryPtr makeGeometry(std::vector<Pointf> points);
TexturePtr makeTexture(const char* rgba, int width, int height);

/// Whether two shared or weak pointers name one object. Unlike an address, that holds after the object is gone.
template <class A, class B>
bool sameOwner(const A& a, const B& b)
{
    return !a.owner_before(b) && !b.owner_before(a);
}

} // namespace sg
