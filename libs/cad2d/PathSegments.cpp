/*
 * Turns MoveTo, LineTo and CubicTo nodes into one polyline each and records how far along every
 * point lies. segments() carries the end of one node over as the start of the next and sums the
 * lengths. Only then can measureFractions run, because it divides by that total. distanceTo
 * searches the finished pieces.
 */
#include "cad2d/PathSegments.h"

#include "cad2d/path.h"
#include "geometry/Bezier.h"

namespace {

constexpr int CurveSamples = 100;

CPolyline2d flattenSegment(const Point2d& from, const path::node& to, double tolerance)
{
    // A start becomes a piece of one point with no length, so it still takes a place among the
    // pieces.
    if (to.type == path::NodeType::MoveTo)
        return CPolyline2d{to.end};
    if (to.type == path::NodeType::LineTo || BezierIsFlat(from, to.control1, to.control2, to.end, tolerance))
        return CPolyline2d{from, to.end};
    CPolyline2d piece = BezierPolyline(from, to.control1, to.control2, to.end, CurveSamples);
    piece.Simplify(tolerance);
    return piece;
}

void measureFractions(PathSegments& segments)
{
    const auto share = [](double part, double whole) { return whole > 0.0 ? part / whole : 0.0; };
    double alongPath = 0.0;
    for (const CPolyline2d& piece : segments.pieces) {
        // The first point's entry keeps its default, as the loop starts at the second.
        std::vector<PathSegments::Fraction>& fractions = segments.fractions.emplace_back(piece.Size());
        const double pieceLength = piece.Length();
        double alongPiece = 0.0;
        for (int i = 1; i < piece.Size(); ++i) {
            const double step = piece[i].Distance(piece[i - 1]);
            alongPath += step;
            alongPiece += step;
            // With pieces of length 2 and 6, the middle of the second is 5/8 = 0.625 along the
            // path and 0.5 along its piece.
            fractions[i] = {share(alongPath, segments.length), share(alongPiece, pieceLength)};
        }
    }
}

} // namespace

PathSegments path::segments(double tolerance) const
{
    PathSegments result;
    result.tolerance = tolerance;
    result.closed = isClosed();
    Point2d current;
    for (const node& each : nodes) {
        if (each.type == NodeType::MoveTo || each.type == NodeType::LineTo || each.type == NodeType::CubicTo) {
            result.pieces.push_back(flattenSegment(current, each, tolerance));
            result.length += result.pieces.back().Length();
        }
        current = each.end;
    }
    measureFractions(result);
    return result;
}

double PathSegments::distanceTo(const Point2d& point) const
{
    // Stays negative if no piece has a point, so callers must not take the result for a small
    // distance.
    double nearest = -1.0;
    for (const CPolyline2d& piece : pieces) {
        if (piece.Size() == 0)
            continue;
        const double distance = piece.Distance(point);
        if (nearest < 0.0 || distance < nearest)
            nearest = distance;
    }
    return nearest;
}
