/*
 * Tells whether a point lies in an operation's area, moves that area, and merges two such areas
 * into outlines. Membership is decided from winding numbers, while merging goes through Clipper:
 * `Combine` unites each group of outlines, cuts the results with one another and sorts the
 * contours into boundaries and islands.
 */
#include "machining/MachineRegion.h"

#include "foundation/progress.h"
#include "geometry/Booleans.h"
#include "geometry/Pointf.h"

namespace MachineRegion {
namespace {

constexpr double ThinningTolerance = 1e-8;

/// The area that any of the outlines encloses.
ClipperLib::Paths unite(const std::vector<Polylines::Outline>& outlines, kr::progress& progress)
{
    ClipperLib::Paths area;
    for (const Polylines::Outline& outline : outlines) {
        CPolyline polyline(outline);
        polyline.Simplify(ThinningTolerance);
        area = kr::Union(area, kr::ToClipperPaths(polyline));
        // One step per outline, which `Combine` has counted in advance.
        progress.Step();
    }
    return area;
}

} // namespace

void Polylines::Clear()
{
    boundaries.clear();
    islands.clear();
}

bool Polylines::Contains(const Point& point) const
{
    // A boundary adds 1 and an island around the same point takes 1 away, so inside an island the
    // sum is 0.
    int winding = 0;
    for (const auto* outlines : {&boundaries, &islands}) {
        for (const Outline& outline : *outlines)
            winding += WindingNumberPointf(outline, Pointf(point));
    }
    return winding > 0;
}

void Polylines::Translate(const Point& by)
{
    for (auto* outlines : {&boundaries, &islands}) {
        for (Outline& outline : *outlines)
            TranslatePointf(outline, Pointf(by));
    }
}

void Polylines::Combine(const Polylines& other, std::vector<CPolyline>& outBoundaries,
                        std::vector<CPolyline>& outIslands, const std::shared_ptr<kr::progress>& progress) const
{
    progress->Begin(
        static_cast<int>(boundaries.size() + islands.size() + other.boundaries.size() + other.islands.size()));
    // Without boundaries of its own the set has no area, and nothing is appended, whatever `other`
    // holds.
    ClipperLib::Paths area = unite(boundaries, *progress);
    if (other.HasBoundaries())
        area = kr::Intersect(area, unite(other.boundaries, *progress));
    area = kr::Subtract(area, unite(islands, *progress));
    area = kr::Subtract(area, unite(other.islands, *progress));

    CPolyline contour;
    bool hole = false;
    for (int i = 0; kr::GetContour(area, i, contour, hole); ++i)
        (hole ? outIslands : outBoundaries).push_back(contour);
    progress->Done();
}

} // namespace MachineRegion
