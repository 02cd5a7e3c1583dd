// Fitting curves to a simplified outline, and turning the result into shapes.

#include "richtrace/Trace.h"

#include "cad2d/path.h"
#include "geometry/FitCurve.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <span>

namespace RichTrace {

namespace {

/// With pi cut short, so that at 180 degrees a straight vertex is still no corner.
constexpr double HalfTurn = 3.14159;

Segment lineTo(const Point2d& end)
{
    // The control points of a line stay at zero and are not read when the shapes are built.
    return {.c1 = {}, .c2 = {}, .end = end, .isLine = true};
}

/// Appends the point, after others that cut a long gap into equal pieces of at least `step`.
void AppendSubdivided(std::vector<Point2d>& run, const Point2d& point, double step)
{
    if (!run.empty() && step > 0.0) {
        const Point2d from = run.back();
        // Rounding down keeps the pieces no shorter than the step: a gap of 10 with step 3 makes 3
        // pieces, so two points go in before the end. A gap below the step gets none.
        const double pieces = std::floor(from.Distance(point) / step);
        for (int piece = 1; piece < pieces; ++piece)
            run.push_back(from + (point - from) * piece / pieces);
    }
    run.push_back(point);
}

/// The vertices that are sharper than the angle; vertex 0 comes last.
std::vector<std::size_t> findCorners(const Polygon& polygon, double cornerAngle)
{
    const double limit = std::cos(std::clamp(cornerAngle, 0.0, 180.0) * HalfTurn / 180.0);
    std::vector<std::size_t> corners;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const std::size_t vertex = (i + 1) % polygon.size();
        const Point2d back = polygon[i] - polygon[vertex];
        const Point2d ahead = polygon[(i + 2) % polygon.size()] - polygon[vertex];
        const double lengths = back.Length() * ahead.Length();
        // A sharper vertex has a larger cosine between its two edges. With a limit of 100 degrees,
        // about -0.17, a right angle (0) is a corner and 135 degrees (-0.71) is not. Coinciding
        // points have no angle and are passed over.
        if (lengths > 0.0 && back.Dot(ahead) / lengths > limit)
            corners.push_back(vertex);
    }
    return corners;
}

/// Appends the stretch from one vertex forward to another, or all the way round to itself.
void appendRun(std::vector<Segment>& segments, const Polygon& polygon, std::size_t from, std::size_t to,
               const CurveOptions& options)
{
    // Counts forward past the end of the polygon: of 10 vertices, 7 to 2 is 5 edges, and 3 to 3 is
    // all 10.
    const std::size_t edges = from < to ? to - from : polygon.size() - from + to;
    // A single edge between two corners stays a true line instead of going through the fit.
    if (edges == 1) {
        segments.push_back(lineTo(polygon[to]));
        return;
    }
    std::vector<Point2d> run;
    for (std::size_t i = 0; i <= edges; ++i)
        AppendSubdivided(run, polygon[(from + i) % polygon.size()], options.stepLength);
    const std::vector<Point2d> chain = FitCurve(std::move(run), options.fitTolerance);
    // The chain is read in fours, and the first point of each is left out because a segment starts
    // where the one before it ended.
    for (std::size_t i = 0; i + 3 < chain.size(); i += 4)
        segments.push_back({.c1 = chain[i + 1], .c2 = chain[i + 2], .end = chain[i + 3], .isLine = false});
}

} // namespace

// The first segment of the result only marks the start; its end is the point from which the next
// one is drawn. An empty result means that there is no shape.
std::vector<Segment> FitCurves(const Polygon& polygon, const CurveOptions& options)
{
    std::vector<Segment> segments;
    if (polygon.size() < 3)
        return segments;
    if (!options.curves) {
        // Runs one past the last vertex to come back to vertex 0, so a square gives 5 entries: the
        // start and 4 edges.
        for (std::size_t i = 0; i <= polygon.size(); ++i)
            segments.push_back(lineTo(polygon[i % polygon.size()]));
        return segments;
    }

    std::vector<std::size_t> breaks = findCorners(polygon, options.cornerAngle);
    // An outline without corners is fitted as one run from vertex 0 round to itself.
    if (breaks.empty())
        breaks.push_back(0);
    segments.push_back(lineTo(polygon[breaks.front()]));
    for (std::size_t i = 0; i < breaks.size(); ++i)
        appendRun(segments, polygon, breaks[i], breaks[(i + 1) % breaks.size()], options);
    // With nothing after the start, the fit gave no curve, and a lone point is no outline.
    if (segments.size() == 1)
        segments.clear();
    return segments;
}

QPainterPath ToPainterPath(const std::vector<Segment>& segments)
{
    QPainterPath result;
    if (segments.empty())
        return result;
    result.moveTo(segments.front().end.x, segments.front().end.y);
    for (const auto& [c1, c2, end, isLine] : std::span(segments).subspan(1)) {
        if (isLine)
            result.lineTo(end.x, end.y);
        else
            result.cubicTo(c1.x, c1.y, c2.x, c2.y, end.x, end.y);
    }
    result.closeSubpath();
    return result;
}

path ToPath(const std::vector<Segment>& segments)
{
    path result;
    for (const Segment& segment : segments) {
        // The first segment finds the path empty and so becomes the move to the start.
        if (result.isEmpty())
            result.moveTo(segment.end);
        else if (segment.isLine)
            result.lineTo(segment.end);
        else
            result.cubicTo(segment.end, segment.c1, segment.c2);
    }
    result.close();
    result.updateSmooth();
    return result;
}

} // namespace RichTrace
