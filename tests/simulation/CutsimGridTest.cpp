/*
 * Checks the height grid directly, without an engine: which cells a cut lowers, which tiles it
 * marks, and how the removed volume is credited to toolpaths. `Slab` is a cutter with a trivial
 * shape, so each expected height and volume can be worked out by hand. Marks are read with
 * `takeDirty`, which also clears them, so a test has to take the marks of a new grid before it can
 * see those of a cut.
 */
#include "simulation/CutsimGrid.h"
#include "geometry/Point.h"
#include "simulation/cut_tool_pixel.h"

#include <doctest/doctest.h>

namespace {

/// A flat cutter that covers a rectangle.
class Slab : public cut_tool_pixel {
public:
    Slab(Point2d low, Point2d high, double z) : low(low), high(high), z(z) {}

    bool cut_height(Point& p) const override
    {
        // The rectangle includes its edges, so one whose corners coincide still cuts a single
        // cell. A point already at or below z is left alone, as a cutter cannot add material.
        if (p.x < low.x || p.x > high.x || p.y < low.y || p.y > high.y || p.z <= z)
            return false;
        p.z = z;
        return true;
    }
    void xy_bounds(double& xmin, double& ymin, double& xmax, double& ymax) const override
    {
        xmin = low.x;
        ymin = low.y;
        xmax = high.x;
        ymax = high.y;
    }
    double bottom_z() const override { return z; }

private:
    Point2d low;
    Point2d high;
    double z;
};

Slab everywhere(double z)
{
    // Such bounds do not fit into an int, so the grid has to clip them to its own size before it
    // counts in cells.
    return {{-1e300, -1e300}, {1e300, 1e300}, z};
}

/// Stock from z = -10 to 0, with cell (0, 0) at (100, 200).
CutsimGrid stock(int nx, int ny, double cell = 1.0)
{
    return {nx, ny, cell, 0.0, -10.0, {100, 200}, 0.005};
}

} // namespace

TEST_CASE("a cut lowers the cells under the cutter and marks just their tiles")
{
    CutsimGrid grid = stock(501, 2);
    REQUIRE(grid.tilesX == 3);
    for (int tile = 0; tile < 3; ++tile)
        CHECK(grid.takeDirty(tile, 0));

    // A drop of 0.004 is less than the 0.005 given to the grid, and does not count as a cut.
    CHECK_FALSE(grid.cut(everywhere(-0.004), 0));
    CHECK_FALSE(grid.cut(Slab({0, 0}, {99, 199}, -5), 0));
    // Covers cells 249 and 250 of row 1, which tiles 0 and 1 share. Two cells of area 1, cut 2
    // deep, make a volume of 4, and the id is the toolpath's index plus one.
    CHECK(grid.cut(Slab({349, 201}, {350, 201}, -2), 4));
    CHECK(grid.heights.data.GetData(250, 1).z == -2.0f);
    CHECK(grid.ids.GetData(249, 1) == 5);
    CHECK(grid.volumes()[4] == 4.0);
    CHECK(grid.takeDirty(0, 0));
    CHECK(grid.takeDirty(1, 0));
    CHECK_FALSE(grid.takeDirty(2, 0));
}

TEST_CASE("a cut that ends at the edge of a tile also marks the neighbours that overlap it")
{
    for (const auto& [cell, tilesMarked] :
         {std::pair(248, 1), std::pair(249, 4), std::pair(250, 4), std::pair(251, 1)}) {
        CutsimGrid grid = stock(300, 300);
        const auto takeAll = [&] {
            // Plus evaluates all four calls, where a logical or would stop at the first mark and
            // leave the others set.
            return grid.takeDirty(0, 0) + grid.takeDirty(1, 0) + grid.takeDirty(0, 1) + grid.takeDirty(1, 1);
        };
        takeAll();
        const Point2d place(100 + cell, 200 + cell);
        grid.cut(Slab(place, place, -1), 0);
        CHECK(takeAll() == tilesMarked);
    }
}

TEST_CASE("toolpaths beyond the last id still cut")
{
    CutsimGrid grid = stock(2, 2);
    grid.cut(everywhere(-1), 254);
    CHECK(grid.cut(everywhere(-2), 255));
    CHECK(grid.ids.GetData(0, 0) == 255);
    // Indices 254 and up share the id 255, so their volume is credited to nobody.
    CHECK(grid.volumes() == std::vector<double>(254, 0.0));
}

TEST_CASE("removed volume stays exact over millions of cells and counts no air below the stock")
{
    CutsimGrid grid = stock(2048, 2048, 0.5);
    const double area = 1024.0 * 1024.0;
    for (int pass = 1; pass <= 6; ++pass)
        grid.cut(everywhere(-0.5 * pass), 0);
    // The six passes have reached -3 and the stock ends at -10, so this removes 7 and not 9. The
    // sizes and depths are exact in binary, so the sums can be compared without a tolerance.
    grid.cut(everywhere(-12), 1);
    grid.cut(everywhere(-15), 2);
    CHECK(grid.volumes()[0] == 3 * area);
    CHECK(grid.volumes()[1] == 7 * area);
    CHECK(grid.volumes()[2] == 0.0);
}
