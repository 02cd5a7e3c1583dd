/*
 * Takes a 64-sided disc apart into two open polygons, has them joined again, and checks that the
 * one closed polygon left is recognised as a circle with the centre and radius drawn.
 */
#include "cad2d/Polygons.h"

#include "support/Shapes.h"

#include <doctest/doctest.h>

TEST_CASE("two half circles as polygons join into a circle")
{
    const QPolygonF disc = PolygonFromPolyline(shapes::disc({3, 4}, 10, 64));
    QList<QPolygonF> open{QPolygonF(disc.first(33)), QPolygonF(disc.last(33))};
    QList<QPolygonF> closed;
    JoinOpenVectors(open, closed, 0.001);
    CHECK(open.isEmpty());
    REQUIRE(closed.size() == 1);

    Point2d centre;
    double radius = 0;
    REQUIRE(IsCircle(closed.first(), 0.1, centre, radius));
    CHECK(centre == Point2d(3, 4));
    CHECK(radius == doctest::Approx(10));
}
