/*
 * Applies edits to a sample of each kind and compares outline and tabs with the plain transform
 * that the edit stands for. The two checkEdit helpers carry the general cases. The rest pins down
 * which kind an edit returns, when it hands back the same object, and how sizes and tabs are
 * adjusted. Geometries are not changed in place: an edit returns its result, so a sample can be
 * compared with it afterwards.
 */
#include "Samples.h"

#include "elements/Transforms.h"

#include <functional>

using doctest::Approx;

namespace {

/// Checks an edit of every sample against the transform that it stands for.
void checkEdit(const std::function<ElementGeometryPtr(const ElementGeometry&)>& edit,
               const std::function<QTransform(const ElementGeometry&)>& transform)
{
    for (const ElementGeometryPtr& sample : samplesWithTabs()) {
        CAPTURE(kindOf(sample));
        // The transform is asked for per sample, because mirroring depends on the centre of the
        // shape.
        const QTransform t = transform(*sample);
        const ElementGeometryPtr result = edit(*sample);
        CHECK(shapeError(sample, t, result) < 0.02);
        REQUIRE(result->tabs().size() == 1);
        CHECK(result->tabs()[0].u == 0.5);
        // The expected place is the old tab mapped by the same transform, with slack for outlines
        // that are converted to curves.
        CHECK(result->tabs()[0].pos.Distance(mapPoint(t, sample->tabs()[0].pos)) < 0.08);
    }
}

// For edits whose transform is the same for each sample.
void checkEdit(const std::function<ElementGeometryPtr(const ElementGeometry&)>& edit, const QTransform& t)
{
    checkEdit(edit, [&](const ElementGeometry&) { return t; });
}

} // namespace

TEST_CASE("every edit moves outline and tabs as its transform does")
{
    checkEdit([](const auto& g) { return g.translated({3, -4}); }, QTransform::fromTranslate(3, -4));
    // 30 degrees is no quarter turn, so some kinds have to change to a path; -270 ends where 90
    // does but comes in as a negative angle.
    for (const double angle : {30.0, 90.0, 180.0, -270.0}) {
        CAPTURE(angle);
        checkEdit([&](const auto& g) { return g.rotated(angle, {2, 1}); }, rotationTransform(angle, {2, 1}));
    }
    // A negative uniform factor also turns the shape by half a circle about the anchor.
    for (const double factor : {2.0, -0.5}) {
        CAPTURE(factor);
        checkEdit(
            [&](const auto& g) {
                return g.scaledUniform(factor, {2, 1});
            },
            uniformScaleTransform(factor, {2, 1}));
    }
    checkEdit([](const auto& g) { return g.scaled(2, 0.5, {2, 1}); }, scaleTransform(2, 0.5, {2, 1}));

    // The last one is a shear that maps the diagonal (1, 1) onto itself, as no scaling at all would.
    for (const QTransform& t :
         {QTransform::fromScale(-1, 1), QTransform(0, 2, -2, 0, 5, 5), QTransform(2, 0, -1, 1, 0, 0)})
        checkEdit([&](const auto& g) { return g.transformed(t); }, t);
}

TEST_CASE("a shape is mirrored about its own centre")
{
    for (const bool horizontal : {true, false}) {
        checkEdit([&](const auto& g) { return g.mirrored(horizontal); },
                  [&](const ElementGeometry& g) {
                      QPolygonF centers;
                      g.appendCenterPoints(centers);
                      // A shape that reports no centre point is mirrored about the middle of its
                      // bounding box.
                      return mirrorTransform(horizontal, toPoint2d(centers.value(0, g.boundingRect().center())));
                  });
    }
}

TEST_CASE("a shape keeps its kind where its parameters can express the edit")
{
    const auto circle = CircleGeometry::create({5, 5}, 10);
    CHECK(kindOf(circle->rotated(30, {})) == "circle");
    // A quarter turn with equal scaling on both axes, one of them flipped, still maps a circle to
    // a circle.
    CHECK(kindOf(circle->transformed(QTransform().rotate(90).scale(2, -2))) == "circle");
    // Given as a matrix, a turn by 30 degrees yields a path, although rotated() with the same
    // angle keeps the circle.
    CHECK(kindOf(circle->transformed(QTransform().rotate(30))) == "path");
    CHECK(kindOf(circle->scaled(2, 3, {})) == "path");
    // The sign of the factor is dropped for a circle: 10 * 2 = 20.
    CHECK(asCircleGeometry(circle->scaledUniform(-2, {}))->radius() == 20);

    const auto polygon = RegularPolygonGeometry::create({}, 10, 3, 90);
    // The angle is added to the one stored: 90 + 17 = 107.
    CHECK(asRegularPolygonGeometry(polygon->rotated(17, {1, 1}))->rotation() == 107);
    // Flipping both axes is a half turn, which a polygon expresses by a negative radius.
    CHECK(asRegularPolygonGeometry(polygon->scaled(-1, -1, {}))->radius() == -10);
    CHECK(kindOf(polygon->scaled(2, 1, {})) == "path");

    const auto chamfered = RectangleGeometry::create({}, 100, 50, 5, RectangleCornerType::Chamfer);
    CHECK(asRectangleGeometry(chamfered->rotated(90, {}))->width() == 50);
    // The corner radius stays 5 while the sides are scaled.
    CHECK(asRectangleGeometry(chamfered->scaled(2, 3, {}))->cornerRadius() == 5);
    CHECK(kindOf(chamfered->rotated(180, {})) == "rectangle");
    // The sign matters: a half turn keeps the rectangle for 180 but gives a path for -180.
    CHECK(kindOf(chamfered->rotated(-180, {})) == "path");
    CHECK(kindOf(chamfered->withCornerType(RectangleCornerType::Tee)->rotated(90, {})) == "path");
}

