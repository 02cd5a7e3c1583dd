/*
 * Reduces a dense closed outline to a few vertices. The points are smoothed, the vertices are
 * chosen by their distance from the chords, and then they are shifted, squared at chamfers and
 * moved to where fitted lines meet. Until the last step the vertices are indices into the full
 * polygon, because the penalty and the line fit need the points in between.
 */
#include "richtrace/Simplify.h"

#include "foundation/Log.h"
#include "geometry/Bezier.h"
#include "geometry/Segments.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace RichTrace {

namespace {

// Also a marker: FitLine returns it for a run with almost no width, and RefineVertices leaves out
// slopes that reach it.
constexpr double VerticalSlope = 10000.0;
constexpr double VerticalSpread = 1e-4;
constexpr double MaxRefinement = 0.5;
// About 2.97, so a cut across two units each way, 2.83 long, still counts as a chamfer.
constexpr double MaxChamfer = 2.1 * std::numbers::sqrt2;
constexpr double MinCornerEdge = 5.0;
/// 100 degrees: edges within 10 degrees of perpendicular make a square corner.
constexpr double SquareCornerAngle = 1.7453277777777778;

/// A run round the end of the polygon counts one step more than it has edges. Every trace depends on that.
int steps(const Polygon& polygon, int a, int b)
{
    // Of 10 points, 2 to 7 is 5 steps, while 7 to 2 is 10 - 7 + 2 + 1 = 6.
    return a < b ? b - a : static_cast<int>(polygon.size()) - a + b + 1;
}

bool isMeasurable(const Polygon& polygon, int a, int b)
{
    return polygon.size() >= 3 && steps(polygon, a, b) >= 3;
}

template <typename List>
auto& wrapped(List& list, std::size_t index)
{
    return list[index % list.size()];
}

/// The point between two others that is farthest from their chord, if any is beyond the tolerance.
std::optional<int> farthestPoint(const Polygon& polygon, int first, int last, double tolerance)
{
    const bool noChord = polygon[first] == polygon[last];
    std::optional<int> farthest;
    // Distances are compared as squares, and starting from the tolerance means that a point
    // exactly at it does not split the chord.
    double greatest = tolerance * tolerance;
    for (int i = first + 1; i < last; ++i) {
        const double distance = noChord ? polygon[i].DistanceSquared(polygon[first])
                                        : SegmentDistanceSq(polygon[i], polygon[first], polygon[last]);
        if (distance > greatest) {
            greatest = distance;
            farthest = i;
        }
    }
    return farthest;
}

/// Moves each vertex to the point before or after it where that fits the outline better.
void shiftVertices(const Polygon& polygon, VertexList& vertices)
{
    const int count = static_cast<int>(polygon.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const int from = vertices[i];
        // A reference, so a shift is seen at once: the moved vertex is the `from` of the next
        // round. The last round handles the first vertex.
        int& middle = wrapped(vertices, i + 1);
        const int to = wrapped(vertices, i + 2);
        if (steps(polygon, from, middle) <= 1 || steps(polygon, middle, to) <= 1)
            continue;

        const auto penaltyVia = [&](int via) {
            return SegmentPenalty(polygon, from, via) + SegmentPenalty(polygon, via, to);
        };
        // Adding the count first keeps the remainder from going negative at index 0.
        const int before = (middle + count - 1) % count;
        const int after = (middle + 1) % count;
        const double current = penaltyVia(middle);
        const double back = penaltyVia(before);
        const double forward = penaltyVia(after);
        // A shift must beat both the present place and the opposite one, so a tie leaves the
        // vertex where it is.
        if (back > forward && current > forward)
            middle = after;
        else if (forward > back && current > back)
            middle = before;
    }
}

/// The corner that replaces the edge p1-p2, if that is a chamfer between p0-p1 and p2-p3.
std::optional<Point2d> squaredCorner(const Point2d& p0, const Point2d& p1, const Point2d& p2, const Point2d& p3)
{
    const double before = p0.Distance(p1);
    const double after = p2.Distance(p3);
    if (p1.Distance(p2) > MaxChamfer || before < MinCornerEdge || after < MinCornerEdge)
        return std::nullopt;
    // The sine is 1 for perpendicular sides, whichever way they turn. Sides from (0, 10) to (0, 2)
    // and from (2, 0) to (10, 0) give 64 / 64 = 1, while sides at 45 degrees give 0.71 and fail
    // the limit of about 0.98.
    const double sine = std::abs((p0 - p1).Cross(p3 - p2)) / (before * after);
    Point2d crossing;
    if (sine < std::sin(SquareCornerAngle) || !IntersectSegments2d(p0, p1, p3, p2, crossing))
        return std::nullopt;
    const Point2d middle = (p1 + p2) / 2.0;
    // A crossing too far from the chamfer would distort the outline, so the middle of the edge is
    // used then.
    return crossing.Distance(middle) < MaxChamfer ? crossing : middle;
}

} // namespace

