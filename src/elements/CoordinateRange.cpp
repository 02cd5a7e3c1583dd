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
