/*
 * Wraps geometries in elements and copies elements under other ids. Each copy starts as a plain
 * element around the same geometry pointer and then receives the layer and groups of its source.
 */
#include "elements/NewElements.h"

#include "cad2d/Uuid.h"

QString newUuid()
{
    return newUuidString();
}

DocElementExPtr makeElement(const QString& id, const ElementGeometryPtr& geometry)
{
    return DocElementEx::create(id, geometry);
}

ElementList makeElements(const std::vector<ElementGeometryPtr>& geometries)
{
    ElementList elements;
    for (const ElementGeometryPtr& geometry : geometries)
        elements.append(makeElement(newUuid(), geometry));
    return elements;
}

ElementList toElementList(const DocElementExPtr& element)
{
    return {element};
}

DocElementExPtr DocElementEx::copyWithId(const QString& newId) const
{
    DocElementExPtr copy = makeElement(newId, m_geometry);
    copy->m_layer = m_layer;
    copy->m_groups = m_groups;
    return copy;
}

DocElementExPtr DocElementEx::copyWithNewIds(IdMap& map) const
{
    DocElementExPtr copy = copyWithId(remapId(map, m_id));
    // Only the layer's id is replaced; its name, colour and flags stay. Passing one map for
    // several elements keeps those that shared a layer together.
    copy->m_layer.uuid = remapId(map, m_layer.uuid);
    copy->m_groups = remapIds(map, m_groups);
    return copy;
}

DocElementExPtr newElement(const DocElementExPtr& element)
{
    return element->copyWithId(newUuid());
}

void regroupCopies(const ElementList& elements)
{
    // One map for the whole list: elements that shared a group share its replacement, while
    // another call makes different groups.
    IdMap groupIds;
    for (const DocElementExPtr& element : elements)
        element->setGroups(remapIds(groupIds, element->groups()));
}
