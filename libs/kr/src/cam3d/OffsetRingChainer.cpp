/*
 * Strings offset rings together into passes, from the deepest nodes of each tree up to its root. A
 * walk goes down to the first branch that still has a ring and adds one ring per node on the way
 * back, so that `chain` grows toward the root. A ring that cannot be linked sends the chain to
 * `out` and starts a new one. Rings leave their nodes as they are used, and the walks are repeated
 * until none adds a pass.
 */
#include "cam3d/OffsetRingChainer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/Booleans.h"
#include "geometry/Segments.h"

namespace cam {
namespace {

/// Takes rings out of the tree, one branch at a time, and strings them together.
class Chainer {
public:
    Chainer(double stepover, double tolerance, std::vector<CPolyline>& out)
        : stepover(stepover), tolerance(tolerance), out(out)
    {
    }

    void chainOutlines(RegionOffsetNode& node)
    {
        chainFirstChild(node, &Chainer::chainOutlines);
        // Leaves an empty outline behind, which marks the ring as used. With two children, the
        // first walk strings the first child and this ring; the second walk takes the other child
        // and flushes it here, where no ring is left.
        CPolyline ring = std::exchange(node.outline, {});
        if (!chain.IsEmpty()) {
            const bool linked = !ring.IsEmpty() && (startAtCorner(ring, node) || startOnEdge(ring));
            if (!linked)
                flush();
        }
        append(ring);
    }

    void chainIslands(RegionOffsetNode& node)
    {
        chainFirstChild(node, &Chainer::chainIslands);
        auto island = node.islands.begin();
        if (!chain.IsEmpty()) {
            island = std::ranges::find_if(node.islands, [&](CPolyline& ring) {
                return kr::Contains(kr::ToClipperPaths(previousIsland), kr::ToClipperPaths(ring)) &&
                       startAtCorner(ring, node);
            });
            if (island == node.islands.end()) {
                flush();
                island = node.islands.begin();
            }
        }
        if (island == node.islands.end())
            return;
        previousIsland = std::move(*island);
        node.islands.erase(island);
        append(previousIsland);
    }

    void flush()
    {
        if (!chain.IsEmpty())
            out.push_back(std::exchange(chain, {}));
    }

private:
    void chainFirstChild(RegionOffsetNode& node, void (Chainer::*chainNode)(RegionOffsetNode&))
    {
        for (auto child = node.children.begin(); child != node.children.end() && chain.IsEmpty(); ++child)
            (this->*chainNode)(*child);
    }

    void append(const CPolyline& ring)
    {
        if (!ring.IsEmpty())
            chain.Append(ring).Append(ring.First());
    }

    bool isStepover(double distance) const { return std::abs(distance - stepover) <= tolerance; }

    bool isStepoverFromLine(const Point& a, const Point& b) const
    {
        return isStepover(std::abs((b - a).XY().Cross((chain.Last() - a).XY())) / a.DistanceXY(b));
    }

    /// Restarts the ring at its nearest vertex, and tells whether the chain ends a stepover from both edges there.
    bool startAtCorner(CPolyline& ring, const RegionOffsetNode& node) const
    {
        // With a stepover of 2 and the chain ending at (0, 0), a square corner at (2, 2) passes:
        // both edges lie 2 away, though the link itself measures 2.83.
        ring.RotateStart(ring.ClosestVertexXY(chain.Last().XY()));
        if (!isStepoverFromLine(ring[0], ring[1]) || !isStepoverFromLine(ring[0], ring.Last()))
            return false;
        // The way into a sharp corner is long enough for an island to stand in it.
        const CPolyline2d link{chain.Last().XY(), ring[0].XY()};
        return std::ranges::all_of(node.islands, [&](const CPolyline& island) {
            // When chainIslands calls, the ring is itself one of these islands, and the link ends
            // on it.
            return &island == &ring || kr::ClipPolylineToRegions(kr::ToClipperPaths(island), link).empty();
        });
    }

    /// Restarts the ring inside an edge that passes the chain's end at a stepover, if it has one.
    bool startOnEdge(CPolyline& ring) const
    {
        const Point2d end = chain.Last().XY();
        for (int i = 0; i < ring.Size(); ++i) {
            Point2d foot;
            double along = 0.0;
            const double distance =
                PointSegmentDistance2d(ring[i].XY(), ring[(i + 1) % ring.Size()].XY(), end, &foot, &along);
            if (along > 0.0 && along < 1.0 && isStepover(distance)) {
                ring.InsertAfter(i, Point(foot));
                // The foot now stands at i + 1, a valid index even on the closing edge, because
                // the ring has grown by one.
                ring.RotateStart(i + 1);
                return true;
            }
        }
        return false;
    }

    double stepover;
    double tolerance;
    std::vector<CPolyline>& out;
    CPolyline chain;
    // The island appended last. It is compared only while `chain` is not empty, so one from an
    // earlier chain plays no part.
    CPolyline previousIsland;
};

} // namespace

void ChainOffsetRings(std::vector<RegionOffsetNode> regions, double stepover, double tolerance,
                      std::vector<CPolyline>& out)
{
    Chainer chainer(stepover, tolerance, out);
    // Outlines go first, while the nodes still hold all the islands that a link into a corner must
    // not cross.
    for (const auto chainRegion : {&Chainer::chainOutlines, &Chainer::chainIslands}) {
        std::size_t before = 0;
        do {
            before = out.size();
            for (RegionOffsetNode& region : regions) {
                (chainer.*chainRegion)(region);
                // Ends the chain at the root, so that it does not run on into the next region.
                chainer.flush();
            }
        } while (out.size() != before);
    }
}

} // namespace cam
