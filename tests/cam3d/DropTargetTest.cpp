/*
 * Checks where cutters come to rest on meshes and reliefs, by comparing the targets with plain
 * loops over all samples or triangles, or with heights worked out by hand. The helpers supply
 * rough test heights, a set of cutter shapes and repeatable places. A case drops a cutter through
 * the target and then lowers one shared tip onto each piece in turn, so that the tip ends at the
 * highest contact. Later cases cover whole paths, their refinement and the mesh's own grid, which
 * has to be built after pieces are added and before anything is dropped.
 */
#include <doctest/doctest.h>

#include <random>

#include "foundation/ArenaAllocator.h"
#include "support/Surfaces.h"

using doctest::Approx;
using namespace surfaces;

namespace {

// A step of 0.1 in y turns the added sine by 7.82 radians, more than a full circle, so
// neighbouring samples look unrelated and a cutter can be held by any of them.
double noise(double x, double y)
{
    return waves(x, y) + std::sin(x * 12.9 + y * 78.2);
}

double ledge(double x, double)
{
    // With samples every 0.1 the wall falls midway between 10.0 and 10.1, so rounding of a
    // coordinate cannot move a sample to the other side of it.
    return x > 10.05 ? 5.0 : 1.0;
}

std::vector<kr::drop_cutter> allShapes(double radius)
{
    // Most sizes scale with the radius, so one list serves cutters narrower and wider than a cell.
    // The second argument of ballCutter raises the resting height: further down, 0.5 over a
    // surface at 2.0 gives 2.5.
    return {ballCutter(radius),
            ballCutter(radius, 0.3),
            flatCutter(radius),
            veeCutter(radius),
            {radius, radius, radius / 3.0, 10.0, radius, 0.0},
            {radius, radius, 0.0, 0.5, 2.0 * radius, 0.0}};
}

// The tip is a copy that all the drops share. This relies on a drop raising the tip or leaving it
// alone: the result is then the highest contact with any face, corner or edge, or the starting
// height if nothing touches. Edges shared by two triangles are tried twice, which cannot change a
// maximum.
double dropOnEverything(const std::vector<kr::cl_geometry::Triangle>& mesh, const kr::drop_cutter& cutter, Point tip)
{
    for (const auto& [a, b, c] : mesh) {
        cutter.DropOnTriangle(tip, a, b, c);
        for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
            cutter.DropOnVertex(tip, Pointf(from));
            cutter.DropOnSegment(tip, from, to, 1e-6);
        }
    }
    return tip.z;
}

/// Beyond its border a relief stands as high as the border: a border sample reaches out to below the cutter's axis.
Point2d reachingOut(Point2d sample, const Point2d& first, const Point2d& last, const Point2d& axis)
{
    // The pointers lead into the local copy, so the caller's sample stays as it was. With a border
    // at 12 and the axis at x = 13.5, the sample (12, 4) becomes (13.5, 4); a corner sample can
    // move in both directions. The exact comparison needs the corners computed by the same
    // expression as the samples.
    for (auto [at, low, high, to] :
         {std::tuple(&sample.x, first.x, last.x, axis.x), std::tuple(&sample.y, first.y, last.y, axis.y)}) {
        if ((*at == low && to < low) || (*at == high && to > high))
            *at = to;
    }
    return sample;
}

/// The triangles of a square from the origin, and of the border carried out `cells` cells beyond it.
std::vector<kr::cl_geometry::Triangle> beyondTheBorder(const Height& height, double side, double cell, int cells)
{
    // Rounding keeps the number of cells right when the quotient comes out just below a whole
    // number.
    const int count = static_cast<int>(std::lround(side / cell));
    const auto at = [&](int i, int j) {
        // Only the height uses clamped indices. With cells of 1.0, the point at (-2, 3) takes the
        // height of (0, 3), which carries the border outward as level strips.
        return Point(i * cell, j * cell, height(std::clamp(i, 0, count) * cell, std::clamp(j, 0, count) * cell));
    };
    std::vector<kr::cl_geometry::Triangle> mesh;
    for (int j = -cells; j < count + cells; ++j) {
        for (int i = -cells; i < count + cells; ++i) {
            // Both triangles share the diagonal from (i, j) to (i + 1, j + 1). On rough heights
            // the other diagonal would describe a different surface, so the comparison with the
            // relief depends on this choice.
            mesh.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
            mesh.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    }
    return mesh;
}

/// Places over a square from the origin and a little beyond.
std::vector<Point2d> placesAround(const Point2d& origin, double side, int count)
{
    // The default seed makes the generator draw the same numbers on every run, so a failure can be
    // repeated.
    std::mt19937 random;
    std::uniform_real_distribution<float> place(-2.0f, float(side) + 2.0f);
    std::vector<Point2d> places;
    while (std::ssize(places) < count)
        places.push_back(origin + Point2d(place(random), place(random)));
    return places;
}

} // namespace

