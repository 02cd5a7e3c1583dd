/*
 * Combines height maps cell by cell under a merge type. applyRelief handles a source with a
 * placement of its own: it walks the composite's cells, maps each back into the source and
 * resamples there. mergeRelief and mergeReliefAt take maps that share a grid and need no
 * resampling. trimRelief cuts a map down to its occupied part and returns the offset with it.
 */
#include "relief/ReliefMerge.h"

#include "foundation/Log.h"
#include "foundation/Stopwatch.h"
#include "relief/CellRange.h"
#include "relief/mat3.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace art {
namespace {

float sampleOrEmpty(const relief& map, int x, int y)
{
    return map.contains(x, y) ? map.row(y)[x] : relief::Empty;
}

/// Bilinear where all four neighbours hold a height, else the nearest sample.
double samplePlaced(const relief& map, const Point2d& at)
{
    // Written as a negated range test so that NaN fails it as well, before the casts to int below.
    if (!(at.x >= -1.0 && at.x <= map.width() && at.y >= -1.0 && at.y <= map.height()))
        return relief::Empty;
    const int x = static_cast<int>(std::floor(at.x));
    const int y = static_cast<int>(std::floor(at.y));
    const double u = at.x - x;
    const double v = at.y - y;
    const double z00 = sampleOrEmpty(map, x, y);
    const double z10 = sampleOrEmpty(map, x + 1, y);
    const double z01 = sampleOrEmpty(map, x, y + 1);
    const double z11 = sampleOrEmpty(map, x + 1, y + 1);
    // Outside samples count as empty, so the map's edge takes this path: x = -0.4 gives u = 0.6
    // and picks column 0. Blending with an empty value would give a false height.
    if (relief::isEmpty(std::min({z00, z10, z01, z11})))
        return v < 0.5 ? (u < 0.5 ? z00 : z10) : (u < 0.5 ? z01 : z11);
    // With z00 = 0, z10 = 4, z01 = 2, z11 = 6, u = 0.25 and v = 0.5, left is 1, right is 5 and the
    // result is 2.
    const double left = z00 + (z01 - z00) * v;
    const double right = z10 + (z11 - z10) * v;
    return left + (right - left) * u;
}

// For 5 below and z = 2, Subtract gives 3, Min 2, Max 5, Equal 2 and Add 7. Min, Max and Add take
// z alone where the cell below is empty.
double combine(MergeType type, double below, double z)
{
    const bool empty = relief::isEmpty(below);
    switch (type) {
    case MergeType::Subtract:
        return below - z;
    case MergeType::Min:
        return empty ? z : std::min(below, z);
    case MergeType::Max:
        return empty ? z : std::max(below, z);
    case MergeType::Equal:
        return z;
    case MergeType::Add:
        break;
    }
    return empty ? z : below + z;
}

void mergeCell(relief& target, int x, int y, MergeType type, float z)
{
    switch (type) {
    case MergeType::Add:
        target.addAt(x, y, z);
        break;
    case MergeType::Subtract:
        target.addAt(x, y, -z);
        break;
    case MergeType::Min:
        target.minAt(x, y, z);
        break;
    case MergeType::Max:
        target.maxAt(x, y, z);
        break;
    case MergeType::Equal:
        target.set(x, y, z);
        break;
    }
}

} // namespace

void applyRelief(relief& composite, const relief& source, MergeType type, const mat3& placement, double sampleSize,
                 double baseHeight)
{
    const kr::Stopwatch stopwatch;
    const std::optional<mat3> toSource = placement.inverse();
    // A placement without an inverse cannot be mapped back to samples, so the composite stays
    // untouched.
    if (!toSource)
        return;

    const Bounds2d box = placement.map(Bounds2d({0, 0}, Point2d(source.width(), source.height())));
    // Limits the work to cells near the placed source. With cells of 0.5, a box from 2.1 to 4.1
    // gives columns 4 to 9, the end being exclusive.
    const int firstColumn = clampedIndex(std::floor(box.min.x / sampleSize), composite.width());
    const int endColumn = clampedIndex(std::ceil(box.max.x / sampleSize) + 1, composite.width());
    const int firstRow = clampedIndex(std::floor(box.min.y / sampleSize), composite.height());
    const int endRow = clampedIndex(std::ceil(box.max.y / sampleSize) + 1, composite.height());

    forEachRow(firstRow, endRow, [&](int y) {
        float* cells = composite.row(y);
        for (int x = firstColumn; x < endColumn; ++x) {
            const double sample = samplePlaced(source, toSource->map(x * sampleSize, y * sampleSize));
            // Tested before the base height is added, since an empty sample must not turn into a
            // height.
            if (!relief::isEmpty(sample))
                cells[x] = static_cast<float>(combine(type, cells[x], sample + baseHeight));
        }
    });
    kr::LogInfo(fmt::format("art::applyRelief() : {0}", stopwatch.Seconds()));
}

bool mergeRelief(relief& target, const relief& source, MergeType type)
{
    // Maps of different size are refused before any cell is touched.
    if (target.width() != source.width() || target.height() != source.height())
        return false;
    mergeReliefAt(target, source, type, 0, 0);
    return true;
}

void mergeReliefAt(relief& target, const relief& source, MergeType type, int left, int bottom)
{
    for (int y = 0; y < source.height(); ++y) {
        const float* samples = source.row(y);
        for (int x = 0; x < source.width(); ++x) {
            // An empty sample leaves its target cell alone, even for Equal.
            if (samples[x] != relief::Empty)
                mergeCell(target, left + x, bottom + y, type, samples[x]);
        }
    }
}

TrimmedRelief trimRelief(const relief& map, int margin)
{
    // The bounds start crossed, so the first height found sets all four.
    int left = map.width();
    int bottom = map.height();
    int right = -1;
    int top = -1;
    for (int y = 0; y < map.height(); ++y) {
        const float* samples = map.row(y);
        for (int x = 0; x < map.width(); ++x) {
            if (relief::isEmpty(samples[x]))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = y;
        }
    }
    // No height was found, and the crossed bounds would give a meaningless size.
    if (top < 0)
        return {};

    // The margin stops at the map's edges: heights in columns 3 to 5 of 10 with a margin of 2 keep
    // columns 1 to 7.
    left = std::max(0, left - margin);
    bottom = std::max(0, bottom - margin);
    right = std::min(map.width() - 1, right + margin);
    top = std::min(map.height() - 1, top + margin);
    auto kept = std::make_shared<relief>(right - left + 1, top - bottom + 1, relief::Empty);
    for (int y = 0; y < kept->height(); ++y)
        std::copy_n(map.row(bottom + y) + left, kept->width(), kept->row(y));
    // left and bottom are where the kept map's first sample lay in the original.
    return {std::move(kept), left, bottom};
}

} // namespace art
