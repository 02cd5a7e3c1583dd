/*
 * Checks numbers before they enter or leave a design. The range overloads break paths, geometries
 * and JSON down to single numbers, and the one for a double alone asks the kernel for the limit.
 * The second check walks two JSON trees in step and compares kinds of value, not the values
 * themselves. Both stop at the first failure, and whatever holds no numbers passes.
 */
#include "elements/CoordinateRange.h"

#include "cad2d/path.h"
#include "elements/ElementGeometry.h"
#include "geometry/ClipperPaths.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

bool isWithinCoordinateRange(double value)
{
    return kr::IsInRange(value);
}

bool isWithinCoordinateRange(const Point2d& point)
{
    return isWithinCoordinateRange(point.x) && isWithinCoordinateRange(point.y);
}

bool isWithinCoordinateRange(const path& outline)
{
    // A curve can end inside the range while its control points lie outside, so all three points
    // are tested.
    return std::ranges::all_of(outline, [](const path::node& node) {
        return isWithinCoordinateRange(node.end) && isWithinCoordinateRange(node.control1) &&
               isWithinCoordinateRange(node.control2);
    });
}

bool isWithinCoordinateRange(const ElementGeometry& geometry)
{
    const std::vector<path> outlines = geometry.paths();
    return std::ranges::all_of(outlines, [](const path& outline) { return isWithinCoordinateRange(outline); });
}

bool isWithinCoordinateRange(const QJsonValue& json)
{
    switch (json.type()) {
    case QJsonValue::Double:
        return isWithinCoordinateRange(json.toDouble());
    case QJsonValue::Array:
        for (const QJsonValue entry : json.toArray()) {
            if (!isWithinCoordinateRange(entry))
                return false;
        }
        return true;
    case QJsonValue::Object:
        // The object overload calls back into this one for each value, so nesting is followed to
        // any depth.
        return isWithinCoordinateRange(json.toObject());
    default:
        return true;
    }
}

bool isWithinCoordinateRange(const QJsonObject& json)
{
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        if (!isWithinCoordinateRange(entry.value()))
            return false;
    }
    return true;
}

namespace {

// Searches nested lists and objects until it meets a number; empty ones hold none.
bool holdsNumbers(const QJsonValue& json)
{
    switch (json.type()) {
    case QJsonValue::Double:
        return true;
    case QJsonValue::Array:
        return std::ranges::any_of(json.toArray(), [](const QJsonValue& entry) { return holdsNumbers(entry); });
    case QJsonValue::Object: {
        const QJsonObject object = json.toObject();
        return std::ranges::any_of(object, [](const QJsonValue& entry) { return holdsNumbers(entry); });
    }
    default:
        return false;
    }
}

} // namespace

// If {"r": 5} was written, {"r": "5"} fails, but {} passes because the key is merely absent.
bool holdsNumbersWhereWritten(const QJsonValue& read, const QJsonValue& written)
{
    // A key missing from an object arrives here as undefined. This must come before the switch,
    // where it would fail as the wrong kind.
    if (read.isUndefined())
        return true;
    switch (written.type()) {
    case QJsonValue::Double:
        return read.isDouble();
    case QJsonValue::Array: {
        // The wrong kind matters only if numbers would be lost: null in place of ["a"] passes, in
        // place of [1] it does not.
        if (!read.isArray())
            return !holdsNumbers(written);
        const QJsonArray readEntries = read.toArray();
        const QJsonArray writtenEntries = written.toArray();
        // Only entries that both lists have are compared: [1] against [1, 2] passes.
        const qsizetype common = std::min(readEntries.size(), writtenEntries.size());
        for (qsizetype i = 0; i < common; ++i) {
            if (!holdsNumbersWhereWritten(readEntries.at(i), writtenEntries.at(i)))
                return false;
        }
        return true;
    }
    case QJsonValue::Object: {
        if (!read.isObject())
            return !holdsNumbers(written);
        const QJsonObject readObject = read.toObject();
        const QJsonObject writtenObject = written.toObject();
        // The written keys lead, so additional keys in what was read are ignored.
        for (auto entry = writtenObject.begin(); entry != writtenObject.end(); ++entry) {
            if (!holdsNumbersWhereWritten(readObject.value(entry.key()), entry.value()))
                return false;
        }
        return true;
    }
    default:
        return true;
    }
}
