#include "cam2d/MedialTracer.h"

#include "cam2d/Proximity.h"
#include "geometry/Angles.h"

#include <boost/polygon/voronoi.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace cam {

namespace {

using Diagram = boost::polygon::voronoi_diagram<double>;
using Cell = Diagram::cell_type;
using Edge = Diagram::edge_type;
using Vertex = Diagram::vertex_type;

/// Marks are kept in the colours of the diagram, which start at 0.
enum VertexMark : std::size_t { Undecided, Corner, Outside, Inside };
enum EdgeMark : std::size_t { NotMedial, Medial, Pruned };

/// A vertex this close to the joint of the segments around it belongs to the outline.
constexpr double CornerReach = 10.0;
/// Where the Voronoi vertex at a joint may end up after its coordinates are truncated.
constexpr double JointSlack = 2.0;
constexpr double ParabolaTolerance = 10.0;
constexpr double NeckRadiusTolerance = 1.0;

/// A joint that is this close to straight gets no cut towards it. One that folds back as sharply is the tip of a
/// narrow spike, which must be carved however narrow it is.
constexpr double FlatJointDegrees = 10.0;
/// Nor does one in which the inscribed circle leaves less than this.
constexpr double SmallestCornerGap = 50.0;
/// The cosine of the largest turn with which a corner line still runs on into the medial axis.
constexpr double CornerLineAlignment = 0.5;

Point2d exactly(const Vertex* vertex)
{
    return {vertex->x(), vertex->y()};
}

Point2d truncated(const Point2d& p)
{
    return {std::trunc(p.x), std::trunc(p.y)};
}

Point2d positionOf(const Vertex* vertex)
{
    return truncated(exactly(vertex));
}

double cosineBetween(const Point2d& a, const Point2d& b)
{
    return a.Dot(b) / (a.Length() * b.Length());
}

/// The cosine of the angle at the joint of two segments; nothing when they share no end.
std::optional<double> jointCosine(const OutlineSegment& a, const OutlineSegment& b)
{
    for (const OutlineSegment& first : {a, {a.end, a.start}}) {
        for (const OutlineSegment& second : {b, {b.end, b.start}}) {
            if (first.start.IsExactlyEqual(second.start))
                return cosineBetween(first.end - first.start, second.end - second.start);
        }
    }
    return std::nullopt;
}

/// Whether `test` holds for one of the edges that leave the vertex, tried in rotation order.
template <class Test>
bool anyEdgeAround(const Vertex& vertex, Test test)
{
    const Edge* edge = vertex.incident_edge();
    do {
        if (test(*edge))
            return true;
        edge = edge->rot_next();
    } while (edge != vertex.incident_edge());
    return false;
}

/// Appends points from `from` (left out) to `to`, so close together that their distance from `site` changes
/// evenly between them. At a neck it is smallest between the ends of the edge.
void subdivideNeck(std::vector<Point2d>& points, const Point2d& from, const Point2d& to, const Point2d& site)
{
    const Point2d middle = (from + to) / 2.0;
    if ((site.Distance(from) + site.Distance(to)) / 2.0 - site.Distance(middle) > NeckRadiusTolerance) {
        subdivideNeck(points, from, middle, site);
        subdivideNeck(points, middle, to, site);
    } else {
        points.push_back(to);
    }
}

class Tracer {
public:
    explicit Tracer(const std::vector<OutlineSegment>& segments) : segments(segments)
    {
        boost::polygon::default_voronoi_builder builder;
        for (const auto& [start, end] : segments)
            builder.insert_segment(int(start.x), int(start.y), int(end.x), int(end.y));
        builder.construct(&diagram);
    }

    MedialPieces trace()
    {
        classifyVertices();
        markMedialEdges();
        PruneCornerEdges();

        MedialPieces pieces;
        for (const Edge& edge : diagram.edges()) {
            if (edge.color() != Medial)
                continue;
            if (edge.is_primary() && &edge < edge.twin())
                pieces.edges.push_back(polylineOf(edge));
            if (std::optional<CPolyline> line = cornerLineOf(edge))
                pieces.cornerLines.push_back(std::move(*line));
        }
        return pieces;
    }

private:
    const OutlineSegment& segmentOf(const Cell* cell) const { return segments[cell->source_index()]; }

