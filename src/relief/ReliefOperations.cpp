/*
 * Builds height maps on the grid of a composite, from outlines in millimetres or from a source
 * map. Outlines are converted to cells and filled into a blank map; the mask and the flat shape
 * are that fill, while the angled and round shapes turn it into distances from the edge and then
 * into heights, which the height limit adjusts last. Texturing walks the cells of such a mask and
 * samples the source map through the inverted placement.
 */
#include "relief/ReliefOperations.h"

#include "foundation/Log.h"
#include "foundation/Stopwatch.h"
#include "geometry/Angles.h"
#include "relief/ArtDocComposite.h"
#include "relief/CellRange.h"
#include "relief/DistanceTransform.h"
#include "relief/Tessellator.h"
#include "relief/mat3.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Brings a whole cell number into 0 to `count` - 1. fmod keeps the sign of its first argument, so
// with 5 cells -1 stays -1 and becomes 4, while 7 becomes 2.
int wrapped(double cell, int count)
{
    if (cell >= 0.0 && cell < count)
        return static_cast<int>(cell);
    const int index = static_cast<int>(std::fmod(cell, count));
    return index < 0 ? index + count : index;
}

// The outlines come by value because they are converted to cells in place; the caller's stay in
// millimetres.
ReliefPtr fillOutlines(const ArtDocComposite& composite, operations::Outlines outlines, float inside, float outside)
{
    const ReliefGrid grid = composite.grid();
    for (CPolyline2d& outline : outlines)
        grid.toCells(outline);
    ReliefPtr map = composite.blankRelief(outside);
    rasterizePolygons(outlines, *map, inside);
    return map;
}

/// For each cell inside the outlines, the distance in cells to the outside or to the frame of the grid.
ReliefPtr distancesInside(const ArtDocComposite& composite, const operations::Outlines& outlines)
{
    return distanceTransform(*fillOutlines(composite, outlines, 0.0f, 1.0f));
}

void logDuration(const char* operation, const kr::Stopwatch& stopwatch)
{
    kr::LogInfo(fmt::format("art::operations::{}, {:.3f} seconds.", operation, stopwatch.Seconds()));
}

} // namespace

double sampleTexture(const relief& map, double u, double v, Wrap wrap)
{
    // Without wrapping, the last column and row are refused because the interpolation reads the
    // next cell too: a map 5 wide takes 0 <= u < 4. Those comparisons also turn away NaN, which
    // wrapping has to test for itself.
    const bool usable = wrap == Wrap::Yes ? map.hasSamples() && std::isfinite(u) && std::isfinite(v)
                                          : u >= 0.0 && u < map.width() - 1 && v >= 0.0 && v < map.height() - 1;
    if (!usable)
        return relief::Empty;

    const int x0 = wrapped(std::floor(u), map.width());
    const int y0 = wrapped(std::floor(v), map.height());
    const int x1 = (x0 + 1) % map.width();
    const float* lower = map.row(y0);
    const float* upper = map.row((y0 + 1) % map.height());
    // Testing the minimum of the four covers them all, which relies on the empty value lying below
    // the real heights.
    if (relief::isEmpty(std::min({lower[x0], lower[x1], upper[x0], upper[x1]})))
        return relief::Empty;

    // floor, not truncation, keeps the fraction right below 0: u = -0.25 lies 0.75 of the way from
    // the last column to column 0.
    const double fv = v - std::floor(v);
    const double left = lower[x0] + (double(upper[x0]) - lower[x0]) * fv;
    const double right = lower[x1] + (double(upper[x1]) - lower[x1]) * fv;
    const double value = left + (right - left) * (u - std::floor(u));
    return value < 0.0 ? relief::Empty : value;
}

