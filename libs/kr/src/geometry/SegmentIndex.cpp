#include "geometry/SegmentIndex.h"

#include "geometry/PolylineMath.h"

namespace kr {

namespace {
/// An edge is not halved further once it is this share of the tolerance long.
constexpr double FinestShare = 0.125;
/// Ends the halving where the coordinates are too coarse for the tolerance.
constexpr int DeepestHalving = 48;
} // namespace

SegmentIndex::SegmentIndex(std::span<const CPolyline> polylines, double tolerance) : tolerance(tolerance)
{
    std::vector<Bounds2d> extents;
    int id = 0;
    for (const CPolyline& polyline : polylines) {
        // A lone point stands as a segment without length.
        for (int i = polyline.Size() == 1 ? 0 : 1; i < polyline.Size(); ++i) {
            const Point& from = polyline[std::max(i - 1, 0)];
            segments.push_back({from, polyline[i], id});
            extents.push_back(Bounds2d(from.XY(), polyline[i].XY()).Expanded(tolerance));
        }
        ++id;
    }
    boxes = BoxIndex(extents);
}

bool SegmentIndex::Covers(const CPolyline& polyline, const Filter& counts) const
{
    Probe previous;
    for (int i = 0; i < polyline.Size(); ++i) {
        Probe current = probe(polyline[i], counts);
        if (current.segments.empty() || (i > 0 && !coversEdge(previous, current, counts, 0)))
            return false;
        previous = std::move(current);
    }
    return true;
}

SegmentIndex::Probe SegmentIndex::probe(const Point& p, const Filter& counts) const
{
    std::vector<int> near = boxes.Containing(p.XY());
    std::erase_if(near, [&](int index) {
        const Segment& segment = segments[index];
        const double distance = p.Distance(detail::footOnSegment(segment.from, segment.to, p));
        return !(distance < tolerance && counts(segment.polyline));
    });
    return {p, std::move(near)};
}

bool SegmentIndex::coversEdge(const Probe& from, const Probe& to, const Filter& counts, int depth) const
{
    // The surroundings of one segment are convex: with both ends of the edge, they hold all of it.
    if (std::ranges::find_first_of(from.segments, to.segments) != from.segments.end())
        return true;
    if (depth == DeepestHalving || from.point.Distance(to.point) < tolerance * FinestShare)
        return true;
    const Probe middle = probe((from.point + to.point) / 2.0, counts);
    return !middle.segments.empty() && coversEdge(from, middle, counts, depth + 1) &&
           coversEdge(middle, to, counts, depth + 1);
}

} // namespace kr
