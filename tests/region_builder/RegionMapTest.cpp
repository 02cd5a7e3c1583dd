/*
 * Feeds vector paths to RegionMap and checks the faces it finds, how clicks select them and the
 * outlines drawn around a selection. Input passes from commands to segments in scaled integers,
 * then to faces, and back to commands for the outlines. Most cases build a map, click points
 * inside faces and compare the enclosed area with one worked out by hand. Others call the segment
 * splitting and the polygon union directly.
 */
#include "region_builder/RegionMap.h"

#include "cad2d/path.h"
#include "region_builder/Arrangement.h"
#include "region_builder/Outlines.h"
#include "support/RegionInput.h"
#include "support/Shapes.h"

#include <doctest/doctest.h>

#include <limits>
#include <numbers>
#include <random>

using namespace select_areas;
using doctest::Approx;
using shapes::commands;
using std::numbers::pi;
using enum CommandType;

namespace {

using Paths = std::vector<CommandPath>;

// The circle is laid out around the origin and then moved to its centre. Nodes that draw nothing
// are skipped, and an explicit Close makes the path a closed one.
CommandPath circle(const Point2d& centre, double radius)
{
    path outline;
    outline.setCircle(radius);
    outline.translate({centre.x, centre.y});
    CommandPath result{{MoveTo, {outline.startPoint()}}};
    for (const path::node& node : outline) {
        if (node.isDrawing())
            result.push_back({CubicTo, {node.control1, node.control2, node.end}});
    }
    result.push_back({Close, {}});
    return result;
}

CommandPath box(double x, double y, double width, double height)
{
    return commands(shapes::rectangle(x, y, width, height));
}

// Stops the test case at once if the build fails, so callers can rely on a usable map.
RegionMap built(const Paths& paths, const BuildOptions& options = {})
{
    RegionMap map;
    REQUIRE(map.build(paths, options).ok);
    return map;
}

// Takes the map by value, so the clicks leave the caller's map unselected. Every click must
// select: one that misses all faces, or hits a face already picked and so drops it, ends the test
// case.
Paths outlinesAt(RegionMap map, std::initializer_list<Point2d> clicks)
{
    for (const Point2d& click : clicks)
        REQUIRE(map.toggleAt(click).selected);
    return map.selectedOutlines();
}

/// Holes count against the area.
double area(const Paths& outlines)
{
    double sum = 0.0;
    for (const CommandPath& outline : outlines) {
        path shape;
        // cubicTo wants the end point first, then the controls. A quadratic is raised to a cubic
        // with controls a third of the way from the middle control to either end: from (0, 0) over
        // (0, 3) to (3, 3) they are (0, 2) and (1, 3). Close adds nothing here, as the area is
        // taken of the closed shape.
        for (const auto& [type, points] : outline) {
            const Point2d from = shape.endPoint();
            if (type == CubicTo)
                shape.cubicTo(points[2], points[0], points[1]);
            else if (type == QuadTo)
                shape.cubicTo(points[1], (from + points[0] * 2) / 3, (points[1] + points[0] * 2) / 3);
            else if (type != Close)
                shape.lineTo(points[0]);
        }
        // Signed areas are summed, so a hole, which runs the other way round, subtracts itself.
        sum += shape.toPolyline(0.0001).SignedArea();
    }
    return sum;
}

Approx about(double value)
{
    // Allows roughly 0.2 percent, for example about 0.2 on an expected 100, to absorb flattening
    // and rounding to scaled integers.
    return Approx(value).epsilon(0.002);
}

long count(const Paths& outlines, CommandType type)
{
    long found = 0;
    for (const CommandPath& outline : outlines)
        found += std::ranges::count(outline, type, &PathCommand::type);
    return found;
}

} // namespace

TEST_CASE("crossing vectors divide the plane into the faces that one sees")
{
    // Nine lines each way leave 8 x 8 = 64 closed cells; the line ends sticking out bound nothing.
    for (const double degrees : {0.0, 31.0})
        CHECK(built(shapes::crossingLines(9, degrees)).faceCount() == 64);
    for (const std::int64_t tolerance : {1, 25}) {
        const Paths circles{circle({0, 0}, 10), circle({10, 0}, 10), circle({5, 8}, 10)};
        // Three circles that all overlap give three faces inside one circle only, three inside two
        // and one inside all three.
        CHECK(built(circles, {.tolerance = tolerance}).faceCount() == 7);
    }
}

