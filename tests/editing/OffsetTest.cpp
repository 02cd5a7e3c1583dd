/*
 * Checks offsetting, curve refitting and smoothing against figures that can be worked out by hand,
 * mostly areas and widths. Offsets and refits are plain functions from geometry to geometry.
 * Smoothing first returns entries, one for each input, and createSmoothAction then turns these
 * into a single undo step.
 */
#include "editing/Offset.h"

#include "EditingFixture.h"
#include "editing/CurveRefit.h"
#include "editing/Smooth.h"

TEST_CASE("a rectangle's offset has the area that its corners give it")
{
    const ElementList input{rectangle(0, 0, 100, 50)};
    // Growing by 6 adds 2 * 150 * 6 = 1800 to 5000, and four rounded corners add one full circle,
    // 36 pi. The second option keeps corners sharp, which gives 112 by 62.
    const std::pair<OffsetOptions, double> cases[] = {
        {{6.0}, 6800 + 36 * pi}, {{6.0, true}, 112.0 * 62}, {{-6.0}, 88.0 * 38}};
    for (const OffsetOutput output : {OffsetOutput::Polylines, OffsetOutput::Bezier}) {
        for (const auto& [options, expected] : cases) {
            const auto results = offsetElements(input, options, output);
            REQUIRE(results.size() == 1);
            CHECK(!results[0]->isOpen());
            CHECK(area(results[0]) == Approx(expected).epsilon(1e-4));
        }
        // 26 is more than half the height of 50, so nothing is left.
        CHECK(offsetElements(input, {-26.0}, output).empty());
    }
    CHECK(offsetElements(input, {6.0}, OffsetOutput::Bezier)[0]->firstPath().size() < 30);
}

TEST_CASE("a nested outline is a hole unless outlines are processed separately")
{
    const ElementList ring{circle({0, 0}, 20), circle({0, 0}, 10)};
    // The outer circle grows to 2 * 22 = 44 in both cases. As a hole the inner one shrinks to 2 *
    // 8 = 16; processed separately it grows to 2 * 12 = 24.
    for (const auto& [separately, innerWidth] : {std::pair{false, 16.0}, std::pair{true, 24.0}}) {
        const auto results = offsetElements(ring, {2.0, false, separately}, OffsetOutput::Bezier);
        REQUIRE(results.size() == 2);
        CHECK(results[0]->width() == Approx(44).epsilon(0.001));
        CHECK(results[1]->width() == Approx(innerWidth).epsilon(0.001));
    }
}

TEST_CASE("outside is to the left of an open line")
{
    for (const double distance : {3.0, -3.0}) {
        const auto results = offsetElements({polyline({{0, 0}, {10, 0}})}, {distance}, OffsetOutput::Bezier);
        REQUIRE(results.size() == 1);
        CHECK(results[0]->isOpen());
        CHECK(results[0]->boundingRect().center() == QPointF(5, distance));
    }
}

TEST_CASE("a refit keeps long sides straight, its ends in place, and its tabs")
{
    const path square = fitPolylineToPath(shapes::rectangle(0, 0, 50, 50), 0.05);
    // One start node, four cubics and the closing node.
    REQUIRE(square.size() == 6);
    CHECK(square.isClosed());
    // Control points of a straight side sit at 0.33 and 0.67 of its 50 units.
    CHECK(square[1].control1 == Point2d(16.5, 0));
    CHECK(square[1].control2 == Point2d(33.5, 0));

    CPolyline2d arc = shapes::disc({0, 0}, 10, 200);
    // Keeps the half circle from (10, 0) over the tab at (0, 10) to (-10, 0).
    arc.Trim(101);
    const auto fitted = refitPathGeometry(PathGeometry::create(path(arc), {{0, 0, {0, 10}}}), 0.05);
    CHECK(fitted->isOpen());
    CHECK(fitted->firstPath().endPoint() == Point2d(-10, 0));
    CHECK(fitted->tabs().size() == 1);

    const ElementGeometryPtr disc = CircleGeometry::create({0, 0}, 1);
    // For a circle the refit returns null and the comparison reports -1, which no real distance
    // can be.
    CHECK(!refitPathGeometry(disc, 0.05));
    CHECK(curveFitError(disc, fitted) == -1);
}

TEST_CASE("smoothing rounds convex and concave corners, and drops what is too narrow")
{
    // What rounding with radius 5 takes off a right angle: the 5 by 5 square less a quarter
    // circle, about 5.37.
    const double corner = 25 - 25 * pi / 4;
    const auto entries =
        smoothElements({rectangle(0, 0, 40, 40), polyline({{0, 0}, {40, 0}, {40, 20}, {20, 20}, {20, 40}, {0, 40}}),
                        rectangle(0, 0, 40, 8), polyline({{0, 0}, {40, 0}})},
                       5.0);
    CHECK(area(entries[0].geometries.at(0)) == Approx(1600 - 4 * corner).epsilon(5e-4));
    // The L has five convex corners, which lose this area, and one concave corner, which gains it.
    CHECK(area(entries[1].geometries.at(0)) == Approx(1200 - 5 * corner + corner).epsilon(5e-4));
    // A height of 8 has no room for a circle of diameter 10, and an open line has no area to
    // smooth.
    CHECK(entries[2].geometries.empty());
    CHECK(entries[3].geometries.empty());
}

TEST_CASE("smoothing bridges the narrow mouth of a C, and leaves its inside open")
{
    // The mouth is 4 wide, from y = 48 to 52, so a radius of 5 closes it. The 60 by 60 inside then
    // becomes an outline of its own.
    const CPolyline2d slitFrame{{0, 0},   {100, 0}, {100, 48}, {80, 48},   {80, 20}, {20, 20}, {20, 80},
                                {80, 80}, {80, 52}, {100, 52}, {100, 100}, {0, 100}, {0, 0}};
    const auto results = smoothElements({polyline(slitFrame)}, 5.0).at(0).geometries;
    REQUIRE(results.size() == 2);
    CHECK(area(results[0]) == Approx(100 * 100).epsilon(0.01));
    CHECK(area(results[1]) == Approx(60 * 60).epsilon(0.01));
}

TEST_CASE_FIXTURE(EditingFixture, "a shape that smoothing splits becomes closed pieces in one undo step")
{
    const ElementList inputs = select({polyline(shapes::narrowNeck().front()), rectangle(0, 50, 40, 8)});
    const ElementGeometryPtr strip = shape(1);
    doc.pushUndo(createSmoothAction(&doc, smoothElements(inputs, 5.0), SmoothedOriginals::Replace));
    REQUIRE(doc.elements().size() == 3);
    CHECK(doc.openElementCount() == 0);
    CHECK(shape(0)->width() < 22);
    // Smoothing leaves nothing of the strip, so its original geometry stays even though originals
    // are replaced.
    CHECK(shape(1) == strip);
    doc.undo();
    CHECK(doc.elements() == inputs);
}
