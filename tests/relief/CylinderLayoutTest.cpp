/*
 * Checks how a cylinder is laid into a drawn box and the outline it has seen from above, against
 * areas worked out by hand.
 */
#include "relief/CylinderLayout.h"

#include <doctest/doctest.h>

#include <numbers>

using doctest::Approx;

TEST_CASE("a new cylinder lies along the longer side of its box and within the stock's thickness")
{
    // The axis runs up the middle of the box at x = 20, and half the shorter side gives the width
    // radius of 10. The height radius stops at the thickness of 6.
    const CylinderShape::Parameters upright = cylinderParametersForRect({{10, 0}, {30, 100}}, 6);
    CHECK(upright.ends[0] == Point(20, 0, 0));
    CHECK(upright.ends[1] == Point(20, 100, 0));
    CHECK(upright.widthRadius[1] == 10);
    CHECK(upright.heightRadius[1] == 6);

    // A box without width still gets usable radii, and a thickness of 0 sets no limit.
    const CylinderShape::Parameters line = cylinderParametersForRect({{0, 5}, {80, 5}}, 0);
    CHECK(line.ends[1] == Point(80, 5, 0));
    CHECK(line.widthRadius[0] == 10);
    CHECK(line.heightRadius[0] == 10);
}

TEST_CASE("a cylinder's outline encloses its plan")
{
    constexpr double Pi = std::numbers::pi;
    const auto area = [](const Point& end, double radius2, bool rounded1, bool rounded2) {
        return std::abs(
            cylinderOutline({.ends = {Point(), end}, .widthRadius = {10, radius2}, .rounded = {rounded1, rounded2}})
                .Area());
    };
    // Only the plan counts: (30, 40) is 50 long whatever the height, and the mean width is 20 / 2
    // + 4 = 14.
    CHECK(area({30, 40, 7}, 4, false, false) == Approx(50 * 14));
    CHECK(area({30, 40, 7}, 10, true, false) == Approx(1000 + 50 * Pi).epsilon(0.001));
    // The hull of two discs whose tangents lean by 30 degrees.
    CHECK(area({0, 10, 0}, 5, true, true) ==
          Approx(15 * std::sqrt(75) + 100 * Pi * 2 / 3 + 25 * Pi / 3).epsilon(0.005));
    // One end stands above the other, so only the disc of the rounded end remains.
    CHECK(area({0, 0, 9}, 4, false, true) == Approx(16 * Pi).epsilon(0.005));
    CHECK(cylinderOutline({}).Size() == 0);
}