TEST_CASE("a wide cutter of any shape rests on the relief as on the highest of all samples")
{
    const Point2d origin(-1.0, 0.5);
    // A radius of 1.7 spans about 4 cells of the first size and 17 of the second, so many samples
    // lie under the cutter.
    for (const double cell : {0.4, 0.1}) {
        const auto heights = sample(noise, 12.0, cell);
        const art::ArtDropCutterTarget target(heights, cell, origin.x, origin.y);
        const Point2d last = origin + Point2d(heights->width() - 1, heights->height() - 1) * cell;
        for (const kr::drop_cutter& cutter : allShapes(1.7)) {
            if (cutter.GetRadius() == 0.0)
                continue;
            for (const Point2d& place : placesAround(origin, 12.0, 40)) {
                Point tip(place, -1.0);
                for (int row = 0; row < heights->height(); ++row) {
                    for (int column = 0; column < heights->width(); ++column) {
                        const Point2d at = origin + Point2d(column, row) * cell;
                        cutter.DropOnVertex(tip, {at, heights->get(column, row)});
                        // For a sample inside the border this repeats the drop above and changes
                        // nothing; only border samples are moved.
                        cutter.DropOnVertex(tip, {reachingOut(at, origin, last, place), heights->get(column, row)});
                    }
                }
                const kr::cl_point dropped = target.DropAt(place, cutter, -1.0);
                REQUIRE(dropped.position.z == Approx(tip.z).epsilon(1e-6));
                // The exact comparison works because a tip that touched nothing still holds the
                // starting height unchanged.
                REQUIRE(bool(dropped.noContact) == (tip.z == -1.0));
            }
        }
    }
}

TEST_CASE("a ball rests on a lone spike anywhere under it, out to its very rim")
{
    constexpr double Cell = 0.25;
    constexpr double Radius = 1.5;
    // Both 2.5 and the cell of 0.25 are exact in binary, so the sample meant to carry the spike
    // does compare equal.
    const auto heights = sample([](double x, double y) { return x == 2.5 && y == 2.5 ? 4.0 : 0.0; }, 5.0, Cell);
    const art::ArtDropCutterTarget target(heights, Cell, 0.0, 0.0);
    const kr::drop_cutter ball = ballCutter(Radius);
    // The contact height drops steeply at the rim. At 1.4999 the ball still rests at 4 - 1.5 +
    // sqrt(1.5² - 1.4999²), about 2.517, while beyond the rim only the floor at 0 is left to hold
    // it. Both directions have length 1, so the distance is kept.
    for (const double distance : {0.0, 0.3, 1.0, 1.4, 1.4999, 1.5 - 1e-9, 1.5, 1.5 + 1e-9}) {
        for (const Point2d& direction : {Point2d(1.0, 0.0), Point2d(0.6, -0.8)}) {
            CAPTURE(distance);
            const kr::cl_point dropped = target.DropAt(Point2d(2.5, 2.5) + direction * distance, ball, -1.0);
            // Near the rim the height changes fast, so the samples are measured from where the point was held.
            Point tip(Point2d(dropped.position.x, dropped.position.y), -1.0);
            for (int row = 0; row < heights->height(); ++row) {
                for (int column = 0; column < heights->width(); ++column)
                    ball.DropOnVertex(tip, {Point2d(column, row) * Cell, heights->get(column, row)});
            }
            REQUIRE(dropped.position.z == Approx(tip.z).epsilon(1e-6));
        }
    }
}

TEST_CASE("a mesh, and a relief under a narrow cutter, hold the cutter as all their triangles do")
{
    const auto facets = triangles(noise, 10.0, 1.0);
    // Four cells are enough for a place 2 beyond the border plus a radius of 1.3.
    const auto carriedOut = beyondTheBorder(noise, 10.0, 1.0, 4);
    const auto asMesh = mesh(noise, 10.0, 1.0);
    const auto asRelief = relief(noise, 10.0, 1.0);
    for (const double radius : {0.2, 1.3}) {
        for (const kr::drop_cutter& cutter : allShapes(radius)) {
            for (const Point2d& place : placesAround({}, 10.0, 100)) {
                const double expected = dropOnEverything(facets, cutter, {place, 0.0});
                REQUIRE(asMesh->DropAt(place, cutter, 0.0).position.z == Approx(expected).epsilon(1e-5));
                // The relief takes an edge that rises less than 1 in 20 as level.
                const double onRelief = dropOnEverything(carriedOut, cutter, {place, 0.0});
                // Taking a rise of 1 in 20 as level errs by up to 0.05 per unit of length, hence
                // 0.01 for the radius of 0.2 and 0.065 for 1.3.
                REQUIRE(std::abs(asRelief->DropAt(place, cutter, 0.0).position.z - onRelief) < 0.05 * radius);
            }
        }
    }
}

