#include "elements/CircleGeometry.h"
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
    return geometryFromJson(json["geometryType"].toString(), json);
}

ElementGeometryPtr geometryFromJson(const QString& typeName, const QJsonObject& json)
{
    const auto reader = readers.find(typeName.toStdString());
    return reader == readers.end() ? nullptr : reader->second(json);
}
