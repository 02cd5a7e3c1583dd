/*
 * Normalises, turns and hashes points in the plane.
 */
#include "geometry/Point2d.h"

#include "foundation/fnv_hash.h"
#include "geometry/Angles.h"
#include "geometry/Point.h"

bool Point2d::MakeUnit()
{
    if (!Normalize())
        throw "ERROR: Point2d::MakeUnit(), Point=<0,0>";
    return true;
}

Point2d RotatePoint(const Point2d& point, const Point2d& centre, double degrees)
{
    // RotatedZ turns about the origin, hence the shift: (3, 1) about (2, 1) by 90 degrees gives
    // (2, 2).
    return Point(point - centre).RotatedZ(kr::DegreesToRadians(degrees)).XY() + centre;
}

void AddToHash(kr::fnv_hash& hash, const Point2d& p)
{
    hash.Add(p.x);
    hash.Add(p.y);
}