TEST_CASE("a cutter much smaller than the cells stays on top of a slab, and sinks only where the relief is empty")
{
    // With a spacing of 1.22 the last filled column is at 12.2 and the next, at 13.42, is empty. A
    // ball 0.5 wide fits between the samples, so testing samples alone would let it fall through.
    const auto slab = relief([](double x, double) { return x < 13.0 ? 10.0 : art::relief::Empty; }, 24.4, 1.22);
    for (double x = 0.0; x < 12.2; x += 0.061)
        REQUIRE(slab->DropAt({x, 0.7 * x}, ballCutter(0.25), 0.0).position.z == Approx(10.0));
    CHECK(slab->DropAt({20.0, 5.0}, ballCutter(0.25), 0.0).position.z == 0.0f);
    // Far beyond the grid the relief still stands as high as its border, or is as empty.
    CHECK(slab->DropAt({-50.0, 5.0}, ballCutter(0.25), 0.0).position.z == 10.0f);
    CHECK(slab->DropAt({-50.0, -50.0}, ballCutter(0.25), 0.0).position.z == 10.0f);
    CHECK(slab->DropAt({60.0, 5.0}, ballCutter(0.25), 0.0).noContact);
    // Neither coordinate can be turned into a grid index, and the answer must still be a plain
    // miss.
    CHECK(slab->DropAt({1e30, NAN}, ballCutter(0.25), 0.0).noContact);
}

TEST_CASE("paths and lines are sampled by the step")
{
    const auto target = relief([](double, double) { return 2.0; }, 10.0, 0.5);
    const kr::drop_cutter cutter = flatCutter(2.0);
    // The length is divided by the step and rounded to the nearest number of pieces: 2.4 gives two
    // pieces and three points, 2.6 gives three pieces and four points.
    for (const auto& [length, points] : {std::pair(0.9, 2), std::pair(2.4, 3), std::pair(2.6, 4)}) {
        CPolyline path{{1, 1, 9}, {1 + length, 1, 9}};
        CHECK(target->DropPath(path, cutter, 0.0, 1.0, kr::progress::Create()));
        CHECK(path.Size() == points);
        CHECK(path.GetBounds().max.z == 2.0);
    }

    ArenaAllocator arena(1024);
    cam::ClPointList list;
    // The list form puts three points on this line, where the vector form below puts two for the
    // same length and step.
    target->DropLine(arena, list, {1, 1, 0}, {2, 1, 0}, 1.0, cutter, 0.0);
    CHECK(list.size() == 3);
    // Dropping the list again replaces its heights: the second cutter rests 0.5 higher, at 2.5.
    target->DropPath(list, ballCutter(2.0, 0.5), 0.0, kr::progress::Create());
    CHECK(list.back()->position == Pointf(2, 1, 2.5));

    std::vector<kr::cl_point> samples;
    target->DropLine(samples, {1, 1, 0}, {2, 1, 0}, 1.0, cutter, 0.0);
    CHECK(samples.size() == 2);
    CHECK_THROWS_AS(target->DropLine(samples, {1, 1, 0}, {2, 1, 0}, 0.0, cutter, 0.0), kr::Exception);
}

