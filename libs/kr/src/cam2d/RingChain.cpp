/*
 * Joins closed rings into chains that are cut without lifting, where a chain's end is near enough
 * to the next ring and no wall lies between. RingLinker turns the border of the permitted area
 * into indexed wall segments once, and tests each link against those near it. A linked ring is
 * restarted at its entry point, so its start must still be free: only a target of a single ring
 * can take a chain.
 */
#include "cam2d/RingChain.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/Offsets.h"

namespace cam {
namespace {

constexpr double VertexSnap = 0.001;
/// Links start and end on the border of the area, give or take the cleaning of its rings (in units).
constexpr double WallSlack = 4.0;

void restartAt(CPolyline2d& ring, int index)
{
    ring.RemoveLast();
    ring.RotateStart(index % ring.Size());
    ring.AddPoint(Point2d(ring.First()));
}

// Zero counts as opposite, so a link that merely touches a wall is refused. Links that begin on
// the border therefore need the walls moved outwards.
bool onOppositeSides(const Point2d& from, const Point2d& to, const Point2d& a, const Point2d& b)
{
    return (to - from).Cross(a - from) * (to - from).Cross(b - from) <= 0.0;
}

} // namespace

RingLinker::RingLinker(const ClipperLib::Paths& toolCentreArea, double linkDistance) : linkDistance(linkDistance)
{
    std::vector<Bounds2d> boxes;
    const ClipperLib::Paths loose = kr::OffsetByUnits(toolCentreArea, WallSlack, {.join = ClipperLib::jtMiter});
    for (const CPolyline2d& wall : kr::FromClipperPaths(loose)) {
        for (int i = 1; i < wall.Size(); ++i) {
            walls.emplace_back(wall[i - 1], wall[i]);
            boxes.emplace_back(wall[i - 1], wall[i]);
        }
    }
    // An index found here is also the index into walls, as both lists were filled in step.
    wallIndex = kr::BoxIndex(boxes);
}

bool RingLinker::LinkChainInto(RingChain& target, RingChain& chain) const
{
    if (target.size() != 1 || chain.empty())
        return false;
    CPolyline2d& ring = target.front();
    const Point2d end = chain.back().Last();
    Point2d nearest;
    double distance = 0.0;
    const double fraction = ring.Project(end, nearest, distance);
    if (!(distance < linkDistance) || crossesWall(end, nearest))
        return false;
    const int entry = ring.InsertAtFraction(std::min(fraction, 1.0), VertexSnap);
    if (entry < 0)
        return false;

    restartAt(ring, entry);
    // The target's ring goes to the end of the chain, and the whole then replaces the target, so
    // the reference to the ring must not be used after this.
    chain.push_back(std::move(ring));
    target = std::exchange(chain, {});
    return true;
}

bool RingLinker::LinkFirstInto(RingChain& target, const std::vector<RingChain*>& chains) const
{
    if (target.size() != 1)
        return false;
    const Bounds2d reach = target.front().GetBounds().Expanded(linkDistance);
    return std::ranges::any_of(chains, [&](RingChain* chain) {
        return !chain->empty() && reach.Contains(chain->back().Last().x, chain->back().Last().y) &&
               LinkChainInto(target, *chain);
    });
}

bool RingLinker::crossesWall(const Point2d& from, const Point2d& to) const
{
    if (from == to)
        return false;
    return std::ranges::any_of(wallIndex.Overlapping(Bounds2d(from, to)), [&](int index) {
        const auto& [a, b] = walls[index];
        return onOppositeSides(from, to, a, b) && onOppositeSides(a, b, from, to);
    });
}

void StartAtStraightestVertex(CPolyline2d& ring)
{
    if (ring.Size() < 3)
        return;
    const int count = ring.Size() - 1;
    int straightest = 1;
    double leastSine = std::numeric_limits<double>::infinity();
    for (int i = 1; i <= count; ++i) {
        const Point2d back = ring[i - 1] - ring[i];
        const Point2d ahead = ring[(i + 1) % count] - ring[i];
        // On a square with an extra point halfway along one side, the corners give 1 and that
        // point 0. A repeated point gives 0/0, and NaN fails the comparison below.
        const double sine = std::abs(back.Cross(ahead)) / (back.Length() * ahead.Length());
        if (sine < leastSine) {
            leastSine = sine;
            straightest = i;
        }
    }
    restartAt(ring, straightest);
}

CPolyline2d JoinRings(const RingChain& chain, bool reverse)
{
    CPolyline2d path;
    // Each ring is copied, so the reversal leaves the chain as it was.
    for (CPolyline2d ring : chain) {
        if (reverse)
            ring.Reverse();
        path.Append(ring);
    }
    return path;
}

} // namespace cam