    static bool isStartPoint(const Cell* cell)
    {
        return cell->source_category() == boost::polygon::SOURCE_CATEGORY_SEGMENT_START_POINT;
    }

    Point2d pointOf(const Cell* cell) const { return isStartPoint(cell) ? segmentOf(cell).start : segmentOf(cell).end; }

    double DistanceToSite(const Cell* cell, const Point2d& p) const
    {
        const auto& [start, end] = segmentOf(cell);
        return p.Distance(cell->contains_point() ? pointOf(cell) : NearestOnSegment(start, end, p));
    }

    double clearanceOf(const Vertex* vertex) const
    {
        return DistanceToSite(vertex->incident_edge()->cell(), exactly(vertex));
    }

    bool isCorner(const Vertex& vertex) const
    {
        const Point2d p = positionOf(&vertex);
        const OutlineSegment& first = segmentOf(vertex.incident_edge()->cell());
        const auto isAwayFromJoint = [&](const Edge& edge) {
            const OutlineSegment& segment = segmentOf(edge.cell());
            return std::min(p.Distance(segment.start), p.Distance(segment.end)) > CornerReach ||
                   !jointCosine(first, segment);
        };
        return clearanceOf(&vertex) < 0.5 || !anyEdgeAround(vertex, isAwayFromJoint);
    }

    bool isEnclosed(const Point2d& p) const
    {
        const auto crossesRay = [&](const OutlineSegment& segment) {
            const auto& [a, b] = segment;
            return (a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x);
        };
        return std::ranges::count_if(segments, crossesRay) % 2 == 1;
    }

    void classifyVertices()
    {
        for (const Vertex& vertex : diagram.vertices())
            vertex.color(isCorner(vertex) ? Corner : Undecided);
        for (const Vertex& vertex : diagram.vertices()) {
            if (vertex.color() == Undecided)
                classifyComponent(vertex);
        }
    }

    /// Primary edges meet the outline only at corners, so all that they connect lies on one side of it. Asking
    /// which side, rather than spreading from the corners, also holds where an island touches the outer boundary.
    void classifyComponent(const Vertex& seed)
    {
        std::vector<const Vertex*> members{&seed};
        seed.color(Outside);
        bool unbounded = false;
        for (std::size_t i = 0; i < members.size(); ++i) {
            anyEdgeAround(*members[i], [&](const Edge& edge) {
                if (edge.is_primary() && edge.is_infinite()) {
                    unbounded = true;
                } else if (edge.is_primary() && edge.vertex1()->color() == Undecided) {
                    edge.vertex1()->color(Outside);
                    members.push_back(edge.vertex1());
                }
                return false;
            });
        }

        const Vertex* clearest = std::ranges::max(members, {}, [this](const Vertex* v) { return clearanceOf(v); });
        if (unbounded || !isEnclosed(exactly(clearest)))
            return;
        for (const Vertex* member : members)
            member->color(Inside);
    }

    void markMedialEdges()
    {
        for (const Edge& edge : diagram.edges()) {
            if (edge.is_infinite())
                continue;
            const std::size_t from = edge.vertex0()->color();
            const std::size_t to = edge.vertex1()->color();
            if (from != Outside && to != Outside && (from == Inside || to == Inside))
                edge.color(Medial);
        }
    }

    /// Removes the spikes that run towards every vertex of a flattened curve.
    void PruneCornerEdges()
    {
        for (const Edge& edge : diagram.edges()) {
            if (edge.color() == Medial && edge.is_primary() && edge.is_linear() && isSpike(edge)) {
                edge.color(Pruned);
                edge.twin()->color(Pruned);
            }
        }
    }

    bool isSpike(const Edge& edge) const
    {
        const std::optional<double> cosine = jointCosine(segmentOf(edge.cell()), segmentOf(edge.twin()->cell()));
        if (!cosine)
            return false;
        if (*cosine < -std::cos(kr::DegreesToRadians(FlatJointDegrees)))
            return true;
        if (edge.vertex0()->color() != Corner && edge.vertex1()->color() != Corner)
            return false;

        const double radius = std::max(DistanceToSite(edge.cell(), positionOf(edge.vertex0())),
                                       DistanceToSite(edge.cell(), positionOf(edge.vertex1())));
        const double gap = (1.0 / std::sin(std::acos(*cosine) / 2.0) - 1.0) * radius;
        return gap > 0.0 && gap < SmallestCornerGap;
    }

