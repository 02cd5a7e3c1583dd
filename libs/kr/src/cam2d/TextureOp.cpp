/*
 * Fills contours with rows of arc-shaped scoops and writes them out as moves. Calculate corrects
 * the settings, merges the contours, turns them so that the rows run along X, cuts each row into
 * random strokes, turns these back and orders them. Output needs Calculate to have run, since it
 * only reads the stored strokes. One generator, seeded afresh for each run, supplies all the
 * random values.
 */
#include "cam2d/TextureOp.h"

#include "cam2d/OrderPaths.h"
#include "cam2d/Proximity.h"
#include "cam2d/RowCrossings.h"
#include "foundation/Log.h"
#include "foundation/Stopwatch.h"
#include "foundation/progress.h"
#include "geometry/Booleans.h"
#include "geometry/Regions.h"
#include "machining/COutput.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

constexpr double ShortestLength = 0.1;
constexpr double SmallestStepover = 0.1;
// Staying below 1 makes each stroke move the row on by at least a tenth of its length, so the loop
// along x comes to an end.
constexpr double LargestOverlap = 0.9;
/// With this variation or less, the rows move backwards as often as forwards.
constexpr double StalledVariation = -2.0;
constexpr double ShallowestShareOfDepth = 0.1;
constexpr int StrokeSegments = 100;
constexpr double StrokeTolerance = 0.025;
constexpr double LastFractionOfRows = 0.99;

/// Random values in ten thousand even steps, the same on every platform.
class Dice {
public:
    explicit Dice(unsigned seed) : engine(seed) {}

    double between(double low, double high)
    {
        constexpr unsigned Steps = 10000;
        // The remainder runs from 0 to 10000, so both `low` and `high` can come up.
        return static_cast<double>(engine() % (Steps + 1)) / Steps * (high - low) + low;
    }

private:
    std::mt19937 engine;
};

/// A circular dip along the row at `y` that enters the surface at `from` and leaves it at `to`.
CPolyline scoop(double from, double to, double y, double depth)
{
    const double halfLength = (to - from) / 2.0;
    // The circle passes through both ends and reaches down to `depth`, which must be above zero. A
    // half length of 10 and a depth of 1 give 101 / 2 = 50.5, and the middle point gets z = 50.5 -
    // 1 - 50.5 = -1.
    const double radius = (halfLength * halfLength + depth * depth) / (2.0 * depth);
    const double halfAngle = std::asin(std::min(1.0, halfLength / radius));

    CPolyline stroke{Point(from, y, 0.0)};
    for (int i = 1; i < StrokeSegments; ++i) {
        const double angle = halfAngle * (1.0 - 2.0 * i / StrokeSegments);
        stroke.AddPoint(from + halfLength - radius * std::sin(angle), y, radius - depth - radius * std::cos(angle));
    }
    stroke.AddPoint(to, y, 0.0);
    stroke.Simplify(StrokeTolerance);
    return stroke;
}

/// The ranges of x, from left to right, in which the row at `y` lies inside the regions.
std::vector<cam::Stretch> insideOfRow(const ClipperLib::Paths& regions, const kr::Bounds& box, double y)
{
    std::vector<cam::Stretch> ranges;
    for (const CPolyline2d& piece : kr::ClipPolylineToRegions(regions, {{box.min.x - 1.0, y}, {box.max.x + 1.0, y}})) {
        const Bounds2d extent = piece.GetBounds();
        ranges.push_back({extent.min.x, extent.max.x});
    }
    return cam::UniteStretches(std::move(ranges));
}

void rotateAll(std::vector<CPolyline>& polylines, double degrees, const Point2d& centre)
{
    for (CPolyline& polyline : polylines)
        polyline.Rotate(degrees, centre.x, centre.y);
}

} // namespace

bool TextureOp::Calculate(const std::shared_ptr<kr::progress>& progress)
{
    Reset();
    NormalizeSettings();
    // The negated form refuses NaN as well. By now the old strokes are gone and the settings
    // corrected, even when this returns false.
    if (!(stepoverVariation > StalledVariation))
        return false;

    const kr::Stopwatch generating;
    strokes = GenerateStrokes(*progress);
    const double generationSeconds = generating.Seconds();
    const kr::Stopwatch ordering;
    cam::OrderPaths(strokes);

    int points = 0;
    for (const CPolyline& stroke : strokes)
        points += stroke.Size();
    kr::LogInfo(fmt::format("TextureOp::Calculate - {} strokes ({} points) generated in {:.3f} s, ordered in {:.3f} s",
                            strokes.size(), points, generationSeconds, ordering.Seconds()));
    progress->Done();
    return true;
}

