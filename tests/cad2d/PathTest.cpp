/*
 * Exercises the path class: building and closing, arcs, walking over nodes, handles and
 * smoothness, flattening, editing, and conversion to other forms. A path is a list of nodes in
 * which each node after the first ends a segment and carries that segment's two handles. Many
 * checks compare flattened polylines, since a changed node list may still describe the same shape.
 */
#include "cad2d/path.h"

#include "cad2d/PathSegments.h"
#include "geometry/Bezier.h"
#include "support/Shapes.h"

#include <QPainterPath>
#include <QTransform>

#include <doctest/doctest.h>

#include <numbers>
#include <random>

using doctest::Approx;
using Handle = path::Handle;
using NodeType = path::NodeType;
using Smooth = path::Smooth;

namespace {

path through(std::initializer_list<Point2d> points)
{
    return path(CPolyline2d(points));
}

path square()
{
    return path(shapes::rectangle(0, 0, 10, 10));
}

path curve(const CubicBezier& points)
{
    path result;
    result.moveTo(points[0]);
    // The end point comes first and the two handles after it, hence the order 3, 1, 2.
    result.cubicTo(points[3], points[1], points[2]);
    return result;
}

std::vector<Point2d> nodePoints(const path& outline)
{
    std::vector<Point2d> points;
    // A closed path yields its start twice, as first and as last node.
    for (int index = 0; index < outline.drawingNodeCount(); ++index)
        points.push_back(outline.nodePoint(index));
    return points;
}

/// An S-curve first, then random ones.
std::vector<CubicBezier> sampleCurves()
{
    std::vector<CubicBezier> curves{{{{0, 0}, {30, 0}, {60, -30}, {90, 30}}}};
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-100.0, 100.0);
    while (curves.size() < 30) {
        // The braces fix the order of the draws, x before y, so a given seed and library always
        // produce the same curves.
        for (Point2d& point : curves.emplace_back())
            point = {coordinate(random), coordinate(random)};
    }
    return curves;
}

// Measures one way, from 300 samples of the exact curve to the polyline, and returns the largest
// distance.
double farthestFrom(const CubicBezier& points, const CPolyline2d& polyline)
{
    double farthest = 0.0;
    for (const Point2d& point : BezierSample(points[0], points[1], points[2], points[3], 300))
        farthest = std::max(farthest, polyline.Distance(point));
    return farthest;
}

} // namespace

TEST_CASE("closing leads back to the start, and a closed path takes no more segments")
{
    path outline = through({{0, 0}, {10, 0}});
    // A single line encloses nothing, so this call must leave the path open.
    outline.close();
    CHECK_FALSE(outline.isClosed());
    outline.lineTo(10, 10);
    // Taken before the path is closed: its size of 3 later shows that closing the original does
    // not reach the copy.
    const path copy = outline;
    outline.close();
    outline.lineTo(1, 1);
    outline.cubicTo({1, 1}, {2, 2}, {3, 3});
    outline.arcTo({1, 1}, 5, path::Turn::Clockwise, path::Arc::Small);

    CHECK(nodePoints(outline) == std::vector<Point2d>{{0, 0}, {10, 0}, {10, 10}, {0, 0}});
    CHECK(outline.last().end == Point2d(0, 0));
    CHECK(outline.isStraight(3));
    CHECK(copy.size() == 3);
    // An end very near the start closes the path by itself; 0.0004 is near enough and 0.001 is
    // not.
    CHECK(through({{0, 0}, {5, 0}, {5, 5}, {0.0004, 0}}).isClosed());
    CHECK_FALSE(through({{0, 0}, {5, 0}, {5, 5}, {0.001, 0}}).isClosed());
}

