/*
 * Turns, normalises and hashes points in space. Both in-place turns about Z end in RotatedZ, which
 * works in radians and leaves its own point unchanged.
 */
#include "geometry/Point.h"

#include "foundation/fnv_hash.h"
#include "geometry/Angles.h"

bool Point::MakeUnit()
{
    if (!Normalize())
        throw "ERROR: Point::MakeUnit(), Point=<0,0,0>";
    return true;
}

void Point::RotateZ(double degrees)
{
    RotateZRadians(kr::DegreesToRadians(degrees));
}

void Point::RotateZRadians(double radians)
{
    *this = RotatedZ(radians);
}

Point Point::RotatedZ(double radians) const
{
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {x * cosine - y * sine, y * cosine + x * sine, z};
}

Point Point::RotatedX(double radians) const
{
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    // A quarter turn takes (0, 1, 0) to (0, 0, 1).
    return {x, y * cosine - z * sine, z * cosine + y * sine};
}

bool Pointf::Normalize()
{
    // The squares are floats, so a tiny vector such as (1e-30, 0, 0) can also get length 0 and
    // give false.
    const float length = std::sqrt(x * x + y * y + z * z);
    if (length == 0.0f)
        return false;
    *this = *this / length;
    return true;
}

bool Pointf::MakeUnit()
{
    if (!Normalize())
        throw "ERROR: Pointf::MakeUnit(), Point=<0,0,0>";
    return true;
}

void AddToHash(kr::fnv_hash& hash, const Point& p)
{
    hash.Add(p.XY());
    hash.Add(p.z);
}
