/*
 * Compares the estimated machining time with times worked out by hand from constant acceleration
 * at 500 mm/s². Most tests go through secondsToFeed, which starts at the origin and feeds through
 * a list of points, by default at 600 mm/min, or 10 mm/s.
 */
#include "output/CCalcTimeOutput.h"

#include <doctest/doctest.h>

#include <cmath>

using doctest::Approx;

namespace {

double secondsToFeed(const std::vector<Point>& points, double rate = 600.0)
{
    CCalcTimeOutput estimate;
    estimate.Rapid({});
    estimate.SetFeedRate(rate);
    for (const Point& point : points)
        estimate.Linear(point);
    // GetFeedTime counts in minutes.
    return estimate.GetFeedTime() * 60.0;
}

std::vector<Point> alongX(double length, int steps)
{
    std::vector<Point> points;
    for (int i = 1; i <= steps; ++i)
        points.emplace_back(length * i / steps, 0, 0);
    return points;
}

/// What slowing from 10 mm/s to `speed` and back costs, at 500 mm/s².
double cornerLoss(double speed)
{
    // Slowing and speeding up take 2(v - s)/a and cover (v² - s²)/a. Taking off the time that
    // distance needs at full speed leaves (v - s)²/(a·v), with v = 10 and a = 500.
    return (10.0 - speed) * (10.0 - speed) / (500.0 * 10.0);
}

} // namespace

TEST_CASE("feeds take their length over their rate, and the time to speed up and slow down")
{
    CHECK(secondsToFeed({}) == 0.0);
    // 100 mm at 10 mm/s take 10 s, and one start and stop add 10/500 = 0.02 s. Cutting the line
    // into 200 collinear steps must not change that.
    CHECK(secondsToFeed({{100, 0, 0}}) == Approx(10.02));
    CHECK(secondsToFeed(alongX(100, 200)) == Approx(10.02));
    // Reaching 10 mm/s and stopping again needs 0.2 mm, so this move peaks halfway and takes 0.02
    // s.
    CHECK(secondsToFeed({{0.05, 0, 0}}) == Approx(2.0 * std::sqrt(0.05 / 500.0)));
    // A feed rate of zero counts as no time, not as an infinite one.
    CHECK(secondsToFeed({{100, 0, 0}}, 0.0) == 0.0);
}

TEST_CASE("corners slow the machine by how sharp they are")
{
    const double halfSine = std::sqrt(0.5);
    // The two half sines cancel, leaving sqrt(500 · 0.02 / (1 - 0.7071)), about 5.84 mm/s.
    const double rightAngleSpeed = std::sqrt(500.0 / halfSine * 0.02 * halfSine / (1.0 - halfSine));
    CHECK(secondsToFeed({{50, 0, 0}, {50, 50, 0}}) == Approx(10.02 + cornerLoss(rightAngleSpeed)));
    CHECK(secondsToFeed({{50, 0, 0}, {0, 0, 0}}) == Approx(10.02 + cornerLoss(0.1)));
}

TEST_CASE("tiny moves are limited by the distance that the planner can see")
{
    // Fourteen steps of 0.01 mm leave 0.14 mm to stop in, which allows about 11.8 mm/s instead of
    // the 80 mm/s asked for.
    const double speed = std::sqrt(2.0 * 500.0 * 14 * 0.01);
    CHECK(secondsToFeed(alongX(100, 10'000), 4800.0) == Approx(100.0 / speed).epsilon(0.03));
}

TEST_CASE("rapids run at the limit of their axis")
{
    for (const auto& [to, speed] : {std::pair(Point(0, 0, 100), 50.0), std::pair(Point(100, 0, 0), 5000.0 / 60.0)}) {
        CCalcTimeOutput estimate;
        estimate.Rapid({});
        estimate.Rapid(to);
        // Rapids count in GetFeedTime too. For Z this is 100/50 + 50/500 = 2.1 s.
        CHECK(estimate.GetFeedTime() * 60.0 == Approx(100.0 / speed + speed / 500.0));
    }
}
