/*
 * Compares each polyline only with the kept ones whose lowest box corner lies close by in plan.
 * The polylines move into candidates sorted by least x, and a PointGrid holds the corners of those
 * kept so far, numbered by candidate. Duplicates are emptied on the way, and the survivors then
 * move back into the caller's list.
 */
#include "geometry/RemoveDuplicates.h"

#include "geometry/PointGrid.h"
#include "geometry/SegmentIndex.h"

#include <algorithm>

namespace {

/// A polyline as it is compared: flattened, when heights do not count.
struct Candidate {
    CPolyline original;
    kr::Bounds box;

    CPolyline shape(bool xyOnly) const
    {
        CPolyline copy = original;
        if (xyOnly)
            copy.SetZ(0.0);
        return copy;
    }
};

std::vector<Candidate> sortedByLeastX(std::vector<CPolyline>& polylines, bool xyOnly)
{
    std::vector<Candidate> candidates;
    candidates.reserve(polylines.size());
    for (CPolyline& polyline : polylines) {
        kr::Bounds box = polyline.GetBounds();
        if (xyOnly)
            box.min.z = box.max.z = 0.0;
        // The box is taken before this move, which carries the points away.
        candidates.push_back({std::move(polyline), box});
    }
    // Being stable, the sort lets the earlier of two polylines with the same least x come first
    // and so be kept.
    std::ranges::stable_sort(candidates, {}, [](const Candidate& candidate) { return candidate.box.min.x; });
    return candidates;
}

bool runsAlong(const CPolyline& polyline, const CPolyline& other, double tolerance)
{
    return kr::SegmentIndex({&other, 1}, tolerance).Covers(polyline, [](int) { return true; });
}

bool areCopies(const Candidate& a, const Candidate& b, double tolerance, bool xyOnly)
{
    if (a.box.min.Distance(b.box.min) > tolerance || a.box.max.Distance(b.box.max) > tolerance)
        return false;
    const CPolyline first = a.shape(xyOnly);
    const CPolyline second = b.shape(xyOnly);
    // Both directions count: three sides of a square run along the whole square and share its box,
    // but do not cover its fourth side.
    return runsAlong(second, first, tolerance) && runsAlong(first, second, tolerance);
}

} // namespace

void RemoveDuplicates(std::vector<CPolyline>& polylines, double tolerance, bool xyOnly)
{
    std::vector<Candidate> candidates = sortedByLeastX(polylines, xyOnly);

    kr::PointGrid keptCorners(tolerance);
    bool foundAny = false;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        Candidate& candidate = candidates[i];
        if (candidate.original.IsEmpty())
            continue;
        const Point2d corner = candidate.box.min.XY();
        const auto isCopyOf = [&](int kept) { return areCopies(candidates[kept], candidate, tolerance, xyOnly); };
        // No copy is missed, since areCopies wants these corners within the same tolerance.
        // Dropped polylines are not added: with tolerance 1, of upright lines at x 0, 0.8 and 1.6
        // the third stays, being compared with the first alone.
        if (std::ranges::any_of(keptCorners.Near(corner), isCopyOf)) {
            candidate.original.Clear();
            foundAny = true;
        } else {
            keptCorners.Add(corner, static_cast<int>(i));
        }
    }

    polylines.clear();
    for (Candidate& candidate : candidates) {
        // Emptiness is the mark of a dropped polyline, so those that came in empty go with them.
        if (!foundAny || !candidate.original.IsEmpty())
            polylines.push_back(std::move(candidate.original));
    }
}
