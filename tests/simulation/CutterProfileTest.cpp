/*
 * Compares the cutters' closed-form sweeps with a slow, simple model, and checks the tool shapes
 * and the drawn solid against geometry worked out by hand. A `Profile` describes a cutter at rest,
 * `bruteForce` drags it along a move in small steps, and `forSamples` supplies the places where
 * both are asked for the height they leave. `worstError` joins these and also checks the bounds
 * that a cutter reports.
 */
#include "simulation/CutsimToolShape.h"
#include "simulation/CutterSegments.h"
#include "support/model/SimulatedJobs.h"

#include <doctest/doctest.h>

#include <cmath>

using doctest::Approx;

namespace {

constexpr double Uncut = 100.0;

/// The height of a resting cutter's surface above its tip, by the distance from its axis.
using Profile = std::function<double(double)>;

Profile rounded(double radius, double corner)
{
    // A corner of 0 gives a flat end and one equal to the radius gives a ball. For radius 3 and
    // corner 1, r = 2.6 is 0.6 into the corner, and the surface is 1 - 0.8 = 0.2 above the tip.
    // Beyond the rim, the result is so high that no move brings it below `Uncut`.
    return [=](double r) {
        const double intoCorner = std::max(r - (radius - corner), 0.0);
        return r > radius ? 2 * Uncut : corner - std::sqrt(std::max(corner * corner - intoCorner * intoCorner, 0.0));
    };
}

double bruteForce(const Profile& profile, const Point& from, const Point& to, const Point& p)
{
    constexpr int steps = 4000;
    double lowest = Uncut;
    for (int step = 0; step <= steps; ++step) {
        const double t = double(step) / steps;
        const double dx = from.x + (to.x - from.x) * t - p.x;
        const double dy = from.y + (to.y - from.y) * t - p.y;
        // The lowest of 4001 resting positions wins. On the longest move they are about 0.0025
        // apart.
        lowest = std::min(lowest, from.z + (to.z - from.z) * t + profile(std::sqrt(dx * dx + dy * dy)));
    }
    return lowest;
}

// These are level, climbing and falling moves, a steep and a very short one, and a plunge, which
// has no direction in the plane.
const std::pair<Point, Point> Moves[] = {
    {{0, 0, -2}, {7, 3, -2}}, {{0, 0, -3}, {10, 0, -2}},      {{6, 5, -0.5}, {0, 1, -3}},
    {{1, 1, 0}, {2, 0, -3}},  {{2, 2, -1}, {2.1, 2.1, -1.1}}, {{3, 3, 0}, {3, 3, -3}},
};

/// Visits places on, beside and beyond all of the moves, none of them exactly on a cutter's rim.
template <class Visit>
void forSamples(Visit visit)
{
    for (double x = -4.013; x < 14; x += 0.71) {
        for (double y = -4.027; y < 9; y += 0.67)
            visit(Point(x, y, Uncut));
    }
}

double worstError(const cut_tool_pixel& cutter, const Profile& profile, const Point& from, const Point& to)
{
    double worst = 0.0;
    // The point is passed by value, so each sample starts uncut. Where nothing cuts, both heights
    // are `Uncut` and the error is zero.
    forSamples([&](Point p) {
        const double expected = bruteForce(profile, from, to, p);
        REQUIRE(cutter.cut_height(p) == (expected < Uncut));
        // The lowest z reported for a row may be too low but not too high, and the bounds further
        // down may be too wide but not too narrow; otherwise they would exclude places that the
        // cutter does reach.
        if (expected < Uncut)
            REQUIRE(cutter.row_bottom_z(p.y) <= expected + 1e-9);
        worst = std::max(worst, std::abs(p.z - expected));

        double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
        cutter.xy_bounds(xmin, ymin, xmax, ymax);
        // Tightens the limits that are passed in, so `xy_bounds` has to fill them first.
        cutter.narrow_to_row(p.y, xmin, xmax);
        if (expected < Uncut)
            REQUIRE((xmin <= p.x && p.x <= xmax && ymin <= p.y && p.y <= ymax));
    });
    return worst;
}

double enclosedVolume(const std::vector<tri>& mesh)
{
    double volume = 0.0;
    // Adds the signed volumes of the tetrahedra between the origin and each triangle. In a closed
    // mesh, the parts outside the solid cancel out. If the triangles faced inwards, the sum would
    // be negative.
    for (const auto& [a, b, c] : mesh)
        volume += Point(a).Dot(Point(b).Cross(c)) / 6.0;
    return volume;
}

} // namespace

