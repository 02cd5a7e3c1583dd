/*
 * Keeps an element's shape, layer and groups, announces their changes, and converts elements to
 * and from JSON. The group list works like a stack: its last entry is the outermost group, and the
 * grouping functions compare, add or remove only there. Writing starts from the geometry's own
 * keys and adds the element's; reading gets the geometry ready made, restores the rest around it
 * and, in the checked form, then looks for values of the wrong kind.
 */
#include "elements/DocElementEx.h"

#include "elements/CoordinateRange.h"
#include "elements/GeometryNumbers.h"

#include "cad2d/Uuid.h"

#include <QHash>
#include <QJsonArray>

#include <utility>

namespace {

QList<QString> groupsFromJson(const QJsonArray& json)
{
    QList<QString> groups;
    for (const QJsonValue entry : json) {
        // Entries that are not strings read as empty and are dropped too. An empty id must not get
        // in, since topGroupId() uses it for "no group".
        if (const QString id = entry.toString(); !id.isEmpty())
            groups.append(id);
    }
    return groups;
}

} // namespace

DocElementEx::DocElementEx(QString id, ElementGeometryPtr geometry)
    : m_id(std::move(id)), m_geometry(std::move(geometry))
{
}

DocElementExPtr DocElementEx::create(QString id, ElementGeometryPtr geometry)
{
    return std::make_shared<DocElementEx>(std::move(id), std::move(geometry));
}

void DocElementEx::setGeometry(ElementGeometryPtr geometry)
{
    // Pointers are compared, not shapes: an equal shape in a new object still signals.
    if (geometry == m_geometry)
        return;
    m_geometry = std::move(geometry);
    emit geometryChanged(m_geometry, m_id);
}

void DocElementEx::setLayer(const Layer& layer)
{
    // The new layer is in place before the signal, so receivers that ask the element see it; the
    // old one survives only as the argument.
    const Layer oldLayer = std::exchange(m_layer, layer);
    emit layerChanged(this, m_layer, oldLayer);
}

void DocElementEx::setGroups(const QList<QString>& groups)
{
    m_groups = groups;
    emit groupsChanged(this);
}

bool isLayerVisible(const DocElementExPtr& element)
{
    return element->m_layer.visible;
}

bool isLayerLocked(const DocElementExPtr& element)
{
    return element->m_layer.locked;
}

bool isGrouped(const DocElementExPtr& element)
{
    return !element->groupList().isEmpty();
}

QString topGroupId(const DocElementExPtr& element)
{
    return isGrouped(element) ? element->groupList().last() : QString();
}

bool sameTopGroup(const DocElementExPtr& a, const DocElementExPtr& b)
{
    // Without the isGrouped() tests, two ungrouped elements would match by their empty ids.
    return isGrouped(a) && isGrouped(b) && topGroupId(a) == topGroupId(b);
}

void addGroup(const DocElementExPtr& element, const QString& id)
{
    // Skipping the call also spares the signal that setGroups() would send for an unchanged list.
    if (id != topGroupId(element))
        element->setGroups(appendGroupId(element->groups(), id));
}

QList<QString> appendGroupId(QList<QString> groups, const QString& id)
{
    // Only the end is looked at: adding a to [a, b] gives [a, b, a].
    if (!groups.endsWith(id))
        groups.append(id);
    return groups;
}

QList<QString> withoutLastGroup(QList<QString> groups)
{
    if (!groups.isEmpty())
        groups.removeLast();
    return groups;
}

void assignNewGroup(const ElementList& elements)
{
    if (elements.size() < 2)
        return;
    const QString id = newUuidString();
    // All get the same id on top of the groups they have, so inner groups survive.
    for (const DocElementExPtr& element : elements)
        addGroup(element, id);
}

void splitByGroup(const ElementList& elements, std::vector<ElementList>& units)
{
    units.clear();
    QHash<QString, ElementList> members;
    for (const DocElementExPtr& element : elements) {
        if (isGrouped(element))
            members[topGroupId(element)].append(element);
        else
            units.push_back({element});
    }

    // take() removes a group when its last element is met, so its other elements find nothing, nor
    // do ungrouped ones. With b and d in one group and c in another, the list a, b, c, d gives
    // {a}, {d, b}, {c}.
    for (auto element = elements.crbegin(); element != elements.crend(); ++element) {
        if (ElementList group = members.take(topGroupId(*element)); !group.isEmpty()) {
            group.prepend(group.takeLast());
            units.push_back(std::move(group));
        }
    }
}

QRectF elementsBoundingRect(const ElementList& elements)
{
    QRectF rect;
    // Uniting with a null rectangle yields the other one, so the result does not stretch to the
    // origin; an empty list gives a null rectangle.
    for (const DocElementExPtr& element : elements)
        rect |= element->geometry()->boundingRect().normalized();
    return rect;
}

QJsonObject elementToJson(const DocElementExPtr& element)
{
    const ElementGeometryPtr geometry = element->geometry();
    QJsonObject json = geometry->toJson();
    json["geometryType"] = geometry->typeName();
    json["id"] = element->id();
    json["group_id"] = QJsonArray::fromStringList(element->groupList());
    json["layer"] = layerToJson(element->layer());
    return json;
}

DocElementExPtr elementFromJson(const QJsonObject& json, ElementGeometryPtr geometry)
{
    // The geometry is moved away here, so the type name below must come from the element, once
    // that is known not to be null.
    const DocElementExPtr element = elementFromJsonUnchecked(json, std::move(geometry));
    return element && holdsElementNumbers(element->geometry()->typeName(), json) ? element : nullptr;
}

DocElementExPtr elementFromJsonUnchecked(const QJsonObject& json, ElementGeometryPtr geometry)
{
    const QString id = json["id"].toString();
    if (id.isEmpty() || !geometry)
        return nullptr;

    const DocElementExPtr element = DocElementEx::create(id, std::move(geometry));
    Layer layer = element->layer();
    layerFromJson(json["layer"].toObject(), layer);
    // Nothing can be connected to the new element yet, so the signals of these two calls reach
    // nobody.
    element->setLayer(layer);
    element->setGroups(groupsFromJson(json["group_id"].toArray()));
    return element;
}

bool holdsElementNumbers(std::string_view typeName, const QJsonObject& json)
{
    // Every layer is written with the same keys, each always of one kind.
    static const QJsonObject layerForm = layerToJson(Layer());
    // A default layer serves as the pattern because only kinds are compared. An element without a
    // layer key passes.
    return holdsGeometryNumbers(typeName, json) && holdsNumbersWhereWritten(json.value("layer"), layerForm);
}
