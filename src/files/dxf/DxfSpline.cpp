// B-splines of degree 2 to 4 as cubic pieces.

#include "files/dxf/DxfCurves.h"
#include "geometry/Bounds2d.h"

#include <algorithm>
#include <array>

namespace {

using Kind = DxfPathNode::Kind;
using Nodes = std::vector<DxfPathNode>;

constexpr int HighestDegree = 4;
// Shorter spans are skipped. This also keeps the divisors in blossom() from being zero, since each
// covers at least the whole span.
constexpr double ShortestKnotSpan = 1e-8;
/// Of the piece's extent, and also the least tolerance in drawing units.
constexpr double QuarticTolerance = 1e-5;
// Each level doubles the pieces, so one quartic gives at most 4096 cubics.
constexpr int DeepestSubdivision = 12;

/// The control points of a Bezier piece; those beyond its degree are unused.
using Piece = std::array<Point2d, HighestDegree + 1>;

// The curve as the file gives it. piece() and blossom() index without checks: isUsable() must
// hold, and the span must lie between the degree and the last point's index.
struct BSpline {
    bool isUsable() const
    {
        // The sizes are tested before the knots are indexed. Degree 3 with 4 points needs at least
        // 8 knots; surplus ones are accepted. The last condition demands that the curve's
        // parameter range is not empty.
        return degree >= 2 && degree <= HighestDegree && std::ssize(points) > degree &&
               std::ssize(knots) > std::ssize(points) + degree && std::ranges::is_sorted(knots) &&
               knots[points.size()] - knots[degree] >= ShortestKnotSpan;
    }

    /// What inserting both knots of the span until each has the degree's multiplicity would leave between them.
    Piece piece(int span) const
    {
        Piece result{};
        for (int i = 0; i <= degree; ++i)
            result[i] = blossom(span, i);
        return result;
    }

    /// De Boor's algorithm with the span's upper knot in `upperCount` of its rounds and the lower in the rest.
    Point2d blossom(int span, int upperCount) const
    {
        // Only the points from span - degree to span shape this span. With degree 3, span 3 and
        // knots 0 0 0 0 1 1 1 1, an upperCount of 0 to 3 gives back points 0 to 3 unchanged, as
        // the curve is a Bezier piece already.
        const int first = span - degree;
        Piece work{};
        std::copy_n(points.begin() + first, degree + 1, work.begin());
        for (int round = 1; round <= degree; ++round) {
            const double u = knots[round <= upperCount ? span + 1 : span];
            // Runs downwards because work[i - 1] must still hold the previous round's point.
            for (int i = degree; i >= round; --i) {
                const double share = (u - knots[first + i]) / (knots[span + i + 1 - round] - knots[first + i]);
                work[i] = work[i - 1] * (1.0 - share) + work[i] * share;
            }
        }
        return work[degree];
    }

