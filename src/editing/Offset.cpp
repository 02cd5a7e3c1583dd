/*
 * Offsets the outlines of elements and turns the results into path geometry. Elements are
 * flattened into open and closed outlines, which go through different checks: open ones together,
 * closed ones either as one region or one by one. The resulting polylines are simplified, refitted
 * to curves if asked for, and returned without those that vanished.
 */
#include "editing/Offset.h"

#include "cam2d/CutterCheck.h"
#include "cam2d/CutterOffsetCheck.h"
#include "editing/CurveRefit.h"
#include "editing/Outlines.h"
#include "elements/PathGeometry.h"
#include "foundation/ThreadPool.h"
#include "foundation/progress.h"

namespace {

using Polylines = std::vector<CPolyline2d>;

constexpr double OffsetTolerance = 0.005;
constexpr double SimplifyTolerance = 0.001;

Polylines offsetOpen(const Polylines& outlines, const OffsetOptions& options)
{
    CutterOffsetCheck check(OffsetTolerance);
    check.SetSharpCorners(options.squareCorners);
    for (const CPolyline2d& outline : outlines)
        check.AddVector(outline);
    // The outlines and the corner style must be set before this call, which works out the paths.
    check.Calculate(options.distance);
    return Polylines(check.GetPaths().begin(), check.GetPaths().end());
}

Polylines offsetPolylines(const ElementList& elements, const OffsetOptions& options)
{
    const FlatOutlines outlines = flatOutlines(elements);
    Polylines offsets = offsetOpen(outlines.open, options);
    // The choice matters where closed outlines lie near or inside one another: offsetRegion() sees
    // them together, offsetEach() treats each as if it were alone.
    for (CPolyline2d& offset : (options.processSeparately ? offsetEach : offsetRegion)(outlines.closed, options))
        offsets.push_back(std::move(offset));
    return offsets;
}

/// Null for an offset that has shrunk to a point.
ElementGeometryPtr toGeometry(CPolyline2d polyline, OffsetOutput output)
{
    polyline.Simplify(SimplifyTolerance);
    // Tested after simplifying, which may itself reduce a tiny outline to a single point.
    if (polyline.Size() < 2)
        return nullptr;
    const ElementGeometryPtr straight = PathGeometry::fromPolyline(polyline);
    return output == OffsetOutput::Bezier ? refitPathGeometry(straight, OffsetTolerance) : straight;
}

/// In parallel, because refitting is most of a preview's work.
std::vector<ElementGeometryPtr> toGeometries(const Polylines& polylines, OffsetOutput output)
{
    // Sized in advance, so that each task writes only to its own slots. This needs no lock and
    // keeps the order of the polylines.
    std::vector<ElementGeometryPtr> geometries(polylines.size());
    kr::run_parallel(static_cast<int>(polylines.size()), [&](int first, int end) {
        for (int i = first; i < end; ++i)
            geometries[i] = toGeometry(polylines[i], output);
    });
    // Has to wait until all tasks are done, because erasing shifts the slots.
    std::erase(geometries, nullptr);
    return geometries;
}

} // namespace

std::vector<CPolyline2d> offsetRegion(const std::vector<CPolyline2d>& outlines, const OffsetOptions& options)
{
    CutterCheck check(OffsetTolerance);
    check.SetSharpCorners(options.squareCorners);
    for (const CPolyline2d& outline : outlines)
        check.AddVector(outline);
    check.Calculate(options.distance, kr::progress::Create());
    return Polylines(check.GetRegions().begin(), check.GetRegions().end());
}

std::vector<CPolyline2d> offsetEach(const std::vector<CPolyline2d>& outlines, const OffsetOptions& options)
{
    Polylines offsets;
    for (const CPolyline2d& outline : outlines) {
        // Every call makes a new check, so no outline affects the offset of the next. Results may
        // therefore overlap.
        for (CPolyline2d& offset : offsetRegion({outline}, options))
            offsets.push_back(std::move(offset));
    }
    return offsets;
}

std::vector<ElementGeometryPtr> offsetElements(const ElementList& elements, const OffsetOptions& options,
                                               OffsetOutput output)
{
    return toGeometries(offsetPolylines(elements, options), output);
}
