/*
 * Holds what all kinds of toolpath share: identity, name, selection and the stored form. Changes
 * to the selection that add or replace ids pass through setElementsAndLayers(), which sorts them,
 * and containsElementId() relies on that order. toJson() writes the shared keys and lets the kind
 * add its own through writeJson(), and both hashes are taken from that text, so a setting missing
 * from it does not influence them.
 */
#include "toolpaths/IToolpath.h"

#include "cad2d/Uuid.h"
#include "elements/CoordinateRange.h"
#include "foundation/fnv_hash.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>

namespace {

QStringList idsOf(const ElementList& elements)
{
    QStringList ids;
    for (const DocElementExPtr& element : elements)
        ids.append(element->id());
    return ids;
}

void sortUnique(QStringList& ids)
{
    // With one fixed order, two selections compare equal however they were put together.
    ids.removeDuplicates();
    ids.sort();
}

std::uint64_t hashOf(const QJsonObject& json)
{
    // QJsonObject keeps its keys sorted, so the order in which they were inserted does not affect
    // the hash.
    const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Compact);
    kr::fnv_hash hash;
    hash.Add(std::string_view(text.constData(), text.size()));
    return hash.value;
}

} // namespace

IToolpath::IToolpath(ToolpathDocument* document, QString uuid, int version)
    : m_version(version), m_document(document), m_uuid(std::move(uuid))
{
}

IToolpath::IToolpath(const IToolpath& other, QString uuid, int version)
    : m_version(version), m_document(other.m_document), m_uuid(std::move(uuid)), m_name(other.m_name),
      m_selection(other.m_selection), m_enabled(other.m_enabled)
{
}

IToolpath::~IToolpath() = default;

ToolpathList IToolpath::duplicate() const
{
    return {clone(newUuidString())};
}

void IToolpath::remapIds(IdMap& map)
{
    m_uuid = remapId(map, m_uuid);
    ToolpathSelection remapped{::remapIds(map, m_selection.elements), {}};
    // A layer without an entry in the map keeps its id.
    for (const QString& layer : std::as_const(m_selection.layers))
        remapped.layers.append(map.value(layer, layer));
    // New ids may sort differently: a and b mapped to z and c must be stored as c, z, or the
    // binary search would miss them.
    setElementsAndLayers(remapped);
    remapExtraIds(map);
}

void IToolpath::remapExtraIds(IdMap&) {}

void IToolpath::setExpressionContext(const ExpressionContextConstPtr&) {}

bool IToolpath::setElementsAndLayers(ToolpathSelection selection)
{
    sortUnique(selection.elements);
    sortUnique(selection.layers);
    // Compared after sorting, so b, a, a against a stored a, b counts as no change.
    if (selection == m_selection)
        return false;
    m_selection = std::move(selection);
    return true;
}

bool IToolpath::containsElementId(const QString& id) const
{
    return std::binary_search(m_selection.elements.begin(), m_selection.elements.end(), id);
}

void IToolpath::setElements(const ElementList& elements)
{
    setElementIds(idsOf(elements));
}

void IToolpath::setElementIds(const QStringList& ids)
{
    setElementsAndLayers({ids, {}});
}

void IToolpath::appendElements(const ElementList& elements)
{
    appendElementIds(idsOf(elements));
}

void IToolpath::appendElementIds(const QStringList& ids)
{
    // Goes through setElementIds() to be sorted again, which also empties the layers.
    setElementIds(m_selection.elements + ids);
}

void IToolpath::removeElements(const ElementList& elements)
{
    const QStringList ids = idsOf(elements);
    const QSet<QString> leaving(ids.begin(), ids.end());
    // Taking ids out leaves the rest in order, so no new sort is needed.
    m_selection.elements.removeIf([&](const QString& id) { return leaving.contains(id); });
}

void IToolpath::removeElementId(const QString& id)
{
    m_selection.elements.removeAll(id);
}

QJsonObject IToolpath::toJson() const
{
    QJsonArray elements;
    for (const QString& id : m_selection.elements)
        elements.append(QJsonObject{{"uuid", id}});

    QJsonObject json{
        {"enabled", m_enabled}, {"name", m_name},
        {"uuid", m_uuid},       {"type", typeId()},
        {"version", m_version}, {"toolpath_layers", QJsonArray::fromStringList(m_selection.layers)},
        {"elements", elements},
    };
    writeJson(json);
    return json;
}

// The last check writes the toolpath out again and compares that with the input, so readJson() has
// to run before it. A false from either of them leaves the object already changed; use it only
// after a true.
bool IToolpath::fromJson(const QJsonObject& json)
{
    // No setting is a length or a rate beyond the range of coordinates, and calculations trust what they are given.
    if (!isWithinCoordinateRange(json))
        return false;
    setEnabled(json["enabled"].toBool());
    setName(json["name"].toString());

    m_selection = {};
    for (const auto& layer : json["toolpath_layers"].toArray())
        m_selection.layers.append(layer.toString());
    // Layers take precedence: the element ids are read only when no layer is listed.
    if (m_selection.layers.isEmpty()) {
        QStringList ids;
        for (const auto& element : json["elements"].toArray())
            ids.append(element.toObject().value("uuid").toString());
        setElementIds(ids);
    }
    // A value of the wrong kind where a number belongs would pass for a 0 or a default of the reader's: a spindle
    // speed of `true` would stop the spindle.
    return readJson(json, json["version"].toInt(1)) && holdsNumbersWhereWritten(json, toJson());
}

std::uint64_t IToolpath::fingerprint() const
{
    QJsonObject json = toJson();
    // Toolpaths that differ only in these three hash alike, so a rename keeps the fingerprint. The
    // version stays in and does affect it.
    for (const char* key : {"uuid", "name", "enabled"})
        json.remove(QLatin1String(key));
    return hashOf(json);
}

std::uint64_t IToolpath::jsonHash() const
{
    return hashOf(toJson());
}

// Looks at element ids only. A toolpath that selects by layer alone is not found, even if the
// element lies on that layer.
ToolpathList toolpathsUsingElement(const ToolpathList& toolpaths, const QString& elementId)
{
    ToolpathList users;
    for (const ToolpathPtr& toolpath : toolpaths) {
        if (toolpath->containsElementId(elementId))
            users.append(toolpath);
    }
    return users;
}

QStringList toolpathUuids(const ToolpathList& toolpaths)
{
    QStringList uuids;
    for (const ToolpathPtr& toolpath : toolpaths)
        uuids.append(toolpath->uuid());
    return uuids;
}