double SegmentDistanceSq(const Point2d& p, const Point2d& a, const Point2d& b)
{
    return SegmentDistanceSquared(a, b, p);
}

// The root of the mean squared distance from the chord, with the ends counted as points at
// distance 0. Three points between at distances 1, 2 and 1 give the root of 6 / 5, about 1.1. A
// run too short to measure costs 0.
double SegmentPenalty(const Polygon& polygon, int a, int b)
{
    if (!isMeasurable(polygon, a, b))
        return 0.0;
    const int count = steps(polygon, a, b);
    double sum = 0.0;
    for (int i = 1; i < count; ++i)
        sum += SegmentDistanceSq(wrapped(polygon, a + i), polygon[a], polygon[b]);
    return std::sqrt(sum / (count + 1));
}

double TotalPenalty(const Polygon& polygon, const VertexList& vertices)
{
    double sum = 0.0;
    // The last vertex is paired with the first, so the closing run counts too.
    for (std::size_t i = 0; i < vertices.size(); ++i)
        sum += SegmentPenalty(polygon, vertices[i], wrapped(vertices, i + 1));
    return sum;
}

void SmoothPass(Polygon& polygon, double factor)
{
    if (polygon.size() < 3)
        return;
    factor = std::clamp(factor, 0.0, 1.0);
    // Works from a copy, since otherwise a point would be averaged with a neighbour that was
    // already smoothed and the result would depend on the starting point.
    const Polygon before = polygon;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const Point2d neighbours = wrapped(before, i + before.size() - 1) + wrapped(before, i + 1);
        // With factor 0.5 a point at height 4 between two at height 0 drops to 2. Factor 1 puts it
        // at the midpoint of its neighbours.
        polygon[i] = before[i] * (1.0 - factor) + neighbours * factor / 2.0;
    }
}

VertexList SelectVertices(const Polygon& polygon, double tolerance)
{
    if (polygon.size() < 3)
        return {};
    // A closing point that repeats the first is left out: 10 points with a repeat end at index 8,
    // without one at 9.
    const int last = static_cast<int>(polygon.size()) - (polygon.front() == polygon.back() ? 2 : 1);
    VertexList vertices{0, last};
    // The Douglas-Peucker method, with a list of open stretches in place of recursion. A split
    // lies strictly between the ends of its stretch, so no index is found twice and the loop ends.
    std::vector<std::pair<int, int>> pending{{0, last}};
    while (!pending.empty()) {
        const auto [from, to] = pending.back();
        pending.pop_back();
        if (const std::optional<int> split = farthestPoint(polygon, from, to, tolerance)) {
            vertices.push_back(*split);
            pending.emplace_back(from, *split);
            pending.emplace_back(*split, to);
        }
    }
    // Splits turn up in the order of the search; the later steps need them in outline order.
    std::ranges::sort(vertices);

    // The first point was kept only because the chain starts there.
    if (vertices.size() >= 3 &&
        SegmentDistanceSq(polygon[0], polygon[vertices[1]], polygon[last]) <= tolerance * tolerance)
        vertices.erase(vertices.begin());
    return vertices;
}

