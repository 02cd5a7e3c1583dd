/*
 * Builds a tree of ever smaller regions inside the boundaries and has its rings chained into
 * passes. The islands are cut out of each boundary first; every region left is then shrunk by
 * subtracting a band along its rings, and the remains become its children, which are shrunk in
 * turn. The bands lie on the left of the rings, so outlines must stay counter-clockwise and
 * islands clockwise until the tree is complete. Passes are written at the very end, so a refusal
 * or a cancellation leaves the output untouched.
 */
#include "cam3d/RegionOffsetTree.h"

#include <algorithm>
#include <cmath>

#include "cam2d/PocketTree.h"
#include "cam2d/Stepover.h"
#include "cam3d/OffsetRingChainer.h"
#include "foundation/progress.h"
#include "geometry/Booleans.h"

namespace cam {
namespace {

using ClipperLib::Paths;

constexpr int DeepestRing = 2000;
constexpr double SimplifyShare = 0.1;
/// Removes repeated points and those exactly in line.
constexpr double CleanUpTolerance = 1e-8;
constexpr kr::Rounding GridRounding = kr::Rounding::Nearest;

// A heading along +x gives a normal along +y. On a counter-clockwise outline and a clockwise
// island alike, this side faces the area still to be cleared.
Point2d leftNormal(const Point& from, const Point& to, double length)
{
    Point2d heading = (to - from).XY();
    heading.Normalize();
    return Point2d(-heading.y, heading.x) * length;
}

/// Adds shapes that together cover all within `width` on the left of a ring.
void addBand(Paths& band, const CPolyline& ring, double width, double chordTolerance)
{
    // The angle between arc points that keeps chords within the tolerance: 0.05 at a width of 1
    // gives acos(0.95), about 0.318 rad. One Clipper unit is the least tolerance used, so the step
    // does not become zero for a tolerance of zero, and the clamp keeps `acos` defined when the
    // tolerance exceeds twice the width.
    const double arcStep =
        std::acos(std::clamp(1.0 - std::max(chordTolerance, 1.0 / kr::UnitsPerMm) / width, -1.0, 1.0));
    const int count = ring.Size();
    for (int i = 0; i < count; ++i) {
        const Point2d vertex = ring[i].XY();
        const Point2d next = ring[(i + 1) % count].XY();
        const Point2d in = leftNormal(ring[(i + count - 1) % count], ring[i], width);
        const Point2d onward = leftNormal(ring[i], ring[(i + 1) % count], width);
        CPolyline2d shape{vertex, next, next + onward, vertex + onward};

        // A turn to the right opens a wedge between this edge's strip and the one before.
        const double turn = std::atan2(onward.Cross(in), onward.Dot(in));
        if (turn > 0.0) {
            // A right turn of 90 degrees at 0.318 rad a step takes 5 chords, so 4 points are added
            // between the two normals. The strip's own corner is the start of the arc, hence the
            // loop from 1. At a left turn the strips overlap and need no filling.
            const int chords = static_cast<int>(std::ceil(turn / arcStep));
            for (int chord = 1; chord < chords; ++chord)
                shape.AddPoint(vertex + Point(onward).RotatedZ(turn * chord / chords).XY());
            shape.AddPoint(vertex + in);
        }
        band.push_back(kr::ToClipperPath(shape, GridRounding));
    }
}

/// Shrinks regions again and again, until nothing is left of them.
class RingBuilder {
public:
    RingBuilder(double stepover, double tolerance) : stepover(stepover), tolerance(tolerance) {}

    /// One node for each connected part of an area.
    std::vector<RegionOffsetNode> regionsOf(const Paths& area, double simplification) const
    {
        pocket_sort::PocketList pockets;
        pocket_sort::AppendPockets(area, 0.0, pockets);
        std::vector<RegionOffsetNode> regions;
        for (const auto& pocket : pockets) {
            // Pocket contours arrive closed, while the nodes leave out the repeated point. A
            // region whose outline is unusable is dropped together with its islands.
            RegionOffsetNode region{openRing(pocket->contour, simplification), {}, {}};
            if (!isUsable(region.outline))
                continue;
            for (const CPolyline& outline : pocket->islands) {
                CPolyline island = openRing(outline, simplification);
                if (island.MakeCW())
                    region.islands.push_back(std::move(island));
            }
            regions.push_back(std::move(region));
        }
        return regions;
    }

