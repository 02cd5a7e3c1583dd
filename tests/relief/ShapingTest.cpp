/*
 * Checks how outlines and distance maps become heights, and how those heights are merged, gridded
 * and painted as triangles. Small maps are compared cell by cell with slow but simple
 * calculations, or with sums that can be done by hand. A shared counting helper walks the maps,
 * mostly to count the cells that disagree, so a passing comparison gives zero. Random maps use
 * fixed seeds, which lets a failure be repeated.
 */
#include "relief/ArtDocComposite.h"
#include "relief/Component.h"
#include "relief/DistanceTransform.h"
#include "relief/ReliefOperations.h"
#include "relief/TriangleRasterizer.h"
#include "support/Shapes.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <array>
#include <future>
#include <random>

using namespace art;
using doctest::Approx;

namespace {

/// 100 by 100 cells of 1 mm.
struct SmallStock : ArtDocComposite {
    SmallStock() { setGrid({1.0, 1.0, 100, 100}); }
};

// Adds up the predicate's results, true counting as 1. Some callers use it as a plain loop over
// the cells: their predicate does its work as a side effect and returns false.
template <typename Predicate>
int countCells(const relief& map, Predicate predicate)
{
    int count = 0;
    for (int y = 0; y < map.height(); ++y) {
        for (int x = 0; x < map.width(); ++x)
            count += predicate(x, y);
    }
    return count;
}

relief randomSites(int width, int height, double share, unsigned seed)
{
    std::mt19937 random(seed);
    relief map(width, height, 0.0f);
    map.map([&](float) { return float(std::bernoulli_distribution(share)(random)); });
    return map;
}

// Starts from the distance to the border because border cells count as sites. With no site set,
// cell (3, 5) of a 41 by 29 map gives min(3, 5, 37, 23) = 3.
double nearestSite(const relief& map, int x, int y)
{
    double nearest = std::min({x, y, map.width() - 1 - x, map.height() - 1 - y});
    countCells(map, [&](int i, int j) {
        if (map.get(i, j) != 0.0f)
            nearest = std::min(nearest, std::hypot(i - x, j - y));
        return false;
    });
    return nearest;
}

} // namespace

TEST_CASE("the distance transform equals brute force")
{
    // The maps with a share of 0 leave the border as the only source of distance. In the 1 by 9
    // and 9 by 2 maps all cells lie on it, so the distance is 0 throughout.
    for (const relief& map : {randomSites(41, 29, 0.01, 1), randomSites(23, 40, 0.3, 2), randomSites(30, 30, 0, 3),
                              randomSites(1, 9, 0, 4), randomSites(9, 2, 0, 5)}) {
        const ReliefPtr distances = distanceTransform(map);
        CHECK(countCells(map, [&](int x, int y) {
                  return std::abs(distances->get(x, y) - nearestSite(map, x, y)) > 1e-5;
              }) == 0);
    }
}

TEST_CASE("the round shape is the highest of all caps on the ridge cells")
{
    const ReliefPtr distances = distanceTransform(randomSites(110, 90, 0.0006, 7));
    const ReliefPtr ridges = skeleton(*distances);
    for (const double angle : {5.0, 45.0, 89.9}) {
        relief expected(110, 90, relief::Empty);
        countCells(*ridges, [&](int cx, int cy) {
            // The product is 0 off the ridge, and the test on radius below then skips the inner
            // pass over the map.
            const double radius = ridges->get(cx, cy) * distances->get(cx, cy);
            // The cap meets the ground at the given angle, which makes its sphere larger than its
            // footprint. A radius of 10 cells at 45 degrees needs a sphere of 14.14, and the cap
            // rises 0.5 * (14.14 - 10) = 2.07 at its centre.
            const double sphere = radius / std::sin(angle * std::numbers::pi / 180);
            return radius > 0 && countCells(expected, [&](int x, int y) {
                       const double m = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                       if (m <= radius * radius && distances->get(x, y) > 0)
                           expected.raise(
                               x, y,
                               0.5 * (std::sqrt(sphere * sphere - m) - std::sqrt(sphere * sphere - radius * radius)));
                       return false;
                   });
        });
        const ReliefPtr shape = roundFromDistanceTransform(*distances, 0.5, angle);
        CAPTURE(angle);
        // Without this, a seed that yields no usable ridge would let two empty maps agree.
        CHECK(expected.maxHeight() > 0.1);
        CHECK(countCells(expected,
                         [&](int x, int y) { return std::abs(shape->get(x, y) - expected.get(x, y)) > 1e-4; }) == 0);
    }
}

