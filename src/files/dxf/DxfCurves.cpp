/*
 * Turns the numbers of an entity into an outline of moves, lines and elliptical arcs. Circles,
 * arcs and ellipses are all reduced to a centre and two axis vectors, and share the code that
 * walks the parameter and emits the arcs. Polylines of both kinds end in the same function, which
 * builds each segment from two corners and a bulge. Mirroring is put into the axes, corners and
 * bulges beforehand, so the arcs need no separate case for it.
 */
#include "files/dxf/DxfCurves.h"

#include "geometry/Angles.h"

#include <cmath>
#include <numbers>

namespace {

using Kind = DxfPathNode::Kind;
using std::numbers::pi;

constexpr double FullTurn = 2.0 * pi;
/// In radians.
constexpr double FullTurnTolerance = 1e-4;
constexpr double ShortestAxis = 1e-9;
constexpr double SmallestBulge = 1e-10;

/// An ellipse or circle whose parameter runs from the end of `major` towards the end of `minor`.
struct Ellipse {
    Point2d at(double t) const { return centre + major * std::cos(t) + minor * std::sin(t); }

    // The arc that ends at parameter t after covering span. An axis along x, even one that points
    // left as in a mirrored circle, needs no rotation, because an ellipse turned by 180 degrees is
    // the same ellipse. The sign of the cross product tells whether a growing parameter runs
    // counterclockwise.
    DxfPathNode arcTo(double t, double span) const
    {
        const double rotation = major.y == 0.0 ? 0.0 : kr::RadiansToDegrees(std::atan2(major.y, major.x));
        return {.kind = Kind::ArcTo,
                .end = at(t),
                .arc = {major.Length(), minor.Length(), rotation, span > pi, major.Cross(minor) > 0.0}};
    }

    /// The ends of a full turn coincide, and so cannot fix an arc: it takes two.
    DxfSubpath arc(double start, double span) const
    {
        DxfSubpath outline{{{Kind::MoveTo, at(start)}}};
        const bool inHalves = span > FullTurn - FullTurnTolerance;
        if (inHalves)
            outline.nodes.push_back(arcTo(start + span / 2.0, span / 2.0));
        outline.nodes.push_back(arcTo(start + span, inHalves ? span / 2.0 : span));
        // Rounding in the sine and cosine could leave the end just beside the start, so an exact
        // full turn takes over the start itself.
        if (span == FullTurn)
            outline.nodes.back().end = at(start);
        return outline;
    }

    DxfSubpath whole(double start) const
    {
        DxfSubpath outline = arc(start, FullTurn);
        outline.nodes.push_back({Kind::Close});
        outline.closed = true;
        return outline;
    }

    Point2d centre;
    Point2d major;
    Point2d minor;
};

Point2d seenFromAbove(const Point2d& point, bool mirrored)
{
    return {mirrored ? -point.x : point.x, point.y};
}

// Nothing when the radius is not above 0. Mirroring turns only the major axis round, so that angle
// 0 lies at the left and angles grow clockwise.
std::optional<Ellipse> circleOf(const DxfEntity& entity)
{
    const double radius = entity.number(DxfCode::Radius);
    if (radius <= 0.0)
        return std::nullopt;
    const bool mirrored = entity.isMirrored();
    return Ellipse{seenFromAbove(entity.point(DxfCode::FirstPoint), mirrored),
                   seenFromAbove({radius, 0.0}, mirrored),
                   {0.0, radius}};
}

/// The angle from `start` on to `end`: above 0 and at most a full turn.
double spanBetween(double start, double end)
{
    // From 350 to 10 degrees the remainder is -340, and a full turn more makes it 20. Equal angles
    // leave 0 and so give a full turn.
    const double span = std::fmod(end - start, FullTurn);
    // An end a hair beyond a full turn leaves a tiny remainder that would shrink a circle to a
    // dot. The test against pi keeps arcs that really are that short.
    const bool roundedPastFullTurn = end - start > pi && span < FullTurnTolerance;
    if (roundedPastFullTurn)
        return FullTurn;
    return span > 0.0 ? span : span + FullTurn;
}

DxfPathNode bulgedSegment(const Point2d& start, const Point2d& end, double bulge)
{
    const double size = std::abs(bulge);
    if (size < SmallestBulge)
        return {Kind::LineTo, end};
    // Follows from the bulge being the tangent of a quarter of the angle. A chord of 10 with bulge
    // 1 gives 10 * 2 / 4 = 5, a half circle; a larger bulge covers more than half, hence the large
    // arc flag below.
    const double radius = start.Distance(end) * (size * size + 1.0) / (4.0 * size);
    return {.kind = Kind::ArcTo, .end = end, .arc = {radius, radius, 0.0, size > 1.0, bulge > 0.0}};
}

} // namespace

