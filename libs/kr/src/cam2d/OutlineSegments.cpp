/*
 * Turns contours into whole-number segments that meet only at their ends. Points are first scaled
 * and rounded to the grid, then every segment is split at the nodes whose cells it passes, and
 * last the pieces that lie on each other cancel out. Cancelling has to follow the split, because
 * only then do overlapping stretches share both ends and compare as equal.
 */
#include "cam2d/OutlineSegments.h"

#include "foundation/Exception.h"
#include "geometry/BoxIndex.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <utility>

namespace cam {

namespace {

/// Every place belongs to the cell of one grid point. The cells are shifted by a hair, so that halves round upward
/// and no segment between grid points runs exactly through a cell's corner.
constexpr Point2d CellShift(-1e-7, -1.618e-7);

Point2d toGrid(const Point2d& p)
{
    // 2.5 becomes 3 and -2.5 becomes -2, where `std::round` alone would give -3.
    return {std::round(p.x - CellShift.x), std::round(p.y - CellShift.y)};
}

bool passesCell(const OutlineSegment& segment, const Point2d& gridPoint)
{
    const Point2d direction = segment.end - segment.start;
    // Compares the cell centre's distance from the line with half the cell's width across it, both
    // multiplied by the segment's length. From (0,0) to (4,2), the point (1,1) gives about 2
    // against a limit of 3, so its cell is passed. The shift has its own term because adding it to
    // a large coordinate would lose it in rounding. The line counts as endless here; the caller's
    // box query limits it to the segment.
    const double side = direction.Cross(gridPoint - segment.start) + direction.Cross(CellShift);
    return std::abs(side) < (std::abs(direction.x) + std::abs(direction.y)) / 2.0;
}

std::vector<OutlineSegment> roundedEdges(const std::vector<CPolyline>& contours, double scale)
{
    const auto toUnits = [scale](const Point& p) {
        constexpr double Limit = std::numeric_limits<std::int32_t>::max();
        const Point2d rounded = toGrid(p.XY() * scale);
        // Written as a negation so that NaN is refused as well.
        if (!(std::abs(rounded.x) < Limit && std::abs(rounded.y) < Limit))
            throw kr::Exception("Coordinate out of range");
        return rounded;
    };

    std::vector<OutlineSegment> segments;
    for (const CPolyline& contour : contours) {
        for (int i = 1; i < contour.Size(); ++i) {
            const OutlineSegment segment{toUnits(contour[i - 1]), toUnits(contour[i])};
            // An edge that shrinks to one grid point leaves no gap, since its neighbours now meet
            // there.
            if (!segment.start.IsExactlyEqual(segment.end))
                segments.push_back(segment);
        }
    }
    return segments;
}

/// The ends of the segments, and the grid points nearest to their crossings.
std::vector<Point2d> nodesOf(const std::vector<OutlineSegment>& segments)
{
    std::vector<Point2d> nodes;
    std::vector<Bounds2d> boxes;
    for (const auto& [start, end] : segments) {
        nodes.insert(nodes.end(), {start, end});
        boxes.emplace_back(start, end);
    }

    const kr::BoxIndex index(boxes);
    for (int i = 0; i < std::ssize(segments); ++i) {
        const auto& [a, b] = segments[i];
        for (const int other : index.Overlapping(boxes[i])) {
            const auto& [c, d] = segments[other];
            const double sideOfA = (d - c).Cross(a - c);
            const double sideOfB = (d - c).Cross(b - c);
            // `other < i` takes each pair once. The strict signs leave out segments that merely
            // touch or lie in one line, whose ends are nodes already. The crossing divides a-b in
            // the ratio of the two sides: 3 and -1 put it three quarters of the way to b.
            if (other < i && sideOfA * sideOfB < 0.0 && (b - a).Cross(c - a) * (b - a).Cross(d - a) < 0.0)
                nodes.push_back(toGrid(a + (b - a) * (sideOfA / (sideOfA - sideOfB))));
        }
    }
    return nodes;
}

/// Snap rounding: leading every segment through each node whose cell it passes makes no new crossings.
std::vector<OutlineSegment> splitAtNodes(const std::vector<OutlineSegment>& segments)
{
    const std::vector<Point2d> nodes = nodesOf(segments);
    std::vector<Bounds2d> boxes;
    for (const Point2d& node : nodes)
        boxes.emplace_back(node, node);
    const kr::BoxIndex index(boxes);

    std::vector<OutlineSegment> pieces;
    for (const OutlineSegment& segment : segments) {
        std::vector<Point2d> stops;
        // Ends and nodes are whole numbers, so a node outside this box is at least one unit off
        // and its cell is out of reach. The segment's own ends pass the test, so the pieces cover
        // its full length.
        for (const int node : index.Overlapping({segment.start, segment.end})) {
            if (passesCell(segment, nodes[node]))
                stops.push_back(nodes[node]);
        }
        std::ranges::sort(stops, {}, [&](const Point2d& stop) { return stop.DistanceSquared(segment.start); });
        for (std::size_t i = 1; i < stops.size(); ++i) {
            // Several segments can contribute the same node, which would otherwise make pieces
            // without length.
            if (!stops[i - 1].IsExactlyEqual(stops[i]))
                pieces.push_back({stops[i - 1], stops[i]});
        }
    }
    return pieces;
}

/// Two segments that lie on each other bound nothing.
std::vector<OutlineSegment> withoutPairs(const std::vector<OutlineSegment>& segments)
{
    using Place = std::pair<double, double>;
    const auto keyOf = [](const OutlineSegment& s) -> std::pair<Place, Place> {
        // The smaller end comes first, so direction does not matter. The braces make `minmax`
        // return copies; its two-argument form would return references to temporaries.
        return std::minmax({Place(s.start.x, s.start.y), Place(s.end.x, s.end.y)});
    };
    std::map<std::pair<Place, Place>, bool> unpaired;
    for (const OutlineSegment& segment : segments)
        unpaired[keyOf(segment)] ^= true;

    std::vector<OutlineSegment> kept;
    for (const OutlineSegment& segment : segments) {
        // An odd number of copies leaves the flag set, and clearing it here keeps just the first:
        // of three equal pieces one stays, of two none.
        if (std::exchange(unpaired[keyOf(segment)], false))
            kept.push_back(segment);
    }
    return kept;
}

} // namespace

std::vector<OutlineSegment> ToOutlineSegments(const std::vector<CPolyline>& contours, double scale)
{
    return withoutPairs(splitAtNodes(roundedEdges(contours, scale)));
}

} // namespace cam