TEST_CASE("circular and elliptical arcs go round the side and the way that was asked")
{
    // From (10, 0) to (0, 10) with radius 10.
    struct Case {
        path::Turn turn;
        path::Arc arc;
        Point2d centre;
        // Length in quarter turns; at radius 10 one quarter is 5 * pi, about 15.7.
        double quarters;
    };
    // Two circles of radius 10 pass through both points, centred on (0, 0) and (10, 10).
    // Counter-clockwise, the short way goes round (0, 0) and the long way round (10, 10);
    // clockwise it is the reverse.
    for (const Case& c : {Case{path::Turn::CounterClockwise, path::Arc::Small, {0, 0}, 1},
                          Case{path::Turn::CounterClockwise, path::Arc::Large, {10, 10}, 3},
                          Case{path::Turn::Clockwise, path::Arc::Small, {10, 10}, 1},
                          Case{path::Turn::Clockwise, path::Arc::Large, {0, 0}, 3}}) {
        path circular = through({{10, 0}});
        path elliptical = circular;
        circular.arcTo({0, 10}, 10, c.turn, c.arc);
        // With equal radii the ellipse is a circle, so the rotation of 30 must change nothing and
        // the same expected values serve both arcs.
        elliptical.ellipticalArcTo({0, 10}, 10, 10, 30, c.arc == path::Arc::Large, c.turn != path::Turn::Clockwise);
        for (const path& arc : {circular, elliptical}) {
            const CPolyline2d polyline = arc.toPolyline(0.001);
            CHECK(arc.endPoint() == Point2d(0, 10));
            CHECK(polyline.Length() == Approx(c.quarters * 5 * std::numbers::pi).epsilon(0.001));
            CHECK(polyline.Distance(c.centre) == Approx(10).epsilon(0.001));
        }
    }

    path tooSmall = through({{0, 0}});
    // Radii of 2 and 1 cannot span a chord of 20. Turned by 90 degrees, the larger one lies along
    // the chord, so both are scaled by 5 to 10 and 5, and the half ellipse reaches x = 5.
    tooSmall.ellipticalArcTo({0, 20}, 2, 1, 90, false, true);
    CHECK(tooSmall.toPolyline(0.001).GetBounds().max.x == Approx(5).epsilon(0.001));
}

TEST_CASE("navigation treats the start and end of a closed path as one node")
{
    // The navigation calls change the index in place and return whether there was a node to go to;
    // -1 stands for a refusal.
    const auto step = [](const path& outline, bool (path::*move)(int&) const, int index) {
        return (outline.*move)(index) ? index : -1;
    };
    const path open = through({{0, 0}, {5, 0}, {5, 5}});
    // Nodes 0 and 4 of the square are the same corner, so a step on from 4 passes over 0 to 1, and
    // a step back from 0 gives 3.
    CHECK(step(square(), &path::nextNode, 4) == 1);
    CHECK(step(square(), &path::previousNode, 1) == 4);
    CHECK(step(square(), &path::previousNode, 0) == 3);
    CHECK(step(open, &path::previousNode, 1) == 0);
    CHECK(step(open, &path::previousNode, 0) == -1);
    CHECK(step(open, &path::nextNode, 2) == -1);

    path outline = square();
    outline.setSelected(0, true);
    outline.moveNode(0, {1, 2});
    CHECK(outline.isSelected(4));
    CHECK(outline.nodePoint(4) == Point2d(1, 2));
    // Handles on straight sides rest on the nodes, so those beside the moved corner must go with
    // it.
    CHECK(outline.controlPoint(1, Handle::First) == QPointF(1, 2));
    CHECK(outline.controlPoint(0, Handle::Second) == QPointF(1, 2));
}

TEST_CASE("a node is classified by its handles, and equal handles at an angle are a cusp")
{
    const auto classify = [](Point2d incoming, Point2d outgoing) {
        // The node under test is at the origin; the outer handles rest on the far ends and have no
        // say in the result.
        path outline = curve({{{-9, 0}, {-9, 0}, incoming, {0, 0}}});
        outline.cubicTo({9, 0}, outgoing, {9, 0});
        return outline.smoothness(1, 0.001);
    };
    CHECK(classify({0, 0}, {0, 0}) == Smooth::Sharp);
    // Aligned needs handles of equal length in opposite directions. Here they are opposite but 1
    // and 2 long; in the last case they are equal but point the same way.
    CHECK(classify({-1, 0}, {2, 0}) == Smooth::Cusp);
    CHECK(classify({-1, 0}, {1, 0}) == Smooth::Aligned);
    CHECK(classify({-1, 0}, {0, 1}) == Smooth::Cusp);
    CHECK(classify({-1, 0}, {0.6, 0.8}) == Smooth::Cusp);
    CHECK(classify({-1, 0}, {-1, 0}) == Smooth::Cusp);
}

