/*
 * Checks the heights that relief components add to a map, along with their bounds and outlines.
 * Most cases merge one component into an empty map and compare single cells with heights worked
 * out from the shape's geometry. A document is made only where a shape needs one to be built or
 * rebuilt.
 */
#include "elements/ElementGeometry.h"
#include "support/model/Reliefs.h"

#include <doctest/doctest.h>

using namespace art;
using namespace reliefs;
using doctest::Approx;

namespace {

/// 100 by 100 mm in cells of 0.1 mm.
std::shared_ptr<vlArtDoc> stock()
{
    auto doc = vlArtDoc::create();
    doc->initializeDocument(100, 100, DocResolution::OneMillion);
    return doc;
}

// Merges the component alone into an empty map of 0.1 mm cells, so index 300 stands for 30 mm and
// untouched cells stay Empty.
relief merged(Component& component)
{
    relief map(1000, 1000, relief::Empty);
    component.merge(map, 0.1);
    return map;
}

} // namespace

TEST_CASE("a tapered pill is the hull of its two spheres")
{
    const Point from(30, 40, 2);
    const Point to(70, 55, 6);
    const relief map = merged(*pill(from, to, 12, 5));
    double worst = 0.0;
    int filled = 0;
    for (int y = 0; y < 1000; y += 7) {
        for (int x = 0; x < 1000; x += 7) {
            if (relief::isEmpty(map.get(x, y)))
                continue;
            double gap = 1e9;
            // The sphere at t has radius 12 - 7 * t, falling from 12 to 5. The smallest distance
            // to any of these spheres is zero on the hull, positive outside and negative inside.
            // The limit of 1.001 lets t reach the far end despite rounding.
            for (double t = 0; t < 1.001; t += 0.005)
                gap = std::min(gap,
                               Point(x * 0.1, y * 0.1, map.get(x, y)).Distance(from + (to - from) * t) - (12 - 7 * t));
            worst = std::max(worst, std::abs(gap));
            ++filled;
        }
    }
    // Without this an empty map would pass, since the worst gap would stay at zero.
    CHECK(filled > 1900);
    CHECK(worst < 0.01);
}

TEST_CASE("a cylinder shows its upper half, its lower half under Min, and a ball when it has no length")
{
    CylinderShape tube;
    tube.setParameters({{Point(20, 50, 8), Point(80, 50, 8)}, {3, 3}, {10, 10}, {false, false}, true});
    tube.setBaseHeight(1);
    // The cell lies 6 off an axis at height 8 + 1 = 9. With radii of 10 across and 3 up, the
    // surface is 3 * sqrt(1 - 0.36) = 2.4 above it.
    CHECK(merged(tube).get(500, 560) == Approx(9 + 2.4).epsilon(0.001));
    // At 19 mm the cell is past the flat end at 20; a rounded end would have covered it.
    CHECK(merged(tube).get(190, 500) == relief::Empty);
    tube.setMergeType(MergeType::Min);
    CHECK(merged(tube).get(500, 560) == Approx(9 - 2.4).epsilon(0.001));
    CHECK(merged(*pill({50, 50, 0}, {50, 50, 0}, 5, 5)).get(530, 500) == Approx(4).epsilon(0.002));
}

TEST_CASE("a cylinder or plane that is refused leaves the composite untouched")
{
    for (const ComponentPtr& refused : ComponentList{std::make_shared<CylinderShape>(), std::make_shared<PlaneShape>(),
                                                     pill({0, 0, 0}, {9, 0, 0}, 0, 1)}) {
        // With a raised base, a refused shape that still merged anything would show up as a
        // height.
        refused->setBaseHeight(5);
        CHECK(merged(*refused).maxHeight() == relief::Empty);
    }
}

TEST_CASE("every kind has its heights, and takes them and its bounds along when moved")
{
    const auto doc = stock();
    const auto moulding = std::make_shared<RevolveShape>();
    moulding->setParameters({.profile = {{20, 30}, {20, 25}, {40, 25}}, .spin = false});
    // The heights are those at (30, 33), 3 mm off the centre. For the pill that is 1 + sqrt(25 -
    // 9) = 5, for the funnel 5 * 3 / 10 = 1.5.
    const std::pair<ComponentPtr, double> cases[] = {
        {slab(*doc, shapes::square({30, 30}, 20), 4), 4},
        {wedge(*doc, 40, 20, 0.5, {.angle = 90, .zScale = 2, .offsetX = 30, .offsetY = 30}), 2 * 2.6},
        {ramp(shapes::square({30, 30}, 20), 0.5), 15},
        {pill({25, 30, 1}, {35, 30, 1}, 5, 5), 5},
        {funnel({30, 30}, 10, 5), 1.5},
        {moulding, 4},
    };
    for (const auto& [component, height] : cases) {
        CAPTURE(component->name());
        CHECK(merged(*component).get(300, 330) == Approx(height).epsilon(0.002));
        component->applyTransform(mat3::translate(40, 10));
        CHECK(merged(*component).get(700, 430) == Approx(height).epsilon(0.002));
        CHECK(merged(*component).get(300, 330) == relief::Empty);
        CHECK(component->bounds().Center().Distance({70, 40}) < 0.5);
    }
}

TEST_CASE("a picture's brightness becomes height, with its top line at the far side")
{
    QImage picture(1, 3, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
    picture.setPixel(0, 1, qRgb(255, 0, 0));
    picture.setPixel(0, 2, qRgb(0, 0, 0));
    // Map rows count from the near side, so the top pixel lands in row 2. Being transparent it
    // takes the full height of 6. Red averages a third of full brightness and gives 2; black
    // leaves its cell Empty.
    const ReliefPtr map = getScaledImage(picture, 6, false, false);
    CHECK(map->get(0, 0) == relief::Empty);
    CHECK(map->get(0, 1) == Approx(2));
    CHECK(map->get(0, 2) == 6);
    CHECK(getScaledImage(picture, 6, true, true)->get(0, 2) == 0);
}

TEST_CASE("a component builds again only when its parameters changed")
{
    const auto doc = stock();
    const auto shape = slab(*doc, shapes::square({30, 30}, 20), 4);
    const ConstReliefPtr built = shape->ownRelief();
    shape->setBaseHeight(2);
    shape->rebuildRelief(*doc);
    // The same object must still be there, not merely an equal one: the base height is no
    // parameter and must not cause a rebuild.
    CHECK(shape->ownRelief() == built);
    shape->setParameters({.height = 5});
    shape->rebuildRelief(*doc);
    CHECK(shape->ownRelief()->maxHeight() == 5);
}

TEST_CASE("outlines enclose what reaches the height, in millimetres")
{
    const auto doc = stock();
    const std::shared_ptr<ModelShape> domes[] = {hemisphere(*doc, {60, 40}, 20),
                                                 pill({60, 40, 0}, {60, 40, 0}, 20, 20)};
    for (const auto& dome : domes) {
        dome->setBaseHeight(7);
        const ModelShape::Outlines outlines = dome->outlineVectors(12, doc->composite().grid());
        REQUIRE(outlines.size() == 1);
        const QRectF box = outlines[0]->painterPath().boundingRect();
        // The level counts from the component's own base, so the base height of 7 plays no part.
        // At 12 a sphere of radius 20 has a section of radius sqrt(400 - 144) = 16, which is 32
        // wide; at 21 nothing is left.
        CHECK(box.width() == Approx(32).epsilon(0.015));
        CHECK(box.center().x() == Approx(60).epsilon(0.005));
        CHECK(dome->outlineVectors(21, doc->composite().grid()).empty());
    }
}