namespace operations {

ReliefPtr rasterize(const ArtDocComposite& composite, const Outlines& outlines)
{
    const kr::Stopwatch stopwatch;
    ReliefPtr mask = fillOutlines(composite, outlines, 1.0f, relief::Empty);
    logDuration("rasterize", stopwatch);
    return mask;
}

ReliefPtr shapeFlat(const ArtDocComposite& composite, const Outlines& outlines, double height)
{
    const kr::Stopwatch stopwatch;
    ReliefPtr shape = fillOutlines(composite, outlines, static_cast<float>(height), relief::Empty);
    logDuration("shapeFlat", stopwatch);
    return shape;
}

ReliefPtr shapeAngle(const ArtDocComposite& composite, const Outlines& outlines, double angle, HeightLimit limit,
                     double limitValue)
{
    const kr::Stopwatch stopwatch;
    const double slope = std::tan(kr::DegreesToRadians(std::min(std::abs(angle), SteepestAngle)));
    const auto risePerCell = static_cast<float>(slope * composite.grid().sampleSize);
    ReliefPtr shape = distancesInside(composite, outlines);
    // A distance of 0 marks a cell outside the outlines. At 45 degrees and 0.5 mm cells the rise
    // is 0.5 mm per cell, so a distance of 4 gives 2 mm.
    shape->map([=](float distance) { return distance <= 0.0f ? relief::Empty : distance * risePerCell; });
    applyHeightLimit(*shape, limit, limitValue);
    logDuration("shapeAngle", stopwatch);
    return shape;
}

ReliefPtr shapeRound(const ArtDocComposite& composite, const Outlines& outlines, double angle, HeightLimit limit,
                     double limitValue)
{
    const kr::Stopwatch stopwatch;
    const double sampleSize = composite.grid().sampleSize;
    const ReliefPtr distances = distancesInside(composite, outlines);
    ReliefPtr shape = roundFromDistanceTransform(*distances, sampleSize, angle);
    applyHeightLimit(*shape, limit, limitValue);
    kr::LogInfo(fmt::format("art::operations::shapeRound, {:.3f} seconds.  Max dist: {:.1f}", stopwatch.Seconds(),
                            distances->maxHeight() * sampleSize));
    return shape;
}

ReliefPtr shapeFromVectors(const ArtDocComposite& composite, ShapeType type, const Outlines& outlines, double angle,
                           HeightLimit limit, double height)
{
    if (type == ShapeType::Angle)
        return shapeAngle(composite, outlines, angle, limit, height);
    if (type == ShapeType::Flat)
        return shapeFlat(composite, outlines, height);
    // A type value that the enum does not name also ends here.
    return shapeRound(composite, outlines, angle, limit, height);
}

ReliefPtr applyTexture(const ArtDocComposite& composite, const Outlines& outlines, const relief& source,
                       const mat3& toCells, double scale, double offset, Wrap wrap)
{
    const kr::Stopwatch stopwatch;
    // Going from each cell back to the source gives every masked cell one sample, so an enlarged
    // source leaves no gaps.
    const std::optional<mat3> toSource = toCells.inverse();
    if (!toSource)
        return composite.blankRelief(relief::Empty);

    ReliefPtr placed = outlines.empty() ? composite.blankRelief(1.0f) : rasterize(composite, outlines);
    forEachRow(0, placed->height(), [&](int y) {
        float* cells = placed->row(y);
        for (int x = 0; x < placed->width(); ++x) {
            if (relief::isEmpty(cells[x]))
                continue;
            const Point2d at = toSource->map(x, y);
            const double height = sampleTexture(source, at.x, at.y, wrap);
            cells[x] = relief::isEmpty(height) ? relief::Empty : static_cast<float>(height * scale + offset);
        }
    });
    logDuration("applyTexture", stopwatch);
    return placed;
}

void applyHeightLimit(relief& map, HeightLimit limit, double value)
{
    if (limit == HeightLimit::Limit) {
        map.map([top = static_cast<float>(value)](float z) { return std::min(z, top); });
    } else if (limit == HeightLimit::Scale) {
        // Brings the highest point to `value`: with a top of 4 and a value of 2, a height of 3
        // becomes 1.5. Skipping a top of 0 or less avoids a division by zero.
        if (const float top = map.maxHeight(); top > 0.0f)
            map.map([factor = static_cast<float>(value / top)](float z) { return z > 0.0f ? z * factor : z; });
    }
}

} // namespace operations
} // namespace art
