/*
 * Builds a map of the faces that outlines enclose, picks faces by point and turns the picks into
 * vectors. Picks are kept in the map, so both ways of treating touching faces are read from the
 * same two toggles. The second case covers the extension of open ends that stop short.
 */
#include "editing/RegionBuilding.h"

#include "EditingFixture.h"

TEST_CASE("picked faces that touch become one vector or one each")
{
    auto map = buildRegionMap({circle({0, 0}, 10), circle({10, 0}, 10)}, 0.025, 0.0);
    REQUIRE(map.faceCount() == 3);
    map.toggleAt({-5, 0});
    // The two circles make a lens and two crescents; the lens spans x = 0 to 10. With the left
    // crescent it fills one disc.
    CHECK(faceBoundary(map, map.toggleAt({5, 0}).faceId).GetBounds().Width() == Approx(10));

    const auto merged = pickedRegions(map, TouchingFaces::Merge);
    REQUIRE(merged.size() == 1);
    CHECK(!merged[0]->isOpen());
    CHECK(area(merged[0]) == Approx(100 * pi).epsilon(0.002));

    const auto apart = pickedRegions(map, TouchingFaces::KeepApart);
    REQUIRE(apart.size() == 2);
    CHECK(area(apart[0]) + area(apart[1]) == Approx(100 * pi).epsilon(0.002));
}

TEST_CASE("an extension closes a near miss, along the tangent at each end")
{
    const ElementList elements{rectangle(0, 0, 40, 20), polyline({{10, 0.3}, {10, 19.7}})};
    CHECK(buildRegionMap(elements, 0.025, 0.0).faceCount() == 1);
    CHECK(buildRegionMap(elements, 0.025, 0.5).faceCount() == 2);

    path curve;
    curve.moveTo({0, 0});
    curve.cubicTo({10, 10}, {0, 0}, {10, 0});
    const auto segments = extensionSegmentsOf(curve, 0.5);
    REQUIRE(segments.size() == 2);
    // The first control point coincides with the start, so the tangent there comes from the second
    // one, (10, 0).
    CHECK(segments[0].Last() == Point2d(-0.5, 0));
    CHECK(segments[1].Last() == Point2d(10, 10.5));
    CHECK(extensionSegmentsOf(elements[0]->geometry()->firstPath(), 0.5).empty());
}