    int degree;
    std::vector<Point2d> points;
    std::vector<double> knots;
};

void appendCubic(Nodes& nodes, const Point2d& control1, const Point2d& control2, const Point2d& end)
{
    nodes.push_back({Kind::CubicTo, end, control1, control2});
}

void appendQuartic(Nodes& nodes, const Piece& piece, double tolerance, int depth)
{
    // The cubic gets the quartic's ends and its tangents there: 3 * (control1 - piece[0]) must
    // equal 4 * (piece[1] - piece[0]), hence 4/3.
    const Point2d control1 = piece[0] + (piece[1] - piece[0]) * (4.0 / 3.0);
    const Point2d control2 = piece[4] + (piece[3] - piece[4]) * (4.0 / 3.0);
    // The two curves differ only in the middle control point, whose weight is at most 3/8.
    const double deviation = 0.375 * piece[2].Distance((control1 + control2) / 2.0);
    if (deviation <= tolerance || depth == DeepestSubdivision)
        return appendCubic(nodes, control1, control2, piece[4]);

    // De Casteljau's halving. The first point of each round belongs to the first half, while the
    // averages shrink towards the end and leave the second half in place. The last round averages
    // nothing and gives both halves the same joint.
    Piece firstHalf{};
    Piece secondHalf = piece;
    for (int round = 0; round <= HighestDegree; ++round) {
        firstHalf[round] = secondHalf[0];
        for (int i = 0; i < HighestDegree - round; ++i)
            secondHalf[i] = (secondHalf[i] + secondHalf[i + 1]) / 2.0;
    }
    // The nodes are in path order, so the first half must come first. The tolerance remains that
    // of the whole piece.
    appendQuartic(nodes, firstHalf, tolerance, depth + 1);
    appendQuartic(nodes, secondHalf, tolerance, depth + 1);
}

void appendPiece(Nodes& nodes, const Piece& piece, int degree)
{
    // Raising the degree from 2 to 3 is exact: points at 0, 3 and 6 give controls at 2 and 4.
    if (degree == 2) {
        appendCubic(nodes, (piece[0] + 2.0 * piece[1]) / 3.0, (piece[2] + 2.0 * piece[1]) / 3.0, piece[2]);
    } else if (degree == 3) {
        appendCubic(nodes, piece[1], piece[2], piece[3]);
    } else {
        // The control points' box encloses the curve. A piece 200 units wide gets a tolerance of
        // 0.002, one smaller than a unit 0.00001.
        Bounds2d box;
        for (const Point2d& point : piece)
            box.Include(point);
        appendQuartic(nodes, piece, QuarticTolerance * std::max({1.0, box.Width(), box.Height()}), 0);
    }
}

// Walks the knot spans in order and appends one piece for each that is long enough. The result is
// empty when all are too short.
Nodes curveNodes(const BSpline& spline)
{
    Nodes nodes;
    int previousSpan = 0;
    for (int span = spline.degree; span < std::ssize(spline.points); ++span) {
        if (spline.knots[span + 1] - spline.knots[span] < ShortestKnotSpan)
            continue;
        const Piece piece = spline.piece(span);
        // A span uses the points from span - degree to span. At degree 3, spans 3 and 7 have none
        // in common, which takes a knot repeated four times; the curve may jump there, and a line
        // bridges the gap.
        const bool sharesNoPoint = span - previousSpan > spline.degree;
        if (nodes.empty())
            nodes.push_back({Kind::MoveTo, piece[0]});
        else if (sharesNoPoint && nodes.back().end != piece[0])
            nodes.push_back({Kind::LineTo, piece[0]});
        appendPiece(nodes, piece, spline.degree);
        previousSpan = span;
    }
    return nodes;
}

Nodes controlPolygonNodes(const BSpline& spline)
{
    Nodes nodes;
    for (const Point2d& point : spline.points)
        nodes.push_back({nodes.empty() ? Kind::MoveTo : Kind::LineTo, point});
    return nodes;
}

// Equal weights cancel out and leave the shape as it is, so only differing ones matter. Without
// weights the lambda never runs, and front() is not called on an empty list.
bool hasUnequalWeights(const DxfEntity& entity)
{
    const std::vector<double> weights = entity.numbers(DxfCode::Weight);
    return std::ranges::any_of(weights, [&](double weight) { return !qFuzzyCompare(weight, weights.front()); });
}

} // namespace

DxfSubpath splineOutline(const DxfEntity& entity, QStringList& messages)
{
    const auto warn = [&](const QString& text) { messages.append("SPLINE on layer '" + entity.layer() + "' " + text); };
    const BSpline spline{entity.integer(DxfCode::Degree, 3), entity.points(DxfCode::FirstPoint),
                         entity.numbers(DxfCode::Knot)};
    if (spline.points.size() < 2) {
        if (!entity.points(DxfCode::SecondPoint).empty())
            warn("has only fit points and was skipped");
        return {};
    }

    DxfSubpath outline{spline.isUsable() ? curveNodes(spline) : Nodes(), entity.isClosed()};
    // Covers both an unusable spline and one whose spans were all too short. At degree 1 the
    // control polygon is the curve itself, so there is no warning.
    if (outline.nodes.empty()) {
        outline.nodes = controlPolygonNodes(spline);
        if (spline.degree != 1)
            warn(QStringLiteral("of degree %1 was replaced by its control polygon").arg(spline.degree));
    } else if (hasUnequalWeights(entity)) {
        warn("has weights, which were ignored; its shape is not exact");
    }
    if (outline.closed)
        outline.nodes.push_back({Kind::Close});
    return outline;
}