DxfSubpath lineOutline(const DxfEntity& entity)
{
    return {{{Kind::MoveTo, entity.point(DxfCode::FirstPoint)}, {Kind::LineTo, entity.point(DxfCode::SecondPoint)}}};
}

DxfSubpath circleOutline(const DxfEntity& entity)
{
    const std::optional<Ellipse> circle = circleOf(entity);
    if (!circle)
        return {};
    // Mirrored or not, a circle starts at its right.
    return circle->whole(entity.isMirrored() ? pi : 0.0);
}

DxfSubpath arcOutline(const DxfEntity& entity)
{
    const std::optional<Ellipse> circle = circleOf(entity);
    if (!circle)
        return {};
    const double start = kr::DegreesToRadians(entity.number(DxfCode::StartAngle));
    return circle->arc(start, spanBetween(start, kr::DegreesToRadians(entity.number(DxfCode::EndAngle))));
}

DxfSubpath ellipseOutline(const DxfEntity& entity)
{
    const Point2d major = entity.point(DxfCode::SecondPoint);
    if (major.Length() < ShortestAxis)
        return {};
    const double ratio = std::abs(entity.number(DxfCode::AxisRatio, 1.0));
    // The major axis (4, 0) with ratio 0.5 gives the minor axis (0, 2), or (0, -2) when mirrored,
    // which reverses the direction of the parameter.
    const Point2d minor = Point2d(-major.y, major.x) * (entity.isMirrored() ? -ratio : ratio);
    const Ellipse ellipse{entity.point(DxfCode::FirstPoint), major, minor};

    const double start = entity.number(DxfCode::StartParameter);
    const double span = spanBetween(start, entity.number(DxfCode::EndParameter, FullTurn));
    // A span close to 0 counts as a whole ellipse here, unlike in arcOutline().
    const bool isWhole = span < FullTurnTolerance || span > FullTurn - FullTurnTolerance;
    return isWhole ? ellipse.whole(0.0) : ellipse.arc(start, span);
}

DxfSubpath lightPolylineOutline(const DxfEntity& entity)
{
    std::vector<DxfVertex> vertices;
    for (const DxfPair& pair : entity.pairs) {
        const bool startsVertex = pair.code == DxfCode::FirstPoint;
        const bool isVertexValue = pair.code == DxfCode::FirstPoint + DxfCode::YOffset || pair.code == DxfCode::Bulge;
        // A y or bulge belongs to the latest x, so those before the first x are passed over. Other
        // pairs must not be parsed, since text that is no number would set hasUnreadableNumber.
        const std::optional<double> value =
            startsVertex || (isVertexValue && !vertices.empty()) ? entity.number(pair) : std::nullopt;
        if (!value)
            continue;
        if (startsVertex)
            vertices.push_back({{*value, 0.0}});
        else if (pair.code == DxfCode::Bulge)
            vertices.back().bulge = *value;
        else
            vertices.back().point.y = *value;
    }
    return polylineOutline(entity, vertices);
}

DxfSubpath polylineOutline(const DxfEntity& entity, const std::vector<DxfVertex>& vertices)
{
    if (vertices.size() < 2)
        return {};
    const bool mirrored = entity.isMirrored();
    const auto corner = [&](std::size_t i) { return seenFromAbove(vertices[i % vertices.size()].point, mirrored); };

    DxfSubpath outline{{}, entity.isClosed()};
    outline.nodes.reserve(vertices.size() + 2);
    outline.nodes.push_back({Kind::MoveTo, corner(0)});
    // A closed outline has one more segment, whose end wraps round to corner 0: three vertices
    // give a move, three segments and a close. Mirroring reverses the turn of each arc, so the
    // bulge changes sign.
    for (std::size_t i = 0; i < vertices.size() - (outline.closed ? 0 : 1); ++i)
        outline.nodes.push_back(
            bulgedSegment(corner(i), corner(i + 1), mirrored ? -vertices[i].bulge : vertices[i].bulge));
    if (outline.closed)
        outline.nodes.push_back({Kind::Close});
    return outline;
}