TEST_CASE("a face knows its outline, sources, neighbours and depth")
{
    const RegionMap map = built({box(0, 0, 10, 10), box(10, 0, 10, 10), box(2, 2, 2, 2)});
    REQUIRE(map.faceCount() == 3);
    const Face& face = map.faces()[0];
    // Outlines are in scaled integers, 1000 to the unit, so 10 becomes 10000. The first edge runs
    // from (0, 10000) to (0, 0), which is the side drawn by the box's Close command.
    CHECK(face.outline == Ring{{0, 10000}, {0, 0}, {10000, 0}, {10000, 10000}});
    CHECK(face.edgeSources[0]->commandType == Close);
    CHECK(face.edgeSources[0]->t0 == 0.0);
    // Only faces that share an edge are neighbours: the small box inside touches nothing and is
    // not listed.
    CHECK(face.neighbours == std::vector{map.hitTest({15, 5}).faceId});

    const FaceInfo inner = map.faceInfo(map.hitTest({3, 3}).faceId);
    CHECK(inner.depth == 1);
    CHECK(inner.neighbours.empty());
    // Ids run from 0 to faceCount() - 1, so 3 is the first invalid one.
    CHECK_FALSE(map.faceInfo(3).valid);
}

TEST_CASE("clicks pick and drop faces, within the tolerance of their border")
{
    RegionMap map = built({box(0, 0, 10, 10)});
    // At the default scale a click 0.001 outside is one unit from the border and still hits, while
    // 0.002 misses. The later click at (5, 5) meets the selected face and therefore drops it.
    CHECK(map.toggleAt({10.001, 5}).selected);
    CHECK_FALSE(map.toggleAt({10.002, 5}).valid);
    CHECK_FALSE(map.toggleAt({5, 5}).selected);
    CHECK_FALSE(map.selectFace(1).valid);
    CHECK(map.selectedOutlines().empty());
    // Scaled by 1000, the first click stays in range and is merely a miss; the second, at 2.4e18,
    // is beyond the limit and throws instead of overflowing.
    CHECK_FALSE(map.hitTest({2.3e15, -2.3e15}).found);
    CHECK_THROWS_AS(map.hitTest({2.4e15, 0}), GeometryError);
}

TEST_CASE("a build says what it ignored and why it found nothing")
{
    RegionMap map = built({box(0, 0, 10, 10)});
    map.selectFace(0);
    // A build that finds nothing still replaces the old map and clears its selection.
    CHECK(map.build({}, {}).messages == Messages{"No input paths were provided."});
    CHECK(map.selectedFaceIds().empty());
    // Messages come in a fixed order: options first, then the ignored commands as they appear in
    // the path, then the overall result.
    CHECK(map.build({{{LineTo, {{1, 1}}}, {MoveTo, {{0, 0}}}, {CubicTo, {{1, 1}}}, {LineTo, {{1, 1}}}}}, {.scale = 0})
              .messages == Messages{"BuildOptions::scale must be positive; using default scale.",
                                    "Ignoring LineTo command before MoveTo.",
                                    "Ignoring CubicTo command with fewer than 3 points.",
                                    "Input paths did not produce any usable segments."});
    // In scaled units the triangle has legs of 3 and 2 and so an area of 3, below the default
    // threshold; a threshold of 0 keeps it.
    const Paths sliver{commands({{0, 0}, {0.003, 0}, {0, 0.002}, {0, 0}})};
    CHECK(map.build(sliver, {}).messages ==
          Messages{"Discarded 1 sliver region(s) below the configured area threshold.",
                   "Input geometry did not produce any bounded selectable regions."});
    CHECK(map.build(sliver, {.areaThreshold = 0}).faceCount == 1);
}

TEST_CASE("coordinates that cannot be scaled fail the build")
{
    RegionMap map;
    for (const double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300}) {
        // In the curve only a control point is bad and both ends are fine, so checking the end
        // points alone would not be enough.
        for (const PathCommand& command : {PathCommand{LineTo, {{bad, 0}}}, {CubicTo, {{1, 0}, {2, bad}, {3, 0}}}}) {
            const BuildResult result = map.build({box(0, 0, 1, 1), {{MoveTo, {{0, 0}}}, command}}, {});
            CHECK_FALSE(result.ok);
            CHECK(result.messages == Messages{"Coordinate exceeds safe integer scaling range."});
            // The valid box in the same input is not kept: one bad coordinate leaves the whole map
            // empty.
            CHECK(map.faceCount() == 0);
        }
    }
    // An extension can carry a line's end out of range although its input coordinates are small.
    CHECK_FALSE(map.build({commands({{0, 0}, {1, 0}})}, {.openPathExtension = INT64_MAX}).ok);
    // The corners scale to 2e18 and are accepted, but the area, 1.6e37 in scaled units, fits no
    // 64-bit integer.
    CHECK(map.build({box(-2e15, -2e15, 4e15, 4e15)}, {}).faceCount == 1);
}