TEST_CASE("an edit that changes nothing returns the same geometry")
{
    const auto circle = CircleGeometry::create({5, 5}, 10);
    const auto polygon = RegularPolygonGeometry::create({}, 10, 6);
    const auto rectangle = RectangleGeometry::create({}, 8, 4, 1, RectangleCornerType::Fillet);
    const auto line = LineGeometry::create({3, 0}, {3, 9});
    for (const ElementGeometryPtr& geometry : std::vector<ElementGeometryPtr>{circle, polygon, rectangle, line}) {
        // Pointers are compared, so an equal copy would fail.
        CHECK((geometry->transformed({}) == geometry));
        CHECK((geometry->withTabs({}) == geometry));
    }
    CHECK((circle->withRadius(10) == circle));
    CHECK((polygon->withNumSides(6) == polygon));
    CHECK((rectangle->withCornerRadius(1) == rectangle));
    CHECK((rectangle->withCornerType(RectangleCornerType::Fillet) == rectangle));
    CHECK((rectangle->scaledToHeight(4) == rectangle));
    // The line is vertical, and no factor turns a width of 0 into 10.
    CHECK((line->scaledToWidth(10) == line));
}

TEST_CASE("scaling to a size keeps the centre, and the proportions of all but a rectangle")
{
    const auto triangle = PathGeometry::fromPoints({{10, 10}, {30, 10}, {10, 20}});
    // The box is 20 by 10 around (20, 15), so both calls scale by 2 about that point.
    CHECK(triangle->scaledToWidth(40)->boundingRect() == QRectF(0, 5, 40, 20));
    CHECK(triangle->scaledToHeight(20)->boundingRect() == QRectF(0, 5, 40, 20));

    const auto rectangle = RectangleGeometry::fromCorners({30, 20}, {10, 10})->withTabs({{0, 0, {30, 12}}});
    const auto widened = rectangle->scaledToWidth(-30);
    // A negative width counts by its size, and the height stays 10, unlike for the triangle.
    CHECK(widened->boundingRect() == QRectF(5, 10, 30, 10));
    // The tab sits on the right side, which moves from x = 30 to 35.
    CHECK(widened->tabs().at(0).pos == Point2d(35, 12));
    // A size of 0 is raised to 0.001, so the shape does not collapse.
    CHECK(rectangle->scaledToHeight(0)->height() == Approx(0.001));
    // A rectangle can be widened even from 0, since its width is set and not multiplied.
    CHECK(RectangleGeometry::create({7, 7}, 0, 4)->scaledToWidth(10)->boundingRect() == QRectF(2, 5, 10, 4));
}

TEST_CASE("tabs snap to an outline within reach and follow it through edits")
{
    const auto line = LineGeometry::create({0, 0}, {10, 0}, {{0, 0, {2, 0.25}}, {0, 0, {4, 0.26}}});
    // The reach is 0.25: the first tab is just within it and snaps to the line, the second at 0.26
    // is dropped.
    REQUIRE(line->tabs().size() == 1);
    CHECK(line->tabs()[0].pos == Point2d(2, 0));
    CHECK(line->withoutTabs()->tabs().empty());
    CHECK(line->toPathGeometry()->tabs().size() == 1);

    GeometryTabs tabs = line->tabs();
    remapTabs(line->nodePath(), LineGeometry::create({0, 5}, {0, 55})->nodePath(), tabs);
    // The tab keeps its share of the length: 2 of 10 becomes 10 of 50, counted from y = 5.
    CHECK(tabs[0].pos == Point2d(0, 15));

    const auto circle = CircleGeometry::create({1, 1}, 10, {{0, 0, {11, 1}}});
    CHECK(circle->withRadius(20)->tabs().at(0).pos == Point2d(21, 1));
    // Without sides there is no outline for a tab to snap to.
    CHECK(RegularPolygonGeometry::create({}, 1, 0, 0, {GeometryTab()})->tabs().empty());
}
