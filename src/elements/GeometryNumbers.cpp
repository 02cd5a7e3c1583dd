/*
 * Checks the values under a kind's JSON keys with predicates listed in tables. The predicates
 * nest: a list template takes the check for its entries as a parameter, so a list of points is a
 * list of lists of numbers. The entry point looks the kind up, then runs through its key tables
 * and stops at the first value that fails. Absent keys pass.
 */
#include "elements/GeometryNumbers.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <span>
#include <unordered_map>
#include <vector>

namespace {

using ValueCheck = bool (*)(const QJsonValue&);

bool number(const QJsonValue& value)
{
    // QJsonObject::value gives an undefined value for a missing key, so that passes here, while a
    // stored null is not undefined and fails.
    return value.isUndefined() || value.isDouble();
}

/// Looks at every entry, or at the first `Count`, which is all that a reader takes.
template <ValueCheck Entry, qsizetype Count = -1>
bool listOf(const QJsonValue& value)
{
    if (value.isUndefined())
        return true;
    if (!value.isArray())
        return false;
    const QJsonArray entries = value.toArray();
    // For a point, [1, 2, "a"] passes since min(2, 3) entries are checked, and [1] passes after
    // one. An empty list passes too.
    const qsizetype checked = Count < 0 ? entries.size() : std::min(Count, entries.size());
    for (qsizetype i = 0; i < checked; ++i) {
        if (!Entry(entries.at(i)))
            return false;
    }
    return true;
}

constexpr auto point = listOf<number, 2>;
constexpr auto points = listOf<point>;
constexpr auto numbers = listOf<number>;
constexpr auto matrix = listOf<number, 9>;
// Three levels deep: [[[0, 1], [2, 3]]] is one outline of two points.
constexpr auto outlines = listOf<points>;

bool tab(const QJsonValue& value)
{
    if (!value.isObject())
        return false;
    const QJsonObject json = value.toObject();
    return number(json.value(QLatin1StringView("u"))) && number(json.value(QLatin1StringView("index"))) &&
           point(json.value(QLatin1StringView("pos")));
}

constexpr auto tabs = listOf<tab>;

struct NumberKey {
    const char* key;
    ValueCheck check;
};

using Keys = std::span<const NumberKey>;

// Each list follows the writer of the same keys.

const NumberKey OutlineKeys[] = {{"behavior", number}, {"position", point},     {"points", points},  {"cp1", points},
                                 {"cp2", points},      {"point_type", numbers}, {"smooth", numbers}, {"tabs", tabs}};
const NumberKey RadialKeys[] = {{"center", point}, {"radius", number}};
const NumberKey RegularPolygonKeys[] = {{"num_sides", number}, {"rotation", number}};
// The rotation is written only when it is not 0, yet always read.
const NumberKey RectangleKeys[] = {{"center", point}, {"corner_type", number}, {"radius", number},
                                   {"width", number}, {"height", number},      {"rotation", number}};
const NumberKey TextKeys[] = {{"position", point},   {"transform", matrix},  {"font_height", number},
                              {"spacing", number},   {"alignment", number},  {"rendered", outlines},
                              {"arc_center", point}, {"arc_radius", number}, {"arc_angle_offset", number},
                              {"tabs", tabs}};
const NumberKey LineKeys[] = {{"start", point}, {"end", point}, {"tabs", tabs}};

// A circle has to satisfy both OutlineKeys and RadialKeys. The spans only refer to the arrays
// above, which have to live as long as this map.
const std::unordered_map<std::string_view, std::vector<Keys>> kinds = {
    {"circle", {OutlineKeys, RadialKeys}},
    {"path", {OutlineKeys}},
    {"rectangle", {OutlineKeys, RectangleKeys}},
    {"regular_polygon", {OutlineKeys, RadialKeys, RegularPolygonKeys}},
    {"text", {TextKeys}},
    {"line", {LineKeys}},
};

} // namespace

bool holdsGeometryNumbers(std::string_view typeName, const QJsonObject& json)
{
    const auto kind = kinds.find(typeName);
    // geometryFromJson turns unknown kinds away by itself. A kind added to its table needs an
    // entry here too, or its numbers go unchecked.
    if (kind == kinds.end())
        return true;
    return std::ranges::all_of(kind->second, [&](Keys keys) {
        return std::ranges::all_of(
            keys, [&](const NumberKey& entry) { return entry.check(json.value(QLatin1StringView(entry.key))); });
    });
}
