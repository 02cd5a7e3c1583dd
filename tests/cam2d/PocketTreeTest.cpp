/*
 * Checks how loose contours and islands become a tree of pockets, how two such trees intersect,
 * and how open polylines are hung into one. The sorting and intersecting cases reduce each pocket
 * to rounded areas, its own first and then its islands', so whole results compare as lists of
 * numbers. The last case builds a tree directly with InsertContours and watches polylines move
 * between nodes.
 */
#include "cam2d/PocketTree.h"
#include "foundation/progress.h"
#include "support/Shapes.h"

#include <doctest/doctest.h>

using namespace pocket_sort;
using namespace shapes;

namespace {

PocketList build(const Outlines& contours, const Outlines& islands, double z = 0.0)
{
    PocketList pockets;
    BuildPocketTree(pockets, atHeight(contours, z), atHeight(islands, z), kr::progress::Create());
    return pockets;
}

/// For each pocket its area, then the areas of its islands.
using Areas = std::vector<std::vector<long>>;

// Rounding to whole numbers lets results compare with ==, in the order in which the pockets and
// islands are stored.
Areas areasOf(const PocketList& pockets)
{
    Areas areas;
    for (const auto& pocket : pockets) {
        areas.push_back({std::lround(CPolyline2d(pocket->contour).Area())});
        for (const CPolyline& island : pocket->islands)
            areas.back().push_back(std::lround(CPolyline2d(island).Area()));
    }
    return areas;
}

const CPolyline2d plate = rectangle(0, 0, 20, 20);

} // namespace

TEST_CASE("loose outlines are sorted into pockets with their islands")
{
    CHECK(areasOf(build({plate, plate}, {})) == Areas{{400}});
    CHECK(areasOf(build({plate}, {plate})).empty());
    // The plates overlap by half, and their union is 30 by 20.
    CHECK(areasOf(build({plate, rectangle(10, 0, 20, 20)}, {})) == Areas{{600}});
    // A nested contour becomes a pocket of its own, and the island inside both is listed under
    // each.
    CHECK(areasOf(build({plate, square({10, 10}, 10)}, {square({10, 10}, 2)})) == Areas{{400, 4}, {100, 4}});
    // An island across the wall is cut out of the contour: 400 - 5 * 10 = 350.
    CHECK(areasOf(build({plate}, {rectangle(15, 5, 10, 10)})) == Areas{{350}});
    // Overlapping islands merge into one of 6 by 4, and the one beyond the plate is dropped.
    CHECK(areasOf(build({plate}, {rectangle(2, 2, 4, 4), rectangle(4, 2, 4, 4), square({50, 50}, 4)})) ==
          Areas{{400, 24}});
    CHECK(areasOf(build({rectangle(0, 0, 0.001, 0.001), {}}, {})).empty());

    PocketList pockets;
    const auto cancelled = kr::progress::Create();
    cancelled->Kill();
    BuildPocketTree(pockets, atHeight({plate}), {}, cancelled);
    CHECK(pockets.empty());
}

TEST_CASE("two pocket lists intersect without the islands of either, at the first one's height")
{
    const PocketList first = build({plate}, {square({15, 5}, 2)}, -3.0);
    PocketList out;
    // Writes into out, which the height checks below read after the last call.
    const auto intersect = [&](const PocketList& second) {
        IntersectPocketTrees(first, second, out, kr::progress::Create());
        return areasOf(out);
    };
    CHECK(intersect(build({rectangle(20, 0, 20, 20)}, {})).empty());
    // The second list's island spans -5 to 25 and so covers the whole plate.
    CHECK(intersect(build({square({10, 10}, 60)}, {square({10, 10}, 30)})).empty());
    // The overlap is 10 by 20. The second island takes 2 by 5 off its edge, which leaves 190, and
    // the first list's island of 4 stays.
    CHECK(intersect(build({rectangle(10, -5, 20, 30)}, {rectangle(18, 10, 4, 5)})) == Areas{{190, 4}});
    CHECK(out.at(0)->contour.First().z == -3.0);
    CHECK(out.at(0)->islands.at(0).First().z == -3.0);
}

TEST_CASE("a polyline hangs under the deepest contour that holds all of it")
{
    PocketList tree;
    InsertContours(tree, atHeight({plate, square({5, 5}, 6), square({50, 5}, 6)}));
    REQUIRE(tree.size() == 2);
    pocket_node& root = *tree[0];
    CHECK(PlacePolyline(root, {{4, 4, 0}, {6, 6, 0}}));
    // One end lies in the small square, the other outside it, so the polyline belongs to the root.
    CHECK(PlacePolyline(root, {{4, 4, 0}, {15, 15, 0}}));
    CHECK(PlacePolyline(root, {{14, 14, 0}, {15, 15, 0}}));
    CHECK_FALSE(PlacePolyline(root, {{4, 4, 0}, {30, 6, 0}}));
    CHECK(root.children.at(0)->polylines.size() == 1);
    CHECK(root.polylines.size() == 2);

    // The new square spans 12 to 18 and holds the polyline from 14 to 15, which must move down
    // from the root into it.
    const CPolyline late(square({15, 15}, 6));
    REQUIRE(root.Insert(late, kr::ToClipperPaths(late)));
    CHECK(root.children.at(1)->polylines.size() == 1);
    CHECK(root.polylines.size() == 1);
}