void SquareCorners(Polygon& polygon, VertexList& vertices)
{
    if (vertices.size() < 4)
        return;
    constexpr int Removed = -1;
    const auto point = [&](std::size_t position) -> Point2d& { return polygon[wrapped(vertices, position)]; };
    // Removals are marked in a copy, so that positions in `vertices` stay valid during the loop.
    VertexList kept = vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (const auto corner = squaredCorner(point(i), point(i + 1), point(i + 2), point(i + 3))) {
            // The corner overwrites the far end of the chamfer and the near end is removed. The
            // extra increment makes the next round start from the new corner. The polygon itself
            // changes, so the later line fit sees the moved point.
            point(i + 2) = *corner;
            wrapped(kept, ++i) = Removed;
        }
    }
    std::erase(kept, Removed);
    vertices = std::move(kept);
}

// The least-squares slope of the points from a to b, both included: the sum of x times y offsets
// from the mean over the sum of squared x offsets. Nothing comes back for a run that is too short.
std::optional<double> FitLine(const Polygon& polygon, int a, int b)
{
    if (!isMeasurable(polygon, a, b))
        return std::nullopt;
    const int count = steps(polygon, a, b) + 1;
    Point2d sum;
    for (int i = 0; i < count; ++i)
        sum += wrapped(polygon, a + i);
    const Point2d mean = sum / count;

    double sxx = 0.0;
    double sxy = 0.0;
    for (int i = 0; i < count; ++i) {
        const Point2d offset = wrapped(polygon, a + i) - mean;
        sxx += offset.x * offset.x;
        sxy += offset.x * offset.y;
    }
    return sxx <= VerticalSpread ? VerticalSlope : sxy / sxx;
}

void RefineVertices(Polygon& polygon, const VertexList& vertices)
{
    const auto point = [&](std::size_t position) -> Point2d& { return polygon[wrapped(vertices, position)]; };
    std::vector<double> slopes;
    slopes.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Point2d edge = point(i + 1) - point(i);
        // All slopes are measured before any vertex moves. A short run uses the slope of its edge,
        // and a vertical one then divides by zero, which the check below catches as not finite.
        slopes.push_back(FitLine(polygon, vertices[i], wrapped(vertices, i + 1)).value_or(edge.y / edge.x));
    }

    const auto isUsable = [](double slope) { return std::isfinite(slope) && slope < VerticalSlope; };
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const double a = slopes[i];
        const double b = wrapped(slopes, i + 1);
        // Lines of equal slope have no single meeting point, and a - b would be a zero divisor.
        if (!isUsable(a) || !isUsable(b) || a == b)
            continue;
        const Point2d from = point(i);
        const Point2d to = point(i + 2);
        // Where the line through `from` with slope a meets the one through `to` with slope b. For
        // (0, 0) with slope 1 and (4, 0) with slope -1, x is 4 / 2 = 2 and y is 2.
        const double x = (from.x * a - from.y + to.y - to.x * b) / (a - b);
        const Point2d meeting(x, a * (x - from.x) + from.y);
        // Nearly parallel lines can meet far away, so only a move of less than half a unit is
        // accepted.
        if (point(i + 1).DistanceSquared(meeting) < MaxRefinement * MaxRefinement)
            point(i + 1) = meeting;
    }
}

bool SimplifyPolygon(Polygon& polygon, const SimplifyOptions& options)
{
    for (int pass = 0; pass < options.passes; ++pass)
        SmoothPass(polygon, options.smoothing);
    VertexList vertices = SelectVertices(polygon, options.tolerance);
    // The polygon keeps its smoothing here, but its points are not reduced.
    if (vertices.size() < 3)
        return false;

    // The penalties are only logged; they do not decide whether a step is kept.
    const double selected = TotalPenalty(polygon, vertices);
    shiftVertices(polygon, vertices);
    const double shifted = TotalPenalty(polygon, vertices);
    SquareCorners(polygon, vertices);
    const double squared = TotalPenalty(polygon, vertices);
    RefineVertices(polygon, vertices);
    const double refined = TotalPenalty(polygon, vertices);
    kr::LogInfo(fmt::format("Total Penalty: {} -> {} -> {} ->{}", selected, shifted, squared, refined));

    // Built apart from the polygon, since the indices refer to its full list until the last point
    // is copied.
    Polygon reduced;
    reduced.reserve(vertices.size());
    for (const int index : vertices)
        reduced.push_back(polygon[index]);
    polygon = std::move(reduced);
    return true;
}

} // namespace RichTrace