TEST_CASE("flat, ball and corner-radius cutters leave what a brute-force sweep leaves")
{
    for (const auto& [from, to] : Moves) {
        INFO("the move to x = ", to.x);
        CHECK(worstError(endmill_segment(from, to, 3), rounded(3, 0), from, to) < 0.01);
        CHECK(worstError(ballmill_segment(from, to, 3), rounded(3, 3), from, to) < 0.01);
        CHECK(worstError(bullmill_segment(from, to, 3, 1), rounded(3, 1), from, to) < 0.01);
    }
}

TEST_CASE("a tapered cutter matches a brute-force sweep, and next to a sloping move never cuts more")
{
    constexpr double tip = 0.5;
    const Profile cone = [](double r) { return std::max(r - tip, 0.0); };
    for (const auto& move : Moves) {
        const auto [from, to] = move;
        INFO("the move to x = ", to.x);
        const endmill_segment flat(from, to, tip);
        // The radius grows by 4 over a height of 4, the same 45 degrees as in `cone`.
        const taper_segment flank(from, to, tip, tip + 4, 0, 4);
        const Point along = move.second - move.first;
        forSamples([&](Point p) {
            p.z = 0.0;
            const double expected = std::min(bruteForce(cone, move.first, move.second, p), 0.0);
            // Both parts work on the same point and each can only lower it, so the deeper cut
            // remains.
            flat.cut_height(p);
            flank.cut_height(p);
            REQUIRE(p.z > expected - 0.01);
            // The cross product over the move's length is the distance from its line. Within the
            // tip's radius of a sloping move, the result may be too high, but the check above
            // still rejects one that is too low. A plunge has length zero, so nothing is near its
            // line and both limits apply.
            const bool nearLine = std::abs(along.Cross(p - move.first).z) < tip * along.XY().Length();
            if (along.z == 0.0 || !nearLine)
                REQUIRE(p.z < expected + 0.01);
        });
    }
}

TEST_CASE("a climbing vee does not gouge beyond the end of its move")
{
    Point p(11.5, 0.1, 0.0);
    taper_segment({0, 0, -3}, {10, 0, -2}, 0, 6, 0, 6).cut_height(p);
    // The vee stops with its tip at (10, 0, -2), and 1.503 away its flank is at about -0.497. If
    // the move ran on to x = 11.5, the flank would be at about -1.75.
    CHECK(p.z == Approx(-0.5).epsilon(0.005));
}

TEST_CASE("a tool's shape is in millimetres, and its flank leaves the tip at a tangent")
{
    using Type = CutsimToolShape::Type;
    CTool tool = *simulated::ball(0.25);
    tool.SetUnits(0);
    CHECK(CutsimToolShape::fromTool(tool).type == Type::Ball);
    // With units of 0, the diameter counts in inches: 0.125 * 25.4 = 3.175.
    CHECK(CutsimToolShape::fromTool(tool).radius2 == Approx(3.175));
    tool.cornerRadius -= 1e-7;
    CHECK(CutsimToolShape::fromTool(tool).type == Type::CornerRadius);

    tool = *simulated::ball(2);
    tool.taperAngle = 30;
    tool.shaftDiameter = 0;
    const auto tapered = CutsimToolShape::fromTool(tool);
    // A flank at 30 degrees to the axis touches a ball of radius 1 at a height of 1 - sin 30 =
    // 0.5, where the ball's radius is cos 30, the root of 0.75.
    CHECK(tapered.taperStart == Approx(0.5));
    CHECK(tapered.taperBottomRadius == Approx(std::sqrt(0.75)));
    CHECK(tapered.taperTopRadius == Approx(1 + 20 / std::sqrt(3.0)));

    tool.taperAngle = 95;
    // The angle is held below 90 degrees, where the tangent has no finite value.
    CHECK(CutsimToolShape::fromTool(tool).taperAngle == 89);
    CHECK(CutsimToolShape::fromTool(tool).taperHeight > 0);
}

TEST_CASE("the drawn cutter is a closed solid that faces outwards")
{
    const auto volume = [](const auto& tool) {
        return enclosedVolume(*makeCutterMesh(CutsimToolShape::fromTool(*tool), 100)) / std::numbers::pi;
    };
    CHECK(volume(simulated::flat(6)) == Approx(9 * 45).epsilon(0.002));
    // The tools are 45 long. A half ball of radius 3 holds 18 pi, and the cylinder above it is 42
    // high. The vee below is a cone of 72 pi, 6 high, under 39 of a shank with radius 3.175.
    CHECK(volume(simulated::ball(6)) == Approx(9 * 42 + 18).epsilon(0.002));
    CHECK(volume(simulated::vee(12, 45)) == Approx(72 + 3.175 * 3.175 * 39).epsilon(0.002));
}