    /// False when cancelled.
    bool addRings(RegionOffsetNode& node, double distance, int depth, kr::progress& progress) const
    {
        if (depth > DeepestRing)
            return true;
        // `distance` applies to this step alone; the regions below are shrunk by the stepover. A
        // branch ends when nothing remains and the list of children is empty.
        node.children = regionsOf(shrunk(node, distance), SimplifyShare * tolerance);
        if (!progress.Step())
            return false;
        for (RegionOffsetNode& child : node.children) {
            if (!addRings(child, stepover, ++depth, progress))
                return false;
        }
        return true;
    }

private:
    static CPolyline openRing(CPolyline closed, double simplification)
    {
        closed.Simplify(simplification);
        closed.RemoveLast();
        return closed;
    }

    bool isUsable(const CPolyline& ring) const
    {
        if (ring.Size() != 3)
            return ring.Size() > 3;
        // With a tolerance of 0.05, a triangle whose shortest side is 0.04 is dropped.
        return std::min({ring[0].DistanceXY(ring[1]), ring[1].DistanceXY(ring[2]), ring[2].DistanceXY(ring[0])}) >=
               tolerance;
    }

    // Takes away everything within `distance` of a ring, on its inner side for the outline and its
    // outer side for islands. The strips of a band overlap each other, so they are filled by the
    // non-zero rule; under even-odd, doubly covered places would count as uncovered.
    Paths shrunk(const RegionOffsetNode& node, double distance) const
    {
        Paths area{kr::ToClipperPath(node.outline, GridRounding)};
        Paths bands;
        addBand(bands, node.outline, distance, tolerance);
        for (const CPolyline& island : node.islands) {
            kr::ToClipperPath(area, island, true, GridRounding);
            addBand(bands, island, distance, tolerance);
        }
        Paths remaining = kr::Subtract(area, bands, kr::NonZero);
        std::erase_if(remaining, isSliver);
        return remaining;
    }

    /// Rounding leaves hairlines between the strips of a band, which must not grow into rings or islands.
    static bool isSliver(const ClipperLib::Path& path)
    {
        // Compares the area with the length times one Clipper unit. A hairline of length L and
        // width w has an area near L * w and an outline near 2 * L, so it goes when it is up to
        // about two units wide. Holes have a negative area, hence `abs`.
        return std::abs(ClipperLib::Area(path)) <= kr::FromClipperPath(path).Length() * kr::UnitsPerMm;
    }

    double stepover;
    double tolerance;
};

/// An island that would leave nothing of the boundary is ignored.
Paths withoutIslands(const CPolyline& boundary, const std::vector<CPolyline>& islands)
{
    Paths area{kr::ToClipperPath(boundary, GridRounding)};
    for (const CPolyline& island : islands) {
        // Islands are taken in order, each from what the earlier ones left. If two islands cover
        // one half of the boundary each, the first is cut out and the second is ignored.
        Paths rest = kr::Subtract(area, {kr::ToClipperPath(island, GridRounding)});
        if (!rest.empty())
            area = std::move(rest);
    }
    return area;
}

void reverseRings(RegionOffsetNode& node)
{
    node.outline.Reverse();
    std::ranges::for_each(node.islands, &CPolyline::Reverse);
    std::ranges::for_each(node.children, reverseRings);
}

} // namespace

bool RegionOffsetTree::Calculate(double firstOffset, double stepover, bool reverse, std::vector<CPolyline>& out,
                                 const std::shared_ptr<kr::progress>& progress) const
{
    if (!IsUsableStepover(firstOffset) || !IsUsableStepover(stepover))
        return false;

    const RingBuilder builder(stepover, tolerance);
    RegionOffsetNode root;
    for (const CPolyline& boundary : boundaries) {
        if (boundary.Size() < 3)
            return false;
        for (RegionOffsetNode& region : builder.regionsOf(withoutIslands(boundary, islands), CleanUpTolerance))
            root.children.push_back(std::move(region));
    }

    progress->Split(static_cast<int>(root.children.size()));
    for (int i = 0; i < std::ssize(root.children); ++i) {
        const Point size = root.children[i].outline.GetBounds().Size();
        // Each ring takes a stepover from both sides: 40 by 30 with a stepover of 1.5 gives 30 / 3
        // + 1 = 11 steps. This sizes the progress and does not limit the rings.
        const double likelyRings = std::min(size.x, size.y) / (2.0 * stepover) + 1.0;
        const auto rings = progress->Child(i);
        // The limit is applied before the cast, since a tiny stepover could give a number beyond
        // the range of `int`.
        rings->Begin(static_cast<int>(std::min<double>(likelyRings, DeepestRing)));
        if (!builder.addRings(root.children[i], firstOffset, 0, *rings))
            return false;
    }

    // Must wait until the tree is complete, because shrinking relies on the direction of the
    // rings.
    if (reverse)
        reverseRings(root);
    ChainOffsetRings(std::move(root.children), stepover, tolerance, out);
    progress->Finish();
    return true;
}

} // namespace cam
