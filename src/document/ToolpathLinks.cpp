/*
 * Turns links from elements to toolpaths around into one list of elements for each toolpath, so
 * that apply() extends each toolpath once.
 */
#include "document/ToolpathLinks.h"

#include "document/CADDoc.h"
#include "toolpaths/ToolpathManager.h"

ToolpathLinks::ToolpathLinks(const CADDoc* doc, const ElementList& elements)
{
    const QList<QStringList> uuids = toolpathUuidsOf(doc, elements);
    // Entry i of both lists belongs together. With e1 in T1 and T2, and e2 in T2, the map becomes
    // T1: e1 and T2: e1, e2.
    for (qsizetype i = 0; i < elements.size(); ++i)
        add(elements[i]->id(), uuids[i]);
}

void ToolpathLinks::add(const QString& elementId, const QStringList& toolpathUuids)
{
    for (const QString& uuid : toolpathUuids)
        m_elementIdsByToolpath[uuid].append(elementId);
}

void ToolpathLinks::apply(CADDoc* doc) const
{
    for (const auto& [uuid, elementIds] : m_elementIdsByToolpath.asKeyValueRange())
        doc->toolpathManager()->addElementsToToolpath(uuid, elementIds);
}

QList<QStringList> toolpathUuidsOf(const CADDoc* doc, const ElementList& elements)
{
    const ToolpathList toolpaths = doc->toolpathManager()->allToolpaths();
    QList<QStringList> uuids;
    // An element without toolpaths still gets an empty entry, which keeps the indexes aligned.
    for (const DocElementExPtr& element : elements)
        uuids.append(toolpathUuids(toolpathsUsingElement(toolpaths, element->id())));
    return uuids;
}