TEST_CASE("shapes follow their angle and height limit")
{
    const SmallStock stock;
    const shapes::Outlines square{shapes::rectangle(10, 10, 39, 39)};
    // The edges count as filled, so the square covers cells 10 to 49, and cell 29 is 20 cells from
    // the nearest empty one, cell 9. At 45 degrees that makes a height of 20.
    const auto centre = [&](ShapeType type, double angle, HeightLimit limit = HeightLimit::None) {
        return operations::shapeFromVectors(stock, type, square, angle, limit, 2.0)->get(29, 29);
    };
    CHECK(centre(ShapeType::Flat, 45) == 2.0f);
    CHECK(centre(ShapeType::Angle, -45) == Approx(20));
    CHECK(centre(ShapeType::Angle, 90) == centre(ShapeType::Angle, 89.9));
    CHECK(centre(ShapeType::Angle, 45, HeightLimit::Limit) == 2.0f);
    // The tolerance leaves room for a slope just short of vertical: at 89.9 degrees the cap is
    // about 19.965 high.
    CHECK(centre(ShapeType::Round, 90) == Approx(20).epsilon(0.005));
    CHECK(centre(ShapeType::Round, -90) == Approx(-20).epsilon(0.005));
    // Unscaled, this cap would be 20 * (2 - 1.732) = 5.36 high; Scale brings its top to the limit
    // of 2.
    CHECK(centre(ShapeType::Round, 30, HeightLimit::Scale) == Approx(2));
}

TEST_CASE("an outline that leaves the stock keeps its edges inside it")
{
    const ReliefPtr map = operations::shapeFlat(SmallStock(), {{{-100, 0}, {300, 0}, {300, 100}, {-100, 0}}}, 1.0);
    // The sloping edge is y = (x + 100) / 4, entering at row 25 and leaving near row 49. Comparing
    // two truth values catches both cells left out and cells filled by mistake.
    CHECK(countCells(*map, [&](int x, int y) { return (map->get(x, y) == 1.0f) != (4 * y <= x + 100); }) == 0);
}

TEST_CASE("nested and crossing outlines fill by the odd rule, on several threads at once")
{
    const SmallStock stock;
    const shapes::Outlines outlines{shapes::rectangle(10, 10, 40, 40), shapes::rectangle(15, 15, 10, 10),
                                    shapes::rectangle(40, 40, 20, 20)};
    std::vector<std::future<ReliefPtr>> runs;
    // The tasks share stock and outlines by reference. Those are declared before the futures,
    // whose destructors wait for the tasks, so they outlive the threads even if a check throws.
    for (int i = 0; i < 8; ++i)
        runs.push_back(std::async(std::launch::async, [&] { return operations::rasterize(stock, outlines); }));
    for (auto& run : runs)
        CHECK(std::ranges::count(run.get()->samples(), 1.0f) == 1600 - 100 + 400 - 2 * 100);
}

TEST_CASE("each merge type combines with a filled and an empty cell")
{
    struct Case {
        MergeType type;
        float overFive, overEmpty, overEmptyAsSurface;
    };
    for (const Case& c :
         {Case{MergeType::Add, 8, 3, 3}, Case{MergeType::Subtract, 2, -10003, -3}, Case{MergeType::Min, 3, 3, 3},
          Case{MergeType::Max, 5, 3, 3}, Case{MergeType::Equal, 3, 3, 3}}) {
        relief placed(3, 1, {5, relief::Empty, 7});
        relief surface = placed;
        // The placement turns the stored 2 into 3, so this call and the next merge the same
        // height. The last source cell is empty and must leave the 7 alone for all five types.
        applyRelief(placed, relief(3, 1, {2, 2, relief::Empty}), c.type, mat3::scale(0.5), 0.5, 1.0);
        mergeRelief(surface, relief(3, 1, {3, 3, relief::Empty}), c.type);
        CHECK(placed == relief(3, 1, {c.overFive, c.overEmpty, 7}));
        CHECK(surface == relief(3, 1, {c.overFive, c.overEmptyAsSurface, 7}));
    }
}