void TextureOp::NormalizeSettings()
{
    maxDepth = std::max(maxDepth, minDepth);
    // std::max returns its first argument when the comparison fails, so a NaN length or stepover
    // turns into the limit.
    minLength = std::max(ShortestLength, minLength);
    maxLength = std::max(minLength, maxLength);
    minOverlap = std::clamp(minOverlap, 0.0, LargestOverlap);
    // The minimum has to be settled first, because std::clamp requires a lower bound no greater
    // than the upper one.
    maxOverlap = std::clamp(maxOverlap, minOverlap, LargestOverlap);
    stepover = std::max(SmallestStepover, stepover);
}

std::vector<CPolyline> TextureOp::GenerateStrokes(kr::progress& progress) const
{
    // Equal depths must stop here, as scoop divides by a depth drawn from their difference.
    if (contours.empty() || std::abs(maxDepth) <= std::abs(startDepth))
        return {};

    progress.Split(2);
    std::vector<CPolyline> outlines(contours.begin(), contours.end());
    MergeOverlapping(outlines, progress.Child(0));
    if (progress.Killed() || outlines.empty())
        return {};

    const Point2d centre = cam::BoundsOf(outlines).Center().XY();
    rotateAll(outlines, -angle, centre);
    std::vector<CPolyline> result = FillRows(outlines, *progress.Child(1));
    rotateAll(result, angle, centre);
    return result;
}

/// Strokes along the X axis. The order of the random draws is part of a stored design's look.
std::vector<CPolyline> TextureOp::FillRows(const std::vector<CPolyline>& outlines, kr::progress& progress) const
{
    ClipperLib::Paths regions;
    for (const CPolyline& outline : outlines)
        regions.push_back(kr::ToClipperPath(outline));
    const kr::Bounds box = cam::BoundsOf(outlines);
    // With a start depth of 0.5 and a maximum of 2 the range is 1.5: scoops are 0.15 to 1.5 deep,
    // and their bottoms lie 0.65 to 2 below the top of the stock.
    const double depthRange = std::abs(maxDepth) - std::abs(startDepth);

    Dice dice(seed);
    std::vector<CPolyline> result;
    for (double y = box.min.y; y <= box.max.y; y += dice.between(stepover, stepover * (1.0 + stepoverVariation))) {
        // A variation below -1 can step y backwards, even out of the box, hence the clamp at 0. A
        // false answer drops the rows made so far, and Calculate then stores no strokes but still
        // returns true.
        if (!progress.SetFraction(std::clamp((y - box.min.y) / box.Size().y, 0.0, LastFractionOfRows)))
            return {};
        const std::vector<cam::Stretch> inside = insideOfRow(regions, box, y);

        for (double x = box.min.x; x < box.max.x;) {
            // Length is drawn before overlap, and depth only for a piece long enough to cut.
            // Adding, removing or swapping a draw would change all later strokes of the same seed.
            const double length = dice.between(minLength, maxLength);
            const double start = x - dice.between(minOverlap, maxOverlap) * length;
            x = start + length;
            for (const cam::Stretch& range : inside) {
                const double from = std::max(start, range.start);
                const double to = std::min(x, range.end);
                if (to - from >= 1.0 / kr::UnitsPerMm)
                    result.push_back(scoop(from, to, y, dice.between(depthRange * ShallowestShareOfDepth, depthRange)));
            }
        }
    }
    progress.Done();
    return result;
}

bool TextureOp::Output(const Point& origin, double clearance, COutput& output,
                       const std::shared_ptr<kr::progress>& progress)
{
    BeginOutput(output);
    progress->Begin(static_cast<int>(strokes.size()));
    // Each stroke is copied, so the shift to the origin and start depth leaves the stored one as
    // it was and Output can be repeated.
    for (CPolyline stroke : strokes) {
        if (stroke.Size() > 1) {
            stroke.Translate(-origin - Point(0.0, 0.0, std::abs(startDepth)));
            output.Rapid(Point(stroke.First().XY(), clearance));
            output.Plunge(stroke.First().z);
            for (int i = 1; i < stroke.Size(); ++i)
                output.Linear(stroke[i]);
            output.Retract();
        }
        progress->Step();
    }
    progress->Done();
    return true;
}