TEST_CASE("handles follow the smooth value of their node")
{
    path outline = through({{0, 0}, {5, 0}, {10, 0}});
    outline.setSmooth(1);
    CHECK(outline.at(1).control2 == Point2d(4, 0));
    CHECK(outline.at(2).control1 == Point2d(6, 0));
    // The other handle is mirrored through the node: (3, 1) is (-2, 1) away from (5, 0), so its
    // partner goes to (5, 0) + (2, -1) = (7, -1).
    outline.moveControlPoint(1, {3, 1}, Handle::Second);
    CHECK(outline.at(2).control1 == Point2d(7, -1));
    outline.setCusp(1);
    outline.moveControlPoint(2, {5, 4}, Handle::First);
    // At a cusp the handles are independent: dragging the outgoing one leaves this one on the
    // line, at 5 - 0.33 * 5 = 3.35.
    CHECK(outline.at(1).control2 == Point2d(3.35, 0));

    outline[1].control2 = {3, 0};
    path aligned = outline;
    aligned[1].smooth = Smooth::Aligned;
    aligned.applySmooth(1);
    // The shared direction runs from the incoming handle (3, 0) to the outgoing one (5, 4), which
    // is along (1, 2). The outgoing handle turns to it but keeps its length of 4.
    CHECK(aligned.at(2).control1 == Point2d(5, 0) + Point2d(1, 2) * (4 / std::sqrt(5.0)));
    // Here both handles take half of the span between them: (2, 4) / 2 = (1, 2), which puts the
    // incoming one at (5, 0) - (1, 2) = (4, -2).
    outline.smoothAll();
    CHECK(outline.at(1).control2 == Point2d(4, -2));
    outline.setSharp(1);
    CHECK(outline.at(2).control1 == Point2d(5, 0));
}

TEST_CASE("a flattened cubic stays within the tolerance, S-curves too")
{
    for (const CubicBezier& points : sampleCurves()) {
        for (const double tolerance : {0.001, 0.025})
            CHECK(farthestFrom(points, curve(points).toPolyline(tolerance)) <= 0.0025 + tolerance);
    }
    // At this size a tolerance of 0.001 asks for an enormous number of pieces; flattening must
    // still return and finish exactly on the end point.
    CHECK(curve({{{0, 0}, {0, 1e9}, {1e9, 1e9}, {1e9, 0}}}).toPolyline(0.001).Last() == Point2d(1e9, 0));
}

TEST_CASE("inserting, splitting, reversing and joining keep the shape")
{
    for (const CubicBezier& points : sampleCurves()) {
        path outline = curve(points);
        const Point2d cut = BezierPoint(points[0], points[1], points[2], points[3], 0.37);
        REQUIRE(outline.insertNodeAt(cut.x, cut.y, 0.001) == 1);
        path rest = outline.splitAt(1);
        CHECK(rest.startPoint() == cut);
        // After the reversal both parts end at the cut, so the join has to match end to end and
        // cannot just append one to the other.
        rest.reverse();
        REQUIRE(rest.join(outline, 0.001));
        CHECK(rest.size() == 3);
        CHECK(farthestFrom(points, rest.toPolyline(0.001)) <= 0.0035);
    }
}

TEST_CASE("a node is added to a line where it was clicked, wherever the line's handles are")
{
    path line = through({{0, 0}, {100, 0}});
    SUBCASE("as built") {}
    SUBCASE("with stale handles")
    {
        // A line stores handles although they do not shape it, so odd values must not affect where
        // a click lands.
        line[1].control1 = {20, 40};
    }
    // The click is 1 away from the line, beyond the tolerance of 0.5.
    CHECK(line.addNodeAt(10, 1, 0.5) == -1);
    // This click is within the tolerance of the end node, so that node's index is returned and
    // nothing is added, as the node list below confirms.
    CHECK(line.addNodeAt(99.9, 0, 0.5) == 1);
    CHECK(line.addNodeAt(10, 0.1, 0.5) == 1);
    CHECK(nodePoints(line) == std::vector<Point2d>{{0, 0}, {10, 0}, {100, 0}});
    CHECK(line.toPolyline(0.001).Length() == Approx(100));
}

