/*
 * Makes a geometry from JSON by looking up the reader function for the kind's name. The JSON is
 * range-checked before the reader runs and the finished geometry after it; an unknown name or a
 * failed check gives null.
 */
#include "elements/CircleGeometry.h"
#include "elements/CoordinateRange.h"
#include "elements/LineGeometry.h"
#include "elements/PathGeometry.h"
#include "elements/RectangleGeometry.h"
#include "elements/RegularPolygonGeometry.h"
#include "elements/TextGeometry.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace {

const std::unordered_map<std::string, std::function<ElementGeometryPtr(const QJsonObject&)>> readers = {
    {"circle", CircleGeometry::fromJson},       {"path", PathGeometry::fromJson},
    {"rectangle", RectangleGeometry::fromJson}, {"regular_polygon", RegularPolygonGeometry::fromJson},
    {"text", TextGeometry::fromJson},           {"line", LineGeometry::fromJson},
};

} // namespace

ElementGeometryPtr geometryFromJson(const QJsonObject& json)
{
    // A missing or non-string type reads as an empty name, which the table does not hold, so the
    // result is null.
    return geometryFromJson(json["geometryType"].toString(), json);
}

ElementGeometryPtr geometryFromJson(const QString& typeName, const QJsonObject& json)
{
    const auto reader = readers.find(typeName.toStdString());
    // Checked before the outline is made, since making one from such numbers can take without end.
    if (reader == readers.end() || !isWithinCoordinateRange(json))
        return nullptr;
    ElementGeometryPtr geometry = reader->second(json);
    // A reader may return null, as PathGeometry::fromJson does for lists of unequal length, so the
    // pointer is tested before it is dereferenced.
    return geometry && isWithinCoordinateRange(*geometry) ? geometry : nullptr;
}
