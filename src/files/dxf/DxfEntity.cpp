/*
 * Collects the code and value pairs of one entity and parses them only when asked. Lookups of a
 * single value take the first pair with the code, while the list forms gather them all in file
 * order. A value that cannot be parsed sets hasUnreadableNumber, even through const methods, so
 * the flag speaks only for what has been read so far.
 */
#include "files/dxf/DxfEntity.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double ExtrusionTolerance = 1e-6;
constexpr std::size_t UsualPairCount = 16;

} // namespace

std::string_view DxfEntity::text(int code) const
{
    const auto pair = std::ranges::find(pairs, code, &DxfPair::code);
    return pair == pairs.end() ? std::string_view() : pair->value;
}

double DxfEntity::number(int code, double fallback) const
{
    const auto pair = std::ranges::find(pairs, code, &DxfPair::code);
    return pair == pairs.end() ? fallback : number(*pair).value_or(fallback);
}

int DxfEntity::integer(int code, int fallback) const
{
    const auto pair = std::ranges::find(pairs, code, &DxfPair::code);
    if (pair == pairs.end())
        return fallback;
    // A missing pair gives the fallback quietly; an unreadable one gives it too, but leaves the
    // flag set.
    const std::optional<int> value = parseDxfInteger(pair->value);
    hasUnreadableNumber |= !value;
    return value.value_or(fallback);
}

std::vector<double> DxfEntity::numbers(int code) const
{
    std::vector<double> values;
    for (const DxfPair& pair : pairs) {
        if (const auto value = pair.code == code ? number(pair) : std::nullopt)
            values.push_back(*value);
    }
    return values;
}

std::optional<double> DxfEntity::number(const DxfPair& pair) const
{
    const std::optional<double> value = parseDxfNumber(pair.value);
    hasUnreadableNumber |= !value;
    return value;
}

std::vector<Point2d> DxfEntity::points(int xCode) const
{
    const std::vector<double> xs = numbers(xCode);
    const std::vector<double> ys = numbers(xCode + DxfCode::YOffset);
    std::vector<Point2d> paired;
    // Coordinates are matched by position in their lists, and a surplus is dropped: three x and
    // two y values make two points.
    for (std::size_t i = 0; i < std::min(xs.size(), ys.size()); ++i)
        paired.emplace_back(xs[i], ys[i]);
    return paired;
}

DxfEntity::Extrusion DxfEntity::extrusion() const
{
    const Point2d tilt = point(DxfCode::Extrusion);
    // A missing z counts as 1, so an entity without an extrusion is Standard; (0, 0, -1) is
    // Mirrored.
    const double z = number(DxfCode::Extrusion + 2 * DxfCode::YOffset, 1.0);
    if (std::max({std::abs(tilt.x), std::abs(tilt.y), std::abs(std::abs(z) - 1.0)}) >= ExtrusionTolerance)
        return Extrusion::NonStandard;
    return z > 0.0 ? Extrusion::Standard : Extrusion::Mirrored;
}

DxfEntity readEntity(std::string_view type, DxfPairReader& reader)
{
    DxfEntity entity{type, {}};
    entity.pairs.reserve(UsualPairCount);
    // Peeking leaves the pair with code 0 in the reader, where it begins whatever follows.
    for (auto next = reader.peekPair(); next && next->code != 0; next = reader.peekPair())
        entity.pairs.push_back(*reader.readPair());
    return entity;
}
