/*
 * Edits and measures lists of float points, leaving winding numbers and simplification to the
 * templates shared with the other polylines.
 */
#include "geometry/Pointf.h"

#include "geometry/PolylineMath.h"
#include "geometry/SplitRule.h"

void AddPointf(std::vector<Pointf>& list, float x, float y, float z)
{
    list.emplace_back(x, y, z);
}

void TranslatePointf(std::vector<Pointf>& list, const Pointf& offset)
{
    const Pointf by = offset; // `offset` may be one of the points
    for (Pointf& p : list)
        p += by;
}

int WindingNumberPointf(const std::vector<Pointf>& list, const Pointf& p)
{
    return kr::detail::windingNumber(list, p);
}

int SimplifyPointf(std::vector<Pointf>& list, double tolerance)
{
    // A list of fewer than three points stays as it is and gives 0.
    return kr::detail::simplify(list, tolerance);
}
