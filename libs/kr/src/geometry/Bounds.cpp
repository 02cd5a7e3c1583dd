/*
 * Grows and compares boxes in space, where validity requires all three axis flags. The first
 * included point sets both corners and the flags, and later ones push the corners outward. The
 * tests in plan ignore z.
 */
#include "geometry/Bounds.h"

#include "geometry/Bounds2d.h"

#include <algorithm>

namespace kr {

Bounds::Bounds(const Point& a, const Point& b)
{
    Include(a);
    Include(b);
}

void Bounds::Include(const Point& p)
{
    if (!IsValid()) {
        min = max = p;
        valid_x = valid_y = valid_z = true;
    }
    // A NaN in a later point changes nothing, since std::min and std::max keep their first
    // argument when the comparison is false.
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

void Bounds::Include(const Bounds& other)
{
    if (other.IsValid()) {
        Include(other.min);
        Include(other.max);
    }
}

void Bounds::ExpandXY(double distance)
{
    if (IsValid()) {
        min -= Point(distance, distance, 0.0);
        max += Point(distance, distance, 0.0);
    }
}

bool Bounds::ContainsXY(const Point& p) const
{
    return IsValid() && min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y;
}

bool Bounds::OverlapsXY(const Bounds& other) const
{
    return IsValid() && other.IsValid() &&
           Bounds2d(min.XY(), max.XY()).Overlaps(Bounds2d(other.min.XY(), other.max.XY()));
}

bool Bounds::operator==(const Bounds& other) const
{
    // Corners count even when both boxes are empty.
    return max == other.max && min == other.min && IsValid() == other.IsValid();
}

} // namespace kr
