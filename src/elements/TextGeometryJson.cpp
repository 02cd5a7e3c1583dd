#include "elements/TextGeometry.h"

#include "cad2d/QtPoints.h"
#include "elements/Fonts.h"
#include "elements/JsonValues.h"

namespace {

/// Files without a font description measured a text's height differently; this converts it to the ascent.
constexpr double LegacyHeightFactor = 1.7;

QTransform placementFromJson(const QJsonObject& json)
{
    QTransform stored;
    if (!transformFromJson(json["transform"].toArray(), stored))
        stored.reset();
    const Point2d position = pointFromJson(json["position"].toArray());
    return stored * QTransform::fromTranslate(position.x, position.y);
}

TextFormat formatFromJson(const QJsonObject& json)
{
    TextFormat format{.font = QFont(),
                      .text = json["text"].toString(),
                      .height = json["font_height"].toDouble(1.0),
                      .spacing = json["spacing"].toDouble(1.0),
                      .alignment = static_cast<TextAlignment>(json["alignment"].toInt())};
    const QString description = json["qtfont"].toString();
    if (description.isEmpty() || !format.font.fromString(description)) {
        format.font = fontFromName(json["font"].toString());
        format.height *= LegacyHeightFactor;
    }
    return format;
}

TextArc arcFromJson(const QJsonObject& json)
{
    return {.center = toQPointF(pointFromJson(json["arc_center"].toArray())),
            .radius = json["arc_radius"].toDouble(),
            .angleOffset = json["arc_angle_offset"].toDouble(),
            .enabled = json["arc_enabled"].toBool(),
            .onBottom = json["arc_text_on_bottom"].toBool()};
}

QList<QPolygonF> outlinesFromJson(const QJsonArray& json, const QPointF& origin)
{
    QList<QPolygonF> outlines;
    for (const QJsonValue entry : json) {
        if (const QPolygonF outline = polygonFromJson(entry.toArray()); !outline.isEmpty())
            outlines.append(outline.translated(origin));
    }
    return outlines;
}

} // namespace

TextGeometry::Ptr TextGeometry::fromJson(const QJsonObject& json)
{
    const QTransform transform = placementFromJson(json);
    const TextFormat format = formatFromJson(json);
    const bool hasArcSettings = json.contains("arc_enabled");
    const TextArc arc = hasArcSettings ? arcFromJson(json) : TextArc();
    const QList<QPolygonF> outlines = outlinesFromJson(json["rendered"].toArray(), transform.map(QPointF()));

    if (!outlines.isEmpty())
        return makeRendered(transform, format, arc, tabsFromJson(json), outlines);
    if (hasArcSettings)
        return make(transform, format, arc, tabsFromJson(json));
    return fromText(transform, format.height, format.spacing, format.text, format.font);
}

QJsonObject TextGeometry::toJson() const
{
    QJsonArray rendered;
    for (const QPolygonF& outline : m_outlines)
        rendered.append(polygonToJson(outline.translated(-mappedOrigin())));

    QJsonObject json;
    json["position"] = pointToJson(QPointF());
    json["transform"] = transformToJson(m_transform);
    json["text"] = m_format.text;
    json["font_height"] = m_format.height;
    json["spacing"] = m_format.spacing;
    json["alignment"] = static_cast<int>(m_format.alignment);
    json["font"] = m_format.font.family() + '-' + m_format.font.styleName();
    json["qtfont"] = m_format.font.toString();
    json["rendered"] = rendered;
    json["arc_enabled"] = m_arc.enabled;
    json["arc_center"] = pointToJson(m_arc.center);
    json["arc_radius"] = m_arc.radius;
    json["arc_angle_offset"] = m_arc.angleOffset;
    json["arc_text_on_bottom"] = m_arc.onBottom;
    tabsToJson(json, tabs());
    return json;
}
