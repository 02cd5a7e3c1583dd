/*
 * Sorts six vectors into nest items twice, first with islands inside holes allowed as items of
 * their own, then without. The second list goes on to computeBoxAreas, which fills in the box of
 * the item. The order within each list is checked too.
 */
#include "editing/NestItems.h"

#include "foundation/progress.h"
#include "support/model/Vectors.h"

#include <doctest/doctest.h>

using namespace vectors;

TEST_CASE("vectors are sorted into parts, their holes, and what rides along")
{
    const DocElementExPtr plate = rectangle(0, 0, 100, 50);
    const DocElementExPtr hole = circle({25, 25}, 20);
    const DocElementExPtr island = circle({25, 25}, 5);
    const DocElementExPtr mark = polyline({{60, 10}, {120, 10}});
    const DocElementExPtr inHole = polyline({{10, 20}, {10, 30}});
    const ElementList all{island, mark, hole, plate, inHole, polyline({{0, 70}, {50, 80}})};

    const auto elementsOf = [](const std::vector<std::shared_ptr<NestData>>& members) {
        ElementList elements;
        for (const auto& member : members)
            elements.append(member->element);
        return elements;
    };
    std::vector<NestItem> items;
    REQUIRE(buildNestItems(all, items, 0.1, true, kr::progress::Create()));
    REQUIRE(items.size() == 2);
    CHECK((items[0].element == island));
    CHECK((elementsOf(items[1].holes) == ElementList{hole}));
    CHECK((elementsOf(items[1].attached) == ElementList{mark}));

    REQUIRE(buildNestItems(all, items, 0.1, false, kr::progress::Create()));
    REQUIRE(items.size() == 1);
    // The plate now carries what lies in it or crosses its edge, in input order; the line above it
    // belongs to nothing.
    CHECK((elementsOf(items[0].attached) == ElementList{island, hole, mark, inHole}));

    computeBoxAreas(items, 8);
    // Eight rotations include 45 degrees, where the 100 by 50 plate spans 150 / sqrt(2) both ways:
    // 11250, against 5000 when upright.
    CHECK(items[0].boxArea == doctest::Approx(150.0 * 150.0 / 2.0));
}
