#pragma once

#include "geometry/Point.h"

namespace kr {

/// An axis-aligned box in space. It starts empty and grows as points are included.
struct Bounds {
    Point min;
    Point max;
    bool valid_x = false;
    bool valid_y = false;
    bool valid_z = false;

    Bounds() = default;
    Bounds(const Point& a, const Point& b);

    void Include(const Point& p);
    void Include(double x, double y, double z) { Include(Point(x, y, z)); }
    void Include(const Bounds& other);

    bool IsValid() const { return valid_x && valid_y && valid_z; }
    Point Min() const { return min; }
    Point Max() const { return max; }
    Point Size() const { return max - min; }
    Point Center() const { return (min + max) / 2.0; }

    void SetMinZ(double z) { min.z = z; }
    void SetMaxZ(double z) { max.z = z; }
    /// Moves the four sides of a valid box outward.
    void ExpandXY(double distance);

    /// The border counts as inside; an empty box contains nothing.
    bool ContainsXY(const Point& p) const;
    /// True when both boxes are valid and overlap or touch in plan.
    bool OverlapsXY(const Bounds& other) const;

    bool operator==(const Bounds& other) const;
};

} // namespace kr
