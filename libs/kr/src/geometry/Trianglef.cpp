/*
 * Rejects facets with corners closer than the point tolerance or a cross product of exactly zero.
 */
#include "geometry/Trianglef.h"

bool Trianglef::IsValid() const
{
    const auto& [p, q, r] = vertices;
    if (p.Distance(q) < kr::PointTolerance || q.Distance(r) < kr::PointTolerance || r.Distance(p) < kr::PointTolerance)
        return false;
    return !Point((p - r).Cross(q - r)).IsExactlyEqual(Point());
}
