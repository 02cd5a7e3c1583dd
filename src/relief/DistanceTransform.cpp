/*
 * Measures how far each cell lies from the nearest marked cell or the frame, finds the crests of
 * such a map, and multiplies two maps. The distances take two phases: column passes leave vertical
 * distances in the result, then each row is turned into true distances in place. The second phase
 * reads only its own row, but needs the first to be complete.
 */
#include "relief/DistanceTransform.h"

#include "relief/CellRange.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art {
namespace {

// The two phases are those of Meijster, Roerdink and Hesselink. This one walks rows, to follow the memory order.
void measureColumns(const relief& map, relief& distances)
{
    // The frame is left out and keeps the 0 from the caller's fill, which both passes start from.
    // An unmarked column of height 7 becomes 0 1 2 3 4 5 0 here and 0 1 2 3 2 1 0 after the upward
    // pass.
    for (int y = 1; y < map.height() - 1; ++y) {
        for (int x = 1; x < map.width() - 1; ++x)
            distances.row(y)[x] = map.row(y)[x] != 0.0f ? 0.0f : distances.row(y - 1)[x] + 1.0f;
    }
    for (int y = map.height() - 2; y > 0; --y) {
        for (int x = 1; x < map.width() - 1; ++x)
            distances.row(y)[x] = std::min(distances.row(y)[x], distances.row(y + 1)[x] + 1.0f);
    }
}

/// Turns a row of vertical distances into true ones, by the lower envelope of one parabola per column.
void measureRow(float* row, int width)
{
    struct Parabola {
        std::int64_t column;
        std::int64_t verticalSquared;
        std::int64_t lowestFrom = 0;

        std::int64_t at(std::int64_t x) const { return (x - column) * (x - column) + verticalSquared; }
    };

    std::vector<Parabola> envelope;
    envelope.reserve(width);
    for (int x = 0; x < width; ++x) {
        const auto vertical = static_cast<std::int64_t>(row[x]);
        // Whole numbers keep the squares and the comparisons exact.
        Parabola next{x, vertical * vertical};
        // A parabola that is already higher than the new one where its own stretch begins is
        // lowest nowhere.
        while (!envelope.empty() &&
               envelope.back().at(envelope.back().lowestFrom) > next.at(envelope.back().lowestFrom))
            envelope.pop_back();
        // The first cell past the crossing. Columns 0 and 4, both with distance 0, give 1 + 16 / 8
        // = 3, so the tie at 2 stays with the older one.
        if (!envelope.empty())
            next.lowestFrom = 1 + (next.at(0) - envelope.back().at(0)) / (2 * (x - envelope.back().column));
        if (next.lowestFrom < width)
            envelope.push_back(next);
    }
    // The first entry starts at 0, so the envelope lasts until the final cell is written.
    for (int x = width - 1; x >= 0; --x) {
        row[x] = static_cast<float>(std::sqrt(static_cast<double>(envelope.back().at(x))));
        if (x == envelope.back().lowestFrom)
            envelope.pop_back();
    }
}

/// Whether the cell stands out on both sides along one direction, where the crest may be two cells wide.
bool isRidge(const relief& distances, int x, int y, int dx, int dy)
{
    const float value = distances.row(y)[x];
    const auto sign = [&](int steps) {
        float neighbour = value;
        distances.tryGet(x + steps * dx, y + steps * dy, neighbour);
        return (value > neighbour) - (value < neighbour);
    };
    const int behind = sign(-1);
    // In 1 2 2 1 the first 2 passes, by looking one cell further; the second fails, being level
    // with the cell behind it.
    return behind != 0 && behind == (sign(1) != 0 ? sign(1) : sign(2));
}

} // namespace

ReliefPtr distanceTransform(const relief& map)
{
    const ReliefPtr distances = map.clone();
    distances->fill(0.0f);
    measureColumns(map, *distances);
    forEachRow(0, map.height(), [&](int y) { measureRow(distances->row(y), map.width()); });
    return distances;
}

ReliefPtr skeleton(const relief& distances)
{
    const ReliefPtr ridges = distances.clone();
    forEachRow(0, distances.height(), [&](int y) {
        for (int x = 0; x < distances.width(); ++x) {
            const bool ridge = isRidge(distances, x, y, 1, 0) || isRidge(distances, x, y, 0, 1) ||
                               isRidge(distances, x, y, 1, 1) || isRidge(distances, x, y, 1, -1);
            ridges->row(y)[x] = ridge ? 1.0f : 0.0f;
        }
    });
    return ridges;
}

bool multiplyRelief(relief& target, const relief& source)
{
    if (target.width() != source.width() || target.height() != source.height())
        return false;
    for (int y = 0; y < target.height(); ++y) {
        // An empty cell on either side leaves the target's value as it was.
        std::transform(target.row(y), target.row(y) + target.width(), source.row(y), target.row(y),
                       [](float a, float b) { return relief::isEmpty(a) || relief::isEmpty(b) ? a : a * b; });
    }
    return true;
}

} // namespace art
