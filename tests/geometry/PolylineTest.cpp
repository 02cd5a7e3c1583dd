/*
 * Checks flat and spatial polylines: orientation, editing, distances, and positions given as a
 * fraction or a length. Many methods change the polyline in place, so later checks in a case often
 * depend on earlier calls. Lengths along a polyline are measured in plan, even when it has
 * heights.
 */
#include "Checks.h"
#include "foundation/Exception.h"
#include "geometry/Pointf.h"

using doctest::Approx;

TEST_CASE("orientation, area and winding follow the ring")
{
    CPolyline2d ring = shapes::rectangle(0, 0, 10, 10);
    CHECK(ring.IsClosed());
    CHECK(ring.Orientation() == 1);
    CHECK(ring.WindingNumber({5, 5}) == 1);
    CHECK(ring.WindingNumber({15, 5}) == 0);
    CHECK(ring.MakeCW());
    CHECK(ring.Area() == 100);
    CHECK(ring.SignedArea() == -100);
    // MakeCW has reversed the ring above, so the winding is now negative.
    CHECK(WindingNumberPointf(ring.ToPointfList(), {5, 5, 0}) == -1);

    CPolyline line{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    CHECK_FALSE(line.MakeCCW());
    // A straight line has no orientation to report, yet the call has reversed it: the former end
    // now comes first.
    CHECK(line.First() == Point(2, 0, 0));
}

TEST_CASE("editing keeps the order of the points")
{
    CPolyline2d line{{0, 0}, {1, 0}, {2, 0}};
    line.RotateStart(2);
    line.InsertAfter(-5, {9, 9});
    line.Close();
    line.Close();
    // A negative index inserts at the front, and closing a closed polyline adds nothing.
    CHECK(samePoints(line, {{9, 9}, {2, 0}, {0, 0}, {1, 0}, {9, 9}}));
    CHECK_THROWS_AS(line.Trim(5), kr::Exception);
    line.Trim(2);
    // Appending a polyline to itself must copy the two points once, not chase its own growing end.
    // Turning (9, 9) about (2, 0) takes the offset (7, 9) to (-9, 7), hence (-7, 7).
    line.Append(line).Rotate(90, 2, 0);
    CHECK(samePoints(line, {{-7, 7}, {2, 0}, {-7, 7}, {2, 0}}));
}

TEST_CASE("distances are measured to the segments")
{
    const CPolyline line{{0, 0, 0}, {10, 0, 0}};
    CHECK(line.DistanceXY({5, 3, 7}) == Approx(3));
    CHECK(line.Distance({5, 3, 7}) == Approx(std::sqrt(58)));
    CHECK(CPolyline().Distance({}) == -1);
    const CPolyline beside{{0, 1, 0}, {10, 2, 0}};
    CHECK(beside.MaxDistanceXY(line, 0) == Approx(2));
    // The last argument caps the result at 0.5, while 0 above means no cap.
    CHECK(beside.MaxDistance(line, 0.5) == 0.5);
    CHECK(beside.MaxDistance({}, 0) == -1);

    const CPolyline2d flat(line);
    CHECK(flat.ClosestPoint({5, 5}) == Point2d(5, 0));
    CHECK(flat.ClosestVertex(Point(5, 0, 9)) == 0);
    CHECK(flat.IsNear({0, 0.5}, 0.5));
    CHECK_FALSE(flat.IsNear({5, 0.5}, 0.5));
}

TEST_CASE("a point at a fraction projects back to that fraction")
{
    // The doubled corner makes a segment of length zero, which must not upset the division by
    // length.
    const CPolyline2d corner{{0, 0}, {10, 0}, {10, 0}, {10, 10}};
    for (const double t : {0.0, 0.25, 0.5, 0.9, 1.0}) {
        Point nearest;
        double distance = -1;
        CHECK(CPolyline(corner, 4).Project(corner.PointAtFraction(t), nearest, distance) == Approx(t));
        CHECK(distance == Approx(0));
        CHECK(nearest.z == 0);
    }
    CHECK(CPolyline2d{{7, 8}, {7, 8}}.PointAtFraction(0.5) == Point2d(7, 8));
}

TEST_CASE("points are inserted and cut off at a length in plan")
{
    CPolyline slope{{0, 0, 0}, {10, 0, 10}};
    CHECK(samePoints(slope.Truncated(5), {{0, 0, 0}, {5, 0, 5}}));
    CHECK(samePoints(slope.Truncated(10), slope));
    CHECK(slope.InsertAtFraction(0.5) == 1);
    // The inserted point gets height 0, whereas Truncated interpolates the height.
    CHECK(slope[1] == Point(5, 0, 0));
    CHECK(slope.InsertAtFraction(1) == 3);

    CPolyline2d line{{0, 0}, {10, 0}};
    // The last argument is a distance within which an existing vertex is returned instead of
    // inserting: the spot at 5 is within 6 of the start, and later 5.2 is within 0.5 of the new
    // vertex at 5.
    CHECK(line.InsertAtFraction(0.5, 6) == 0);
    CHECK(line.InsertAtFraction(0.5, 0.1) == 1);
    CHECK(line.InsertAtFraction(0.52, 0.5) == 1);
    CHECK(line.InsertAtFraction(1.2, 0) == -1);
    CHECK(line.Size() == 3);
}

TEST_CASE("subdividing leaves out the end of an open polyline and fills the way back of a closed one")
{
    CPolyline2d line{{0, 0}, {10, 0}};
    line.Subdivide(3, false);
    // A length of 10 needs four pieces to stay within 3. The end point is left out, so a caller
    // who needs it must add it.
    CHECK(samePoints(line, {{0, 0}, {2.5, 0}, {5, 0}, {7.5, 0}}));
    CPolyline2d triangle{{0, 0}, {10, 0}, {10, 10}};
    triangle.Subdivide(2.5, true);
    // Two sides of 10 give 4 pieces each and the way back, about 14.14 long, gives 6.
    CHECK(triangle.Size() == 14);
}
