#include "relief/ModelShape.h"

#include "cad2d/path.h"
#include "elements/PathGeometry.h"
#include "foundation/Log.h"
#include "foundation/Stopwatch.h"
#include "relief/ReliefPayload.h"
#include "relief/TriangleRasterizer.h"
#include "richtrace/Trace.h"

#include <QTransform>

#include <fmt/format.h>

namespace {

constexpr int PayloadVersion = 1;
constexpr int SmallestTracedArea = 1;
constexpr RichTrace::SimplifyOptions OutlineSimplification{.tolerance = 1.0, .smoothing = 0.5, .passes = 1};
constexpr RichTrace::CurveOptions OutlineCurves{
    .curves = true, .cornerAngle = 110.0, .stepLength = 15.0, .fitTolerance = 1.0};

/// Paints the triangles into a map of their own first, so that overlapping ones merge as one surface.
template <typename CornerAt>
bool mergeSurface(const art::Component& shape, art::relief& target, double sampleSize, std::size_t cornerCount,
                  const CornerAt& cornerAt)
{
    using Mode = art::TriangleRasterizer::Mode;
    const kr::Stopwatch stopwatch;
    const auto inCells = [&](std::size_t index) {
        const Point placed = shape.transform().map(cornerAt(index));
        return Point(placed.XY() / sampleSize, placed.z + shape.baseHeight());
    };

    art::relief surface = target;
    surface.clear();
    art::TriangleRasterizer rasterizer(surface,
                                       shape.mergeType() == art::MergeType::Min ? Mode::KeepLower : Mode::KeepHigher);
    for (std::size_t i = 0; i + 2 < cornerCount; i += 3)
        rasterizer.addTriangle(inCells(i), inCells(i + 1), inCells(i + 2));
    art::mergeRelief(target, surface, shape.mergeType());

    kr::LogInfo(fmt::format("ModelShape::mergeTriangles - triangles in {:.3f} mS", stopwatch.Milliseconds()));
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
        const auto vertex = vertices.subspan(3 * std::size_t(indexes[i]), 3);
        return Point(vertex[0], vertex[1], vertex[2]);
    });
}

ModelShape::Outlines ModelShape::outlineVectors(double height, const art::ReliefGrid&) const
{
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
    const std::atomic<bool> cancelled = false;
    for (const RichTrace::Outline& traced : RichTrace::TraceAll(bitmap, SmallestTracedArea, cancelled)) {
        RichTrace::Polygon polygon = RichTrace::ToPoints(traced);
        if (polygon.size() < 3 || !RichTrace::SimplifyPolygon(polygon, OutlineSimplification))
            continue;
        const std::vector<RichTrace::Segment> segments = RichTrace::FitCurves(polygon, OutlineCurves);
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
