/*
 * Turns height maps into triangle meshes and checks them by measurement: the volume below them,
 * gaps between neighbouring triangles, and triangle counts for simple maps. The helpers work on
 * plain triangle lists, so they serve both the rendering call and the mesher with an explicit
 * budget.
 */
#include "relief/MapToMesh.h"

#include <doctest/doctest.h>

#include <cmath>
#include <map>
#include <numbers>

using art::relief;
using doctest::Approx;

namespace {

template <typename Height>
relief mapOf(int width, int height, Height heightAt)
{
    relief map(width, height, 0.0f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            map.set(x, y, static_cast<float>(heightAt(x, y)));
    }
    return map;
}

/// Under the triangles, which run clockwise seen from above.
double volume(const std::vector<tri>& mesh)
{
    // Each triangle adds the prism below it, its area in plan times its mean height. Clockwise
    // triangles have a negative cross product, hence the subtraction; upright walls have no plan
    // area and add nothing.
    double sum = 0.0;
    for (const auto& [a, b, c] : mesh)
        sum -= (b - a).Cross(c - a).z / 2.0 * (a.z + b.z + c.z) / 3.0;
    return sum;
}

/// The edges above the floor that no neighbour runs along in the opposite direction.
int openEdges(const std::vector<tri>& mesh)
{
    // Each directed edge counts up and its reverse counts down, so an edge shared by two triangles
    // cancels. Keys are exact floats: neighbours that differ in the last bit count as open.
    std::map<std::array<float, 6>, int> balance;
    for (const tri& t : mesh) {
        for (int i = 0; i < 3; ++i) {
            const Pointf& a = t[i];
            const Pointf& b = t[(i + 1) % 3];
            // Edges lying on the floor are left out, so the mesh may be open underneath.
            if (a.z > 0.01f || b.z > 0.01f) {
                ++balance[{a.x, a.y, a.z, b.x, b.y, b.z}];
                --balance[{b.x, b.y, b.z, a.x, a.y, a.z}];
            }
        }
    }
    // An open edge leaves +1 in one direction and -1 in the other; counting the positive entries
    // finds it once.
    return static_cast<int>(std::ranges::count_if(balance, [](const auto& edge) { return edge.second > 0; }));
}

} // namespace

TEST_CASE("a hemisphere's mesh has its volume")
{
    const relief map = mapOf(500, 450, [](int x, int y) {
        // Dividing by 100 turns squared cells of 0.1 into squared units, giving a dome of radius
        // 20 that fits inside the map.
        const double squared = 400.0 - (std::pow(x - 260, 2) + std::pow(y - 220, 2)) / 100.0;
        return squared > 0 ? std::sqrt(squared) : relief::Empty;
    });
    CHECK(volume(*renderModelTriangles(map, 0.1)) == Approx(2.0 / 3.0 * std::numbers::pi * 8000).epsilon(0.01));
}

TEST_CASE("the mesh covers a map of any proportions and is closed down to the floor")
{
    for (const auto& [width, height] : {std::pair(129, 129), std::pair(400, 70), std::pair(37, 251)}) {
        const relief map =
            mapOf(width, height, [](int x, int y) { return 5 + 3 * std::sin(x / 7.0) * std::cos(y / 5.0); });
        // The small budget runs out before refinement is done, and the mesh must be closed even
        // then.
        for (const int budget : {2000, 250000}) {
            maptomesh::Params params;
            params.budget = budget;
            maptomesh::Stats stats;
            std::vector<tri> mesh;
            maptomesh::mapToMesh(stats, mesh, map, params);
            CAPTURE(width);
            CHECK(openEdges(mesh) == 0);
            CHECK(stats.budgetExhausted == (budget == 2000));
            // The waves nearly cancel out, leaving a mean height of 5. Samples sit at the corners
            // of cells, so there is one cell fewer than samples each way.
            CHECK(volume(mesh) == Approx(5.0 * (width - 1) * (height - 1)).epsilon(0.02));
        }
    }
}

TEST_CASE("level and degenerate maps need no refinement")
{
    CHECK(renderModelTriangles(relief(9, 9, 3.0f), 1.0)->size() == 2);
    CHECK(renderModelTriangles(relief(9, 9, relief::Empty), 1.0)->empty());
    // A single column of samples spans no area and gives no triangles.
    CHECK(renderModelTriangles(relief(1, 3, {1, 2, 3}), 1.0)->empty());
}

TEST_CASE("a reduced map keeps the highest sample of each block")
{
    const relief reduced =
        maptomesh::detail::ReducedMap::fromMap(mapOf(5, 3, [](int x, int y) { return x + 10 * y; }), 2);
    // A side that does not divide evenly is rounded up, 5 by 3 becoming 3 by 2. The last column
    // and row come from partial blocks: 14 is the highest of 4 and 14.
    CHECK(reduced == relief(3, 2, {11, 13, 14, 21, 23, 24}));
}