TEST_CASE("near misses and near overlaps are closed within the tolerance")
{
    const auto line = [](std::uint64_t path, ScaledPoint a, ScaledPoint b) { return Segment{a, b, EdgeSource{path}}; };
    // The first line ends one unit short of the second. That is within the tolerance, so they are
    // joined and come back as four segments.
    CHECK(splitAtIntersections({line(0, {0, 0}, {9, 0}), line(1, {10, -5}, {10, 5})}, 1).size() == 4);
    // These cross at (5, 1.5), which is not an integer point; with no tolerance they still come
    // back as two segments.
    CHECK(splitAtIntersections({line(0, {0, 0}, {10, 3}), line(1, {0, 3}, {10, 0})}, 0).size() == 2);

    // The lines lie one unit apart and share the stretch from 50 to 100. They become a single
    // segment from 0 to 150 that keeps the source of the first path.
    const Segments overlapping{line(0, {0, 0}, {100, 0}), line(1, {50, 1}, {150, 1})};
    const Segments merged = splitAtIntersections(mergeCollinearOverlaps(overlapping, 1), 1);
    REQUIRE(merged.size() == 1);
    CHECK(merged[0].key() == EdgeKey({0, 1}, {150, 1}));
    CHECK(merged[0].source->pathIndex == 0);
}

TEST_CASE("extended open paths close a region")
{
    // Each side stops 1 short of both corners. Extended by 2000 scaled units, which is 2, the
    // sides cross at the corners and enclose 10 x 10; the overshoot adds no area.
    const Paths sides{commands({{1, 0}, {9, 0}}), commands({{10, 1}, {10, 9}}), commands({{9, 10}, {1, 10}}),
                      commands({{0, 9}, {0, 1}})};
    CHECK(built(sides).faceCount() == 0);
    CHECK(area(outlinesAt(built(sides, {.openPathExtension = 2000}), {{5, 5}})) == about(100));

    // The arch keeps its own curve although an extension leads into it; the one that leads out leaves no corner.
    const CommandPath arch{{MoveTo, {{0, 1}}}, {QuadTo, {{0, 11}, {10, 11}}}, {QuadTo, {{20, 11}, {20, 1}}}};
    const Paths closed =
        outlinesAt(built({commands({{-5, 0}, {25, 0}}), arch}, {.openPathExtension = 2000}), {{10, 5}});
    // The arch above the level of its ends accounts for 100 + 200 / 3, as each half covers five
    // sixths of a 10 by 10 square.
    CHECK(area(closed) == about(10 + 100 + 200.0 / 3));
    CHECK(count(closed, QuadTo) == 2);
}

TEST_CASE("outlines are drawn with the commands of the input")
{
    const Paths lens = outlinesAt(built({circle({0, 0}, 10), circle({10, 0}, 10)}), {{5, 0}});
    // Two circles of radius r whose centres are r apart share r * r * (2 * pi / 3 - sqrt(3) / 2),
    // about 122.8 here.
    CHECK(area(lens) == about(100 * (2 * pi / 3 - std::sqrt(3.0) / 2)));
    CHECK(count(lens, CubicTo) == 4);
    CHECK(count(lens, LineTo) == 0);

    const RegionMap boxes = built({box(0, 0, 10, 10), box(10, 2, 5, 5), box(-5, -5, 5, 5)});
    // The second box meets the right side at heights 2 and 7 and cuts it in three; the outline
    // must join the pieces into one line again.
    CHECK(count(outlinesAt(boxes, {{5, 5}}), LineTo) == 4);
    const Paths joined = outlinesAt(boxes, {{5, 5}, {12, 5}});
    CHECK(joined.size() == 1);
    CHECK(area(joined) == about(125));
    // The third box touches the first only at the corner (0, 0), which is not enough to merge
    // their outlines.
    CHECK(outlinesAt(boxes, {{5, 5}, {-2, -2}}).size() == 2);
}

