#pragma once

#include <cstdint>
#include <iterator>

#include "geometry/CPolyline.h"
#include "geometry/Point.h"
#include "geometry/Pointf.h"

class ArenaAllocator;

namespace kr {

/// A cutter location: where the tip is, and what the drop tests and the cutter-location net learned about it.
/// The flags share one 32-bit word, because a net holds millions of these.
struct cl_point {
    enum class Contact : std::uint32_t { None = 0, Vertex = 1, Edge = 2, Facet = 3 };

    /// The value of `slope` that stands for 1.
    static constexpr std::uint32_t SlopeScale = 100000;

    cl_point() = default;
    explicit cl_point(const Pointf& position) : position(position) {}

    /// A sample as the drop-path code makes it: not yet raised by any contact.
    static cl_point PathSample(const Point& position)
    {
        cl_point sample{Pointf(position)};
        sample.noContact = true;
        sample.fromDropPath = true;
        return sample;
    }

    Pointf position;
    std::uint32_t slope : 18 = 0;        ///< in units of 1 / SlopeScale
    std::uint32_t code : 3 = 0;          ///< crossing or corner code: 1 +X, 2 -X, 3 +Y, 4 -Y
    Contact contact : 2 = Contact::None; ///< what last raised the point
    std::uint32_t noContact : 1 = 0;     ///< nothing has raised the point yet
    std::uint32_t corner : 1 = 0;        ///< already reported as a corner
    std::uint32_t rowSample : 1 = 0;     ///< sampled by the net's row pass
    std::uint32_t noCut : 1 = 0;         ///< must be left out of the toolpath
    std::uint32_t fromDropPath : 1 = 0;
};

} // namespace kr

/// A copy of `point` that lives as long as the arena's current blocks.
kr::cl_point* NewClPoint(ArenaAllocator& arena, const kr::cl_point& point);

namespace cam {

/// Appends the positions of a range of `kr::cl_point` pointers.
template <typename Iterator>
bool ToPolyline(Iterator first, Iterator last, CPolyline& polyline)
{
    polyline.Reserve(static_cast<int>(polyline.Size() + std::distance(first, last)));
    for (; first != last; ++first)
        polyline.AddPoint(Point((*first)->position));
    return true;
}

/// Appends the positions of a list or vector of `kr::cl_point` values.
template <typename Points>
bool ToPolyline(const Points& points, CPolyline& polyline)
{
    for (const kr::cl_point& point : points)
        polyline.AddPoint(Point(point.position));
    return true;
}

} // namespace cam
