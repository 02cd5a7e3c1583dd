#pragma once

#include <optional>

#include "geometry/Point.h"
#include "geometry/Pointf.h"

namespace kr {

class cl_line;
class cl_triangle;

/// The shape of a cutter (flat bottom, rounded corner, cone, shaft), and how far down it can go above a piece of
/// surface. Each drop test takes the tip's location `cl`, raises it to the contact when that is higher and tells
/// whether it did; none ever lowers it. The tests allocate nothing and may run on any number of threads.
class drop_cutter {
public:
    drop_cutter() = default;
    /// `offset` is the stock to leave, added to every contact height. `CTool::GetDropCutter` is the usual maker.
    drop_cutter(double topRadius, double radius, double cornerRadius, double fluteLength, double shaftRadius,
                double offset);

    bool operator==(const drop_cutter&) const = default;

    double GetMaxRadius() const;
    double GetRadius() const { return flatRadius + cornerRadius; }
    double GetOffset() const { return offset; }
    /// The height above the tip from which the cutter is wider than its radius; infinite when it never is.
    double GetWideningHeight() const;
    /// The rise of the cone per unit of radius; 0 without a cone.
    double GetConeSlope() const;
    /// The distance between samples along a path that keeps the error in height within `tolerance`.
    double StepForTolerance(double tolerance) const;
    /// How far the cutter's underside lies above its tip at `distance` from the axis; nothing beyond its reach.
    std::optional<double> HeightAt(double distance) const;

    bool DropOnVertex(Point& cl, const Point& vertex) const;
    /// Tests the inside of the edge only. A `normal` takes that of the edge when it is zero or points less upward.
    bool DropOnEdge(Point& cl, const cl_line& edge, Pointf* normal = nullptr) const;
    bool DropOnSegment(Point& cl, const Point& a, const Point& b, double threshold) const;
    /// Tests the inside of the facet only. A `normal` takes that of the facet on contact.
    bool DropOnFacet(Point& cl, const cl_triangle& facet, Pointf* normal = nullptr) const;
    bool DropOnTriangle(Point& cl, const Point& a, const Point& b, const Point& c) const;

    // Derived together by the constructor: read them, and make a new cutter to change one.
    double shaftRadius = 0.0;
    double topRadius = 0.0; ///< at the top of the flutes
    double cornerRadius = 0.0;
    double cornerRadiusSquared = 0.0;
    double fluteLength = 0.0;
    double offset = 0.0;
    double flatRadius = 0.0;
    double tangencyRadius = 0.0; ///< where the corner meets the side
    double coneHeight = 0.0;     ///< of the side, above the tangency point
    double tangencyHeight = 0.0;
    bool tapered = false;
    bool rounded = false;
};

} // namespace kr