TEST_CASE("every nesting level is decided by its own face")
{
    const RegionMap rings = built({circle({}, 30), circle({}, 20), circle({}, 10)});
    const Point2d outer(25, 0), middle(15, 0), inner(0, 0);
    // Areas follow from the squared radii 900, 400 and 100: the outer ring is 900 - 400 = 500,
    // with the inner disc 600, with the middle ring instead 900 - 100 = 800. Selecting all three
    // leaves no inner border.
    CHECK(area(outlinesAt(rings, {outer})) == about(500 * pi));
    CHECK(area(outlinesAt(rings, {outer, inner})) == about(600 * pi));
    CHECK(area(outlinesAt(rings, {outer, middle})) == about(800 * pi));
    CHECK(outlinesAt(rings, {outer, middle, inner}).size() == 1);
}

TEST_CASE("a face that fills its neighbour's notch is not inside it")
{
    // The small box shares part of the large one's top side, so it cuts a notch and not a hole:
    // 100 - 8 = 92.
    const RegionMap map = built({box(0, 0, 10, 10), box(4, 6, 2, 4)});
    CHECK(area(outlinesAt(map, {{1, 1}})) == about(92));
    CHECK(area(outlinesAt(map, {{1, 1}, {5, 8}})) == about(100));
}

TEST_CASE("the polygon union that stands in for a failed merge covers the same area, enclosed gaps left out")
{
    RegionMap grid = built(shapes::crossingLines(4, 0.0));
    for (FaceId id = 0; id < grid.faceCount(); ++id)
        grid.selectFace(id);
    // Drops the centre cell of the 3 by 3 grid. What is left is a frame of area 8 with two
    // outlines, its outside and its hole.
    grid.toggleAt({1.5, 1.5});
    for (const Paths& frame : {grid.selectedOutlines(), unionOutlines(grid, grid.selectedFaceIds())}) {
        CHECK(count(frame, Close) == 2);
        CHECK(area(frame) == about(8));
    }
}

TEST_CASE("an outline of two long curves stays curved beside a smaller face")
{
    // Only two points, (0, 0) and (20, 0), join the curves. Drawn as straight lines between them,
    // the blob would have no area at all.
    const CommandPath blob{{MoveTo, {{0, 0}}},
                           {CubicTo, {{0, -13}, {20, -13}, {20, 0}}},
                           {CubicTo, {{20, 13}, {0, 13}, {0, 0}}},
                           {Close, {}}};
    CHECK(count(outlinesAt(built({blob, box(30, 0, 2, 2)}), {{10, 0}, {31, 1}}), CubicTo) == 2);
}

TEST_CASE("a curve that crosses itself bounds a face on each side of the crossing")
{
    const RegionMap map = built({{{MoveTo, {{0, 0}}}, {CubicTo, {{37, 31}, {-16, 29}, {20, 0}}}, {Close, {}}}});
    REQUIRE(map.faceCount() == 2);
    for (const Face& face : map.faces()) {
        RegionMap copy = map;
        copy.selectFace(face.id);
        // Face areas are in square scaled units, and 1000 * 1000 of them make one square unit of
        // the input.
        CHECK(area(copy.selectedOutlines()) == Approx(face.area / 1e6).epsilon(0.02));
    }
}

TEST_CASE("the faces of random overlapping shapes cover them exactly once")
{
    // The fixed seed makes every run use the same shapes, so a failing round can be repeated.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> place(0.0, 40.0);
    for (int round = 0; round < 20; ++round) {
        CAPTURE(round);
        // Centres lie between 0 and 40 and sizes stay below 15.4, so every shape fits inside this
        // box. The faces must therefore add up to 100 x 100; an overlap or a gap would shift the
        // sum.
        Paths input{box(-30, -30, 100, 100)};
        for (int i = 0; i < 8; ++i) {
            const Point2d centre(place(random), place(random));
            const double size = 2 + place(random) / 3;
            input.push_back(i % 3 == 0   ? circle(centre, size)
                            : i % 3 == 1 ? commands(shapes::star(centre, size, size / 2))
                                         : commands(shapes::disc(centre, size, 200)));
        }
        RegionMap map = built(input, {.tolerance = round % 2 == 0 ? 1 : 25});
        double sum = 0.0;
        for (FaceId id = 0; id < map.faceCount(); ++id) {
            // Each face is measured alone, so the previous one has to be dropped first.
            map.clearSelection();
            map.selectFace(id);
            sum += area(map.selectedOutlines());
        }
        CHECK(sum == about(10000));
    }
}
