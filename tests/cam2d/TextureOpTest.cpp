/*
 * Checks the strokes of a texture: where they lie, how deep they dip, and that they repeat.
 * Outlines and settings go into a TextureOp, Calculate fills its paths, and the tests read them
 * back as polylines that start and end at z = 0. Randomness in the result is allowed for by
 * testing ranges, not fixed points.
 */
#include "cam2d/TextureOp.h"
#include "PathSamples.h"
#include "foundation/progress.h"
#include "support/Shapes.h"

#include <doctest/doctest.h>

using namespace shapes;

namespace {

TextureOp texture(const Outlines& outlines)
{
    TextureOp op;
    for (const CPolyline2d& outline : outlines)
        op.AddContour(outline);
    return op;
}

// Takes the operation by value, so the caller's stays as it was. The repeat test relies on this:
// both its runs start from the same state.
std::vector<CPolyline> strokesOf(TextureOp op)
{
    REQUIRE(op.Calculate(kr::progress::Create()));
    return op.GetPaths();
}

} // namespace

TEST_CASE("strokes lie inside the outlines at the angle, and dip from the surface to a depth in range")
{
    const Outlines outlines = ringWithIsland();
    for (const double angle : {0.0, 20.0, 90.0}) {
        for (const double length : {15.0, 1.0}) {
            INFO("angle ", angle, " length ", length);
            TextureOp op = texture(outlines);
            op.SetAngle(angle);
            op.SetMinLength(length);
            op.SetMaxLength(0.0);
            op.SetStepover(length == 1.0 ? 20.0 : 3.0);
            op.SetStartDepth(1.0);
            op.SetMaxDepth(4.0);
            const std::vector<CPolyline> strokes = strokesOf(op);
            // all_of holds for an empty list, so the checks below mean something only if there are
            // strokes.
            REQUIRE(strokes.size() > 50);

            const Point2d direction = RotatePoint({1, 0}, {}, angle);
            CHECK(std::ranges::all_of(strokes, [&](const CPolyline& stroke) {
                // Depth is taken from the lowest point of a stroke. With the start at 1 and the
                // maximum at 4, at most 3 remain to dip.
                const double depth = -std::ranges::min(stroke, {}, &Point::z).z;
                // The cross product of the direction with the line from end to end is zero only if
                // they are parallel.
                return stroke.First().z == 0.0 && stroke.Last().z == 0.0 && depth > 0.27 && depth <= 3.0 &&
                       std::abs(direction.Cross((stroke.Last() - stroke.First()).XY())) < 1e-6;
            }));
            // Points on the wall may fall just outside by rounding, so a distance under 0.005
            // passes too.
            CHECK(std::ranges::all_of(samplesAlong(strokes, 2.0), [&](const Point& p) {
                return isEnclosedBy(outlines, p.XY()) || distanceTo(outlines, p.XY()) < 0.005;
            }));
        }
    }
}

TEST_CASE("a texture comes out the same every time")
{
    const TextureOp op = texture({rectangle(0, 0, 60, 30)});
    CHECK_FALSE(strokesOf(op).empty());
    CHECK(samePaths(strokesOf(op), strokesOf(op)));
}

TEST_CASE("senseless texture settings cut nothing and never hang")
{
    TextureOp op = texture({rectangle(0, 0, 10, 2)});
    op.SetStepover(-1.0);
    CHECK_FALSE(strokesOf(op).empty());

    const auto cancelled = kr::progress::Create();
    cancelled->Kill();
    // A cancelled run returns true and leaves no paths; the negative stepover set above does not
    // stop a normal run from cutting.
    CHECK(op.Calculate(cancelled));
    CHECK(op.GetPaths().empty());

    for (const double startDepth : {2.0, 3.0}) {
        op.SetStartDepth(startDepth);
        CHECK(strokesOf(op).empty());
    }
    // Unlike the settings above, which succeed with or without strokes, this one makes Calculate
    // return false.
    op.SetStepoverVariation(-2.0);
    CHECK_FALSE(op.Calculate(kr::progress::Create()));
}