    CPolyline polylineOf(const Edge& edge) const
    {
        const Cell* cell = edge.cell();
        const Cell* other = edge.twin()->cell();
        const Point2d from = exactly(edge.vertex0());
        const Point2d to = exactly(edge.vertex1());

        std::vector<Point2d> points;
        if (edge.is_curved()) {
            const bool atPoint = cell->contains_point();
            points = DiscretizeParabola(pointOf(atPoint ? cell : other), segmentOf(atPoint ? other : cell),
                                        ParabolaTolerance, from, to);
        } else if (cell->contains_point()) {
            subdivideNeck(points, from, to, pointOf(cell));
        } else {
            points.push_back(to);
        }
        points.insert(points.begin(), from);

        CPolyline line;
        for (const Point2d& point : points)
            line.AddPoint(Point(truncated(point), DistanceToSite(cell, truncated(point))));
        return line;
    }

    /// The line along an edge that leaves a joint of the outline, when the medial axis goes on in its direction.
    std::optional<CPolyline> cornerLineOf(const Edge& edge) const
    {
        if (!isStartPoint(edge.cell()))
            return std::nullopt;
        const Point2d joint = pointOf(edge.cell());
        const bool endsAtJoint = positionOf(edge.vertex1()).Distance(joint) < JointSlack;
        const Vertex* nearVertex = endsAtJoint ? edge.vertex1() : edge.vertex0();
        const Point2d nearEnd = positionOf(nearVertex);
        const Point2d farEnd = positionOf(endsAtJoint ? edge.vertex0() : edge.vertex1());
        if (nearEnd.Distance(farEnd) < JointSlack || nearEnd.Distance(joint) > JointSlack ||
            farEnd.Distance(joint) <= JointSlack)
            return std::nullopt;

        const auto runsOn = [&](const Edge& next) {
            if (!next.is_primary() || next.color() != Medial)
                return false;
            Point2d a = positionOf(next.vertex0());
            Point2d b = positionOf(next.vertex1());
            if (farEnd.Distance(b) < farEnd.Distance(a))
                std::swap(a, b);
            return cosineBetween(b - a, nearEnd - farEnd) > CornerLineAlignment;
        };
        if (!anyEdgeAround(*nearVertex, runsOn))
            return std::nullopt;
        return CPolyline{Point(joint), Point(farEnd, farEnd.Distance(joint))};
    }

    const std::vector<OutlineSegment>& segments;
    Diagram diagram;
};

} // namespace

MedialPieces TraceMedialEdges(const std::vector<OutlineSegment>& segments)
{
    return Tracer(segments).trace();
}

std::vector<Point2d> DiscretizeParabola(const Point2d& focus, const OutlineSegment& directrix, double maxDistance,
                                        const Point2d& from, const Point2d& to)
{
    Point2d along = directrix.end - directrix.start;
    along.Normalize();
    const double height = along.Cross(focus - directrix.start);
    if (height == 0.0)
        return {to};

    // A point of the arc is named by how far along the directrix it lies from the focus.
    const auto pointAt = [&](double t) {
        return focus + along * t + Point2d(-along.y, along.x) * ((t * t - height * height) / (2.0 * height));
    };
    std::vector<Point2d> points;
    std::vector<double> pending{along.Dot(to - focus)};
    for (double reached = along.Dot(from - focus); !pending.empty();) {
        const double middle = (reached + pending.back()) / 2.0;
        const Point2d next = pointAt(pending.back());
        const Point2d bulge = pointAt(middle);
        if (bulge.Distance(NearestOnSegment(pointAt(reached), next, bulge)) > maxDistance) {
            pending.push_back(middle);
        } else {
            points.push_back(next);
            reached = pending.back();
            pending.pop_back();
        }
    }
    points.back() = to;
    return points;
}

} // namespace cam
