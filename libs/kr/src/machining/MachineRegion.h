#pragma once

#include <memory>
#include <vector>

#include "geometry/CPolyline.h"
#include "geometry/Point.h"
#include "geometry/Pointf.h"

namespace kr {
class progress;
}

namespace MachineRegion {

/// Where an operation may cut: inside its boundaries and outside its islands.
class Polylines {
public:
    using Outline = std::vector<Pointf>;

    void Clear();
    /// Islands alone do not count.
    bool HasBoundaries() const { return !boundaries.empty(); }
    /// Whether the winding numbers of all outlines around the point add up to more than zero.
    bool Contains(const Point& point) const;
    void Translate(const Point& by);

    /// Appends the outlines of this set's area, limited to the boundaries of `other` when it has any, and without the
    /// islands of both.
    void Combine(const Polylines& other, std::vector<CPolyline>& outBoundaries, std::vector<CPolyline>& outIslands,
                 const std::shared_ptr<kr::progress>& progress) const;

    std::vector<Outline> boundaries; ///< counter-clockwise
    std::vector<Outline> islands;    ///< clockwise
};

} // namespace MachineRegion