TEST_CASE("deleting nodes keeps a path closed and leaves its other corners alone")
{
    path outline;
    for (const Point2d& corner : shapes::disc({}, 10, 6))
        outline.straightCubicTo(corner);
    outline.close();
    outline.updateSmooth();
    CHECK_FALSE(outline.deleteSelected());
    outline.setSelected(2, true);
    CHECK(outline.deleteSelected());
    // Side 2 is left out, since it now spans the gap where the deleted node was.
    for (const int side : {1, 3, 4, 5})
        CHECK(outline.isStraight(side));

    outline = square();
    outline.setSelected(0, true);
    // The first node is also the last, so the start moves on to (10, 0) and the end has to follow
    // for the path to stay closed.
    outline.deleteSelected();
    CHECK(outline.isClosed());
    CHECK(nodePoints(outline) == std::vector<Point2d>{{10, 0}, {10, 10}, {0, 10}, {10, 0}});
    outline.selectAll();
    outline.deleteSelected();
    CHECK(outline.isEmpty());
}

TEST_CASE("a closed path is cut open at a node, and joining its halves closes it again")
{
    path outline = square();
    CHECK_FALSE(outline.canJoin(through({{0, 0}, {1, 1}}), 0.001));
    REQUIRE(outline.setStartNode(2));
    CHECK(nodePoints(outline) == std::vector<Point2d>{{10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}});
    // The cut has left the path open although its ends coincide, and an open path refuses a new
    // start.
    CHECK_FALSE(outline.setStartNode(1));
    // Nothing follows the last node, so there is nothing to split off.
    CHECK(outline.splitAt(4).isEmpty());

    // The first part keeps (10, 10), (0, 10), (0, 0) and the rest takes (0, 0), (10, 0), (10, 10).
    // They meet at both ends, so joining them restores the closed square of area 100.
    const path rest = outline.splitAt(2);
    REQUIRE(outline.join(rest, 0.001));
    CHECK(outline.isClosed());
    CHECK(outline.toPolyline(0.001).Area() == Approx(100));
}

TEST_CASE("a path converts to SVG, to a painter path and back, and to measured pieces")
{
    path outline = through({{0, 0}, {12.345678, 0}});
    outline.cubicTo({0, 0}, {10, 5}, {5, 10});
    outline.close();
    // The transform adds 1 to each y, handles included, and 12.345678 is written with six
    // significant digits.
    CHECK(outline.toSvg(QTransform::fromTranslate(0, 1)).toStdString() ==
          R"(<path d="M0 1 L12.3457 1 C10 6, 5 11, 0 1 Z " stroke="black" stroke-width="1" fill="none" />)");
    // The handle (5, 10) sets this bound; the curve itself stays below it.
    CHECK(outline.controlBounds().Max().y == 10.0);

    QPainterPath both = outline.toPainterPath();
    both.addRect(20, 0, 5, 5);
    const std::vector<path> paths = PathsFromPainterPath(both);
    REQUIRE(paths.size() == 2);
    CHECK(paths[0].at(1).type == NodeType::CubicTo);
    CHECK(paths[0].toPolyline(0.001).Area() == Approx(outline.toPolyline(0.001).Area()));
    CHECK(paths[1].isClosed());

    const PathSegments segments = through({{0, 0}, {10, 0}, {10, 10}}).segments(0.1);
    // The start node has an entry too, so two sides give three pieces.
    REQUIRE(segments.pieces.size() == 3);
    CHECK(segments.fractions[1][1] == std::pair(0.5, 1.0));
    CHECK(segments.distanceTo({12, 5}) == 2.0);
    // An empty path has nothing to measure to, which is reported as -1.
    CHECK(path().segments(0.1).distanceTo({}) == -1.0);
}
