/*
 * Grows, widens and compares boxes in the plane; the first included point sets both corners, and
 * Include returns the box so that calls can be chained.
 */
#include "geometry/Bounds2d.h"

#include <algorithm>

Bounds2d::Bounds2d(const Point2d& a, const Point2d& b)
{
    Include(a).Include(b);
}

Bounds2d& Bounds2d::Include(const Point2d& p)
{
    if (!valid) {
        min = max = p;
        valid = true;
    }
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    return *this;
}

Bounds2d& Bounds2d::Include(const Bounds2d& other)
{
    return other.valid ? Include(other.min).Include(other.max) : *this;
}

Bounds2d Bounds2d::Expanded(double distance) const
{
    const Point2d margin(distance, distance);
    // A negative distance shrinks the box and should stay within half its width and height,
    // because the constructor sorts the corners again: 0 to 4 shrunk by 3 becomes 1 to 3.
    return valid ? Bounds2d(min - margin, max + margin) : *this;
}

bool Bounds2d::Overlaps(const Bounds2d& other) const
{
    return valid && other.valid && min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y;
}