TEST_CASE("refinement closes in on a wall, keeps the order and leaves the flats alone")
{
    const auto target = relief(ledge, 20.0, 0.1);
    const kr::drop_cutter cutter = flatCutter(1.0);
    CPolyline refined;
    // The wall comes at the seam between two chunks of the list, or inside one.
    for (const double start : {-0.5, -4.0}) {
        ArenaAllocator arena(4096);
        cam::ClPointList list;
        target->DropLine(arena, list, {start, 5, 0}, {19, 5, 0}, 0.1, cutter, 1.0);
        const std::size_t before = list.size();
        target->RefinePath(arena, list, 0.002, cutter, 1.0, kr::progress::Create());
        // Refining the whole line down to 0.002 would take nearly ten thousand points, so this
        // bound holds only if points are added near the wall alone.
        CHECK(list.size() < before + 40);
        refined.Clear();
        cam::ToPolyline(list.begin(), list.end(), refined);
        // In a run that enters this subcase, the refined list gives way to a vector that starts
        // from a coarser step of 0.5 and is refined by deviation. The checks after it are the same
        // for both.
        SUBCASE("by deviation")
        {
            std::vector<kr::cl_point> samples;
            target->DropLine(samples, {start, 5, 0}, {19, 5, 0}, 0.5, cutter, 1.0);
            target->RefinePath(samples, 0.002, cutter, 1.0, 0.0005, 0.0001, kr::progress::Create());
            refined.Clear();
            cam::ToPolyline(samples, refined);
        }
        // Gives doctest a run that passes by the branch above, so that the list itself is judged.
        SUBCASE("by bends") {}
        for (int i = 1; i < refined.Size(); ++i) {
            REQUIRE(refined[i].x > refined[i - 1].x);
            if (refined[i].z != refined[i - 1].z)
                CHECK(refined[i].x - refined[i - 1].x <= 0.002);
        }
        CHECK(refined.Last().z == 5.0);
    }
}

TEST_CASE("a drop on a mesh tells the slope that it touched")
{
    const auto ramp = mesh([](double x, double) { return x * std::sqrt(3.0); }, 10.0, 5.0);
    const kr::cl_point point = ramp->DropAt({3.0, 4.0}, ballCutter(1.0), 0.0);
    // The ramp rises at 60 degrees. A ball of radius 1 rests 1 / cos(60°) - 1 = 1 above the
    // surface under its axis, and the stored slope is that cosine, half of the scale.
    CHECK(point.position.z == Approx(3.0 * std::sqrt(3.0) + 1.0));
    CHECK(point.slope == kr::cl_point::SlopeScale / 2);
    CHECK_FALSE(point.noContact);
    CHECK_FALSE(point.fromDropPath);
}

TEST_CASE("the geometry's grid files each piece once, highest first")
{
    kr::cl_geometry geometry({{0, 0, 0}, {4, 4, 0}}, 2.0);
    CHECK_FALSE(geometry.AddLine({1, 1, 1}, {1, 1, 1}, {}, false, false));
    // A vertical line is accepted but leaves no line behind, and the point added next still gets
    // index 0.
    CHECK(geometry.AddLine({1, 1, 1}, {1, 1, 2}, {}, false, false));
    CHECK(geometry.Lines().empty());
    geometry.AddPoint({0, 0, 1}, {1, 0, 0}, false, false);
    geometry.AddPoint({0, 0, 1}, {0, 0, 1}, false, false);
    geometry.AddPoint({0.5, 0, 3}, {0, 0, 1}, false, false);
    geometry.AddPoint({-5, 0, 9}, {0, 0, 1}, false, false);

    const auto cancelled = kr::progress::Create();
    cancelled->Kill();
    CHECK_FALSE(geometry.BuildGrid(cancelled));
    // After a cancelled build a drop throws instead of answering from an unfinished grid.
    CHECK_THROWS_AS(geometry.DropAt({0, 0}, flatCutter(1.0), 0.0), kr::Exception);

    REQUIRE(geometry.BuildGrid(kr::progress::Create()));
    // Points 0 and 1 share a position, so only 0 is filed, and it ends up with the upward normal
    // of its twin. Point 2 comes first because it is higher, and point 3 lies outside the cell.
    CHECK(geometry.GetCell(0, 0).points == std::vector{2, 0});
    CHECK(geometry.Points()[0].normal.z == 1.0f);
    CHECK_THROWS_AS(geometry.GetCell(3, 0), kr::Exception);
}

TEST_CASE("vertical surfaces stand off from the mesh until they are removed")
{
    const auto ramp = mesh([](double x, double) { return x; }, 10.0, 5.0);
    const auto height = [&] { return ramp->DropAt({4.0, 5.0}, flatCutter(0.1), 0.0).position.z; };
    const std::size_t lines = ramp->Lines().size();
    REQUIRE(ramp->AddVerticalSurfaces(0.5, kr::progress::Create()));
    // Two by two cells give 8 triangles, and each adds 6 lines.
    CHECK(ramp->Lines().size() == lines + 8 * 6);
    // The grid is rebuilt so that drops meet the added surfaces. The rim of the cutter touches the
    // ramp at x = 4.1, which gives 4.1, or 4.6 with the offset of 0.5.
    ramp->ClearGrid();
    ramp->BuildGrid(kr::progress::Create());
    CHECK(height() == Approx(4.6));
    ramp->RemoveTemporary();
    CHECK(ramp->Lines().size() == lines);
    CHECK(height() == Approx(4.1));
}
