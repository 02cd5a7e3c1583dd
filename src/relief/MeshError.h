#pragma once

#include "machining/relief.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace maptomesh::detail {

/// The position of a sample.
struct Vertex {
    int x = 0;
    int y = 0;

    bool operator==(const Vertex&) const = default;
};

/// The apex first, then the two ends of the hypotenuse.
using Corners = std::array<Vertex, 3>;

/// Positive when the three run counter-clockwise.
inline std::int64_t doubleArea(const Vertex& a, const Vertex& b, const Vertex& c)
{
    return std::int64_t(b.x - a.x) * (c.y - a.y) - std::int64_t(b.y - a.y) * (c.x - a.x);
}

struct Plane {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;

    double at(int x, int y) const { return a * x + b * y + c; }
};

/// Measures how far a height map departs from a triangle over it: exactly for small triangles, and as a bound from
/// a pyramid of height ranges for large ones.
class MeshError {
public:
    MeshError(const art::relief& map, double zScale, double floor) : m_map(map), m_zScale(zScale), m_floor(floor) {}

    void buildPyramid();
    double triangleError(const Corners& corners) const;
    Plane planeThrough(const Corners& corners) const;

private:
    struct Range {
        float low;
        float high;
    };
    struct Level {
        int blockSize;
        int blocksX;
        int blocksY;
        std::vector<Range> ranges;

        const Range& at(int x, int y) const { return ranges[std::size_t(y) * blocksX + x]; }
    };
    /// Both ends included.
    struct Box {
        Vertex low;
        Vertex high;
    };

    double height(int x, int y) const { return std::max(m_floor, m_map.row(y)[x] * m_zScale); }
    template <typename RangeAt>
    static Level summarise(int width, int height, int factor, int blockSize, const RangeAt& rangeAt);
    static bool isSeparated(const Corners& corners, const Box& box);
    double exactError(const Corners& corners, const Box& box) const;
    double boundedError(const Corners& corners, const Box& box, int extent) const;

    const art::relief& m_map;
    double m_zScale;
    double m_floor;
    std::vector<Level> m_pyramid;
};

} // namespace maptomesh::detail
