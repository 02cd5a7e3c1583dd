#include "region_builder/Face.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace select_areas {

namespace {

/// One side of a segment, with its face on the left. Half-edges 2k and 2k + 1 are twins.
struct HalfEdge {
    Segment edge;
    std::size_t next = 0; ///< the half-edge that goes on round the same face
    bool visited = false;
};

std::size_t twinOf(std::size_t halfEdge)
{
    return halfEdge ^ 1U;
}

std::vector<HalfEdge> linkHalfEdges(const Segments& segments)
{
    std::vector<HalfEdge> halfEdges;
    halfEdges.reserve(2 * segments.size());
    std::unordered_map<ScaledPoint, std::vector<std::pair<double, std::size_t>>, ScaledPoint::Hash> anglesLeaving;
    for (const Segment& segment : segments) {
        for (const Segment& side : {segment, segment.reversed()}) {
            const Point2d direction = side.b - side.a;
            anglesLeaving[side.a].emplace_back(std::atan2(direction.y, direction.x), halfEdges.size());
            halfEdges.push_back({side});
        }
    }

    // A walk that arrives at a vertex leaves by the next edge clockwise.
    for (auto& [vertex, fan] : anglesLeaving) {
        std::ranges::sort(fan);
        for (std::size_t i = 0; i < fan.size(); ++i)
            halfEdges[twinOf(fan[i].second)].next = fan[(i + fan.size() - 1) % fan.size()].second;
    }
    return halfEdges;
}

/// Every half-edge is the successor of exactly one, so a walk always comes back to its start.
Face walkFace(std::vector<HalfEdge>& halfEdges, std::size_t start)
{
    Face face;
    face.bounds = halfEdges[start].edge.bounds();
    for (HalfEdge* current = &halfEdges[start]; !current->visited; current = &halfEdges[current->next]) {
        current->visited = true;
        face.outline.push_back(current->edge.a);
        face.edgeSources.push_back(current->edge.source);
        face.edgeIsExtension.push_back(current->edge.isExtension);
        face.bounds.include(current->edge.bounds());
    }
    face.area = signedArea(face.outline);
    return face;
}

double sliverArea(const BuildOptions& options)
{
    const double side = 2.0 * static_cast<double>(options.tolerance);
    return options.areaThreshold >= 0 ? static_cast<double>(options.areaThreshold) : side * side;
}

/// Where a ring crosses the level line half a unit above `origin`, as ascending distances to its right.
/// That line passes through no vertex.
std::vector<double> crossingsAbove(const Ring& ring, const ScaledPoint& origin)
{
    std::vector<double> crossings;
    ScaledPoint previous = ring.back();
    for (const ScaledPoint& point : ring) {
        if ((previous.y > origin.y) != (point.y > origin.y)) {
            const Point2d from = previous - origin;
            const Point2d edge = point - previous;
            crossings.push_back(from.x + (0.5 - from.y) * edge.x / edge.y);
        }
        previous = point;
    }
    std::ranges::sort(crossings);
    return crossings;
}

/// The middle of the widest stretch that lies inside the ring.
double middleOfWidestSpan(const std::vector<double>& crossings)
{
    double widest = -1.0;
    double middle = 0.0;
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        if (crossings[i + 1] - crossings[i] > widest) {
            widest = crossings[i + 1] - crossings[i];
            middle = crossings[i] + widest / 2.0;
        }
    }
    return middle;
}

} // namespace

Segments Face::edges() const
{
    Segments result;
    result.reserve(outline.size());
    for (std::size_t k = 0; k < outline.size(); ++k)
        result.push_back({outline[k], outline[(k + 1) % outline.size()], edgeSources[k], edgeIsExtension[k]});
    return result;
}

std::vector<Face> findFaces(const Segments& segments, const BuildOptions& options, Messages& messages)
{
    std::vector<HalfEdge> halfEdges = linkHalfEdges(segments);
    std::vector<Face> faces;
    std::size_t slivers = 0;
    for (std::size_t start = 0; start < halfEdges.size(); ++start) {
        if (halfEdges[start].visited)
            continue;
        Face face = walkFace(halfEdges, start);
        if (face.area <= 0.0)
            continue; // the outside of a connected group of faces
        if (face.area <= sliverArea(options)) {
            ++slivers;
            continue;
        }
        face.id = faces.size();
        faces.push_back(std::move(face));
    }
    if (slivers > 0)
        messages.push_back(fmt::format("Discarded {} sliver region(s) below the configured area threshold.", slivers));
    return faces;
}

bool faceContains(const Face& outer, const Face& inner, std::int64_t tolerance)
{
    if (inner.area >= outer.area || inner.outline.empty() || !outer.bounds.contains(inner.bounds.min, tolerance) ||
        !outer.bounds.contains(inner.bounds.max, tolerance))
        return false;

    // Faces are nested or apart, so one interior point decides. A vertex does not: neighbours share them.
    const ScaledPoint origin{inner.bounds.min.x, inner.bounds.min.y + (inner.bounds.max.y - inner.bounds.min.y) / 2};
    const double interior = middleOfWidestSpan(crossingsAbove(inner.outline, origin));
    const auto isBeyond = [&](double crossing) { return crossing > interior; };
    return std::ranges::count_if(crossingsAbove(outer.outline, origin), isBeyond) % 2 == 1;
}

Ring ringOf(const Segments& loop)
{
    Ring ring;
    ring.reserve(loop.size());
    for (const Segment& edge : loop)
        ring.push_back(edge.a);
    return ring;
}

} // namespace select_areas