TEST_CASE("the grid follows the preset, covers the stock, and is never too long to be read back")
{
    ArtDocComposite composite;
    Doc::init(composite, 200, 100, DocResolution::OneMillion);
    // A million cells at 2 to 1 need 1414.2 columns, rounded up to 1415. The rows follow from the
    // sample size: 100 / (200 / 1415) = 707.5, hence 708.
    CHECK(composite.grid() == ReliefGrid(200.0 / 1415, 1.0, 1415, 708));
    using Size = std::pair<double, double>;
    for (const auto& [width, height] : {Size(20000, 25), Size(25, 20000), Size(25, 2440), Size(40, 900)}) {
        Doc::init(composite, width, height, DocResolution::OneMillion);
        const ReliefGrid grid = composite.grid();
        CHECK(grid.isValid());
        // The rows must reach the end of the stock with less than one to spare; the small negative
        // bound only allows for rounding.
        CHECK(grid.countY - height / grid.sampleSize > -1e-6);
        CHECK(grid.countY - height / grid.sampleSize < 1.0);
    }
}

TEST_CASE("drawn edges mark a triangle that is too thin to cover a cell, clipped to the map")
{
    relief map(4, 2, relief::Empty);
    TriangleRasterizer rasterizer(map, TriangleRasterizer::Mode::KeepHigher);
    const Point a(-4, 1.2, 0), b(12, 1.2, 16), c(12, 1.4, 16);
    rasterizer.addTriangle(a, b, c);
    // The triangle lies between y = 1.2 and 1.4 and so contains no whole row.
    CHECK(map.maxHeight() == relief::Empty);
    rasterizer.addTriangle(a, b, c, TriangleRasterizer::Edges::Draw);
    // The edges fall on row 1, where the height is x + 4. Columns 0 to 3 receive 4 to 7, and the
    // rest of the triangle is clipped.
    CHECK(map == relief(4, 2, {relief::Empty, relief::Empty, relief::Empty, relief::Empty, 4, 5, 6, 7}));
}

TEST_CASE("painting part of a grid gives those cells what painting the whole grid gives them")
{
    using Mode = TriangleRasterizer::Mode;
    // In turn: one inside the grid, one leaving it at the low corner and missing the window, one
    // leaving it at the far sides, and one about a cell in size, also outside the window.
    const std::vector<std::array<Point, 3>> triangles{
        {Point(3.2, 4.7, 1), Point(40.5, 9.25, 3), Point(17, 38.9, 2)},
        {Point(-20, -5, 4), Point(12, 2.5, 0), Point(5, 30, 6)},
        {Point(25, 25, 1), Point(90, 31, 1), Point(26, 70, 9)},
        {Point(10, 10, 5), Point(10.4, 10.2, 5), Point(10.1, 10.9, 5)},
    };
    for (const Mode mode : {Mode::Set, Mode::KeepHigher, Mode::KeepLower}) {
        CAPTURE(int(mode));
        relief whole(50, 40, relief::Empty);
        TriangleRasterizer everywhere(whole, mode);
        relief part(25, 20, relief::Empty);
        TriangleRasterizer window(part, mode, 20, 10, whole.width(), whole.height());
        for (const auto& [a, b, c] : triangles) {
            everywhere.addTriangle(a, b, c, TriangleRasterizer::Edges::Draw);
            window.addTriangle(a, b, c, TriangleRasterizer::Edges::Draw);
        }
        int differing = 0;
        for (int y = 0; y < part.height(); ++y) {
            for (int x = 0; x < part.width(); ++x)
                differing += part.get(x, y) != whole.get(x + 20, y + 10);
        }
        // The comparison is exact, so the window's offset must not change even the rounding of a
        // height.
        CHECK(differing == 0);
        CHECK(part.maxHeight() > 0);
    }
}
