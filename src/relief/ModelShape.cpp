/*
 * Turns triangles into heights on a target map, and heights back into outlines. Both
 * mergeTriangles overloads hand mergeSurface a function that fetches a corner by number; it places
 * the corners, rasterizes them into a temporary map and merges that into the target. In the other
 * direction, traceOutline thresholds a map into a bitmap, traces it and fits curves. writeHeader
 * and readHeader handle the same fields in the same order and have to be changed together.
 */
#include "relief/ModelShape.h"

#include "cad2d/path.h"
#include "elements/PathGeometry.h"
#include "foundation/Log.h"
#include "foundation/Stopwatch.h"
#include "geometry/Bounds2d.h"
#include "relief/CellRange.h"
#include "relief/ReliefMerge.h"
#include "relief/ReliefPayload.h"
#include "relief/TriangleRasterizer.h"
#include "richtrace/Trace.h"

#include <QRect>
#include <QTransform>

#include <fmt/format.h>

#include <cmath>
#include <new>
#include <vector>

namespace {

constexpr int PayloadVersion = 1;
constexpr int SmallestTracedArea = 1;
constexpr RichTrace::SimplifyOptions OutlineSimplification{.tolerance = 1.0, .smoothing = 0.5, .passes = 1};
constexpr RichTrace::CurveOptions OutlineCurves{
    .curves = true, .cornerAngle = 110.0, .stepLength = 15.0, .fitTolerance = 1.0};

/// The cells of a grid of `width` by `height` that the corners can paint, with a cell to spare for rounding; the whole
/// grid when a corner is no number.
QRect paintedCells(const std::vector<Point>& corners, int width, int height)
{
    Bounds2d box;
    for (const Point& corner : corners) {
        // One such corner would spoil the box, so the search for bounds is given up.
        if (!corner.XY().IsFinite())
            return {0, 0, width, height};
        box.Include(corner.XY());
    }
    if (!box.IsValid())
        return {};
    // Corners from 10.3 to 12.6 on a wide grid give left 9 and right 15. The right and top ends
    // are exclusive, so columns 9 to 14 are covered.
    const int left = art::clampedIndex(std::floor(box.min.x) - 1.0, width);
    const int bottom = art::clampedIndex(std::floor(box.min.y) - 1.0, height);
    const int right = art::clampedIndex(std::ceil(box.max.x) + 2.0, width);
    const int top = art::clampedIndex(std::ceil(box.max.y) + 2.0, height);
    return {left, bottom, right - left, top - bottom};
}

/// Paints the triangles into a map of their own first, so that overlapping ones merge as one surface. That map covers
/// only the cells that the triangles can reach, since a small shape on a large grid would otherwise cost a pass over
/// all of it.
template <typename CornerAt>
bool mergeSurface(const art::Component& shape, art::relief& target, double sampleSize, std::size_t cornerCount,
                  const CornerAt& cornerAt)
{
    using Mode = art::TriangleRasterizer::Mode;
    const kr::Stopwatch stopwatch;
    std::vector<Point> corners;
    // Dividing first drops an incomplete last triangle: 8 corners count as 6.
    corners.reserve(cornerCount / 3 * 3);
    for (std::size_t i = 0; i < cornerCount / 3 * 3; ++i) {
        const Point placed = shape.transform().map(cornerAt(i));
        // From here x and y are in cells of the target, while z keeps its unit and already
        // includes the base height.
        corners.emplace_back(placed.XY() / sampleSize, placed.z + shape.baseHeight());
    }

    const QRect cells = paintedCells(corners, target.width(), target.height());
    if (!cells.isEmpty()) {
        // Starts out empty, so that cells no triangle paints are skipped by the merge and leave
        // the target as it was.
        art::relief surface(cells.width(), cells.height(), art::relief::Empty);
        if (!surface.hasSamples())
            throw std::bad_alloc();
        // Where triangles overlap, the surface keeps the height that the later merge would favour:
        // the lower for Min, the higher otherwise. The corners stay in target cells, hence the
        // offset of the smaller map.
        art::TriangleRasterizer rasterizer(
            surface, shape.mergeType() == art::MergeType::Min ? Mode::KeepLower : Mode::KeepHigher, cells.x(),
            cells.y(), target.width(), target.height());
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
            rasterizer.addTriangle(corners[i], corners[i + 1], corners[i + 2]);
        art::mergeReliefAt(target, surface, shape.mergeType(), cells.x(), cells.y());
    }

    kr::LogInfo(fmt::format("ModelShape::mergeTriangles - triangles in {:.3f} mS", stopwatch.Milliseconds()));
    // Also reached when there was no cell to paint, so true does not mean that the target changed.
    return true;
}

} // namespace

bool ModelShape::mergeTriangles(art::relief& target, double sampleSize, std::span<const Point> corners) const
{
    return mergeSurface(*this, target, sampleSize, corners.size(), [&](std::size_t i) { return corners[i]; });
}

bool ModelShape::mergeTriangles(art::relief& target, double sampleSize, std::span<const int> indexes,
                                std::span<const float> vertices) const
{
    return mergeSurface(*this, target, sampleSize, indexes.size(), [&](std::size_t i) {
        // Index 2 reads floats 6 to 8. Each index must be non-negative and have its three floats
        // within `vertices`, as subspan requires.
        const auto vertex = vertices.subspan(3 * std::size_t(indexes[i]), 3);
        return Point(vertex[0], vertex[1], vertex[2]);
    });
}

ModelShape::Outlines ModelShape::outlineVectors(double height, const art::ReliefGrid&) const
{
    // Dereferences the own map, so it must exist by now.
    return traceOutline(*ownRelief(), transform().toQTransform(), height);
}

ModelShape::Outlines ModelShape::traceOutline(const art::relief& map, const QTransform& transform, double height)
{
    RichTrace::Image bitmap;
    if (!bitmap.Create(map.width(), map.height()))
        return {};
    for (int y = 0; y < map.height(); ++y) {
        for (int x = 0; x < map.width(); ++x)
            bitmap.Set(x, y, height <= map.row(y)[x]);
    }

    Outlines outlines;
    // Stays false, so the trace is not cancelled from here.
    const std::atomic<bool> cancelled = false;
    for (const RichTrace::Outline& traced : RichTrace::TraceAll(bitmap, SmallestTracedArea, cancelled)) {
        RichTrace::Polygon polygon = RichTrace::ToPoints(traced);
        // Outlines with under three points, or that fail to simplify, are left out without failing
        // the whole trace.
        if (polygon.size() < 3 || !RichTrace::SimplifyPolygon(polygon, OutlineSimplification))
            continue;
        const std::vector<RichTrace::Segment> segments = RichTrace::FitCurves(polygon, OutlineCurves);
        // The transform comes after the fit, so the tolerances above apply to sample coordinates,
        // however the component is scaled.
        if (!segments.empty())
            outlines.push_back(PathGeometry::create(RichTrace::ToPath(segments))->transformed(transform));
    }
    return outlines;
}

bool ModelShape::writeHeader(kr::binary_file_writer& writer) const
{
    return writer.WriteInt(PayloadVersion) && writeCommon(writer);
}

bool ModelShape::readHeader(kr::binary_file_reader& reader)
{
    int version = 0;
    return reader.ReadInt(version) && readCommon(reader);
}
