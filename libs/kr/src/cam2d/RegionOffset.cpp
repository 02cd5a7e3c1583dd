/*
 * Cuts the plane into areas along closed contours, and shrinks such areas into tidy, closed rings.
 * DividePlane merges the contours, puts a far square frame around them and turns each node of the
 * resulting polygon tree into an area, with its direct children as holes. ShrinkArea can then take
 * an area's paths, and tells the rings that stem from the frame by their distance from the origin.
 * Clipper works in integer units, while distances and tolerances come in millimetres.
 */
#include "cam2d/RegionOffset.h"

#include "foundation/progress.h"
#include "geometry/Booleans.h"
#include "geometry/Offsets.h"
#include "geometry/Regions.h"

#include <cmath>
#include <cstdlib>

namespace cam {

namespace {

/// In units. Designs lie within the working range, and the frame well outside it.
constexpr ClipperLib::cInt WorkingRange = 10'000'000;
constexpr ClipperLib::cInt Frame = 2 * WorkingRange;

// Simplifying may take a third of the tolerance from an area's input and another third from its
// rings, so with this sixth for arcs the shares add up to five sixths.
constexpr double ArcShareOfTolerance = 1.0 / 6.0;
constexpr double LongMitreLimit = 4.0;

BoundedArea areaOf(const ClipperLib::PolyNode& node, double tolerance)
{
    // The frame is the tree's outermost polygon, so a contour directly inside it counts as a hole
    // and its area as enclosed, with a nesting of 1. The frame's own area gets 0.
    BoundedArea area{{}, node.IsHole()};
    for (const ClipperLib::PolyNode* outer = node.Parent; outer->Parent; outer = outer->Parent)
        ++area.nesting;
    const auto add = [&](const ClipperLib::Path& contour, bool hole) {
        area.paths.push_back(kr::ThinPath(contour, SimplifyTolerance(tolerance) * kr::UnitsPerMm));
        kr::OrientPath(area.paths.back(), hole);
    };
    add(node.Contour, false);
    for (const ClipperLib::PolyNode* child : node.Childs)
        add(child->Contour, true);
    return area;
}

OffsetRing tidyRing(const ClipperLib::Path& path, double tolerance)
{
    // The hole flag comes from Clipper's orientation, before the reversal below turns the ring
    // round.
    OffsetRing ring{kr::FromClipperPath(path, false), !ClipperLib::Orientation(path)};
    ring.points.RotateStart(ring.points.ClosestVertex(ring.points.GetBounds().min));
    ring.points.Close();
    ring.points.Simplify(SimplifyTolerance(tolerance));
    ring.points.Reverse();
    return ring;
}

} // namespace

std::vector<BoundedArea> DividePlane(const std::vector<CPolyline2d>& contours, double tolerance, kr::progress& progress)
{
    progress.Split(3);
    std::vector<CPolyline> merged(contours.begin(), contours.end());
    MergeOverlapping(merged, progress.Child(0));

    const auto loading = progress.Child(1);
    loading->Begin(static_cast<int>(merged.size()));
    ClipperLib::Paths paths{{{-Frame, -Frame}, {Frame, -Frame}, {Frame, Frame}, {-Frame, Frame}}};
    for (const CPolyline& contour : merged) {
        // They lie on the grid already, and truncating again could move them by a unit.
        paths.push_back(kr::ToClipperPath(contour, kr::Rounding::Nearest));
        loading->Step();
    }
    loading->Done();

    ClipperLib::PolyTree tree;
    kr::BuildPolyTree(paths, tree);
    progress.Child(2)->Done();

    std::vector<BoundedArea> areas;
    for (const ClipperLib::PolyNode* node = tree.GetFirst(); node; node = node->GetNext())
        areas.push_back(areaOf(*node, tolerance));
    return areas;
}

std::vector<OffsetRing> ShrinkArea(const ClipperLib::Paths& area, double distance, double tolerance,
                                   CornerStyle corners, double minArea)
{
    kr::OffsetStyle style;
    style.arcTolerance = std::max(style.arcTolerance, tolerance * ArcShareOfTolerance * kr::UnitsPerMm);
    if (corners != CornerStyle::Round)
        style.join = ClipperLib::jtMiter;
    if (corners == CornerStyle::LongMitred)
        style.miterLimit = LongMitreLimit;

    std::vector<OffsetRing> rings;
    for (const ClipperLib::Path& path : kr::OffsetByUnits(area, -distance * kr::UnitsPerMm, style)) {
        // The frame lies at 20,000,000 units, so its rings are recognised as long as the offset
        // moves them inwards by no more than 10,000,000.
        if (path.empty() || std::abs(path.front().X) >= WorkingRange)
            continue;
        if (std::abs(ClipperLib::Area(path)) / kr::SquareUnitsPerSquareMm < minArea)
            continue;
        OffsetRing ring = tidyRing(path, tolerance);
        if (ring.points.Size() > 1)
            rings.push_back(std::move(ring));
    }
    return rings;
}

} // namespace cam
