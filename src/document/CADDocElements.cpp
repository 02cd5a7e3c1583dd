// The document's elements: how they are found, how they enter and leave, and how their changes are batched.

#include "document/CADDoc.h"

#include "document/ChangeQueue.h"
#include "document/ElementStore.h"
#include "foundation/Log.h"
#include "toolpaths/ToolpathManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace {

// Copies the matching pointers into a new list and keeps their order. The elements themselves are
// shared with the source list.
template <typename Predicate>
ElementList filtered(const ElementList& elements, Predicate keep)
{
    ElementList kept;
    std::copy_if(elements.begin(), elements.end(), std::back_inserter(kept), keep);
    return kept;
}

QStringList layerIdsOf(const ElementList& elements)
{
    QStringList ids;
    for (const DocElementExPtr& element : elements)
        ids.append(element->layerId());
    return ids;
}

} // namespace

ElementList CADDoc::elements() const
{
    return m_elements->list();
}

// value(0) gives a default-constructed, null pointer when no element has the id, so callers must
// test the result.
DocElementExPtr CADDoc::elementById(const QString& id) const
{
    return m_elements->withId(id).value(0);
}

// The result follows the order of the ids. An unknown id adds nothing, and an id listed twice adds
// its elements twice.
ElementList CADDoc::elementsByIds(const QStringList& ids) const
{
    ElementList found;
    for (const QString& id : ids)
        found.append(m_elements->withId(id));
    return found;
}

ElementList CADDoc::elementsOnLayer(const QString& layerId) const
{
    return filtered(elements(), [&](const DocElementExPtr& element) { return element->layerId() == layerId; });
}

ElementList layerElements(const CADDoc* doc, const QString& layerId)
{
    return doc->elementsOnLayer(layerId);
}

ElementList CADDoc::selectableElements() const
{
    return filtered(elements(),
                    [](const DocElementExPtr& element) { return isLayerVisible(element) && !isLayerLocked(element); });
}

int CADDoc::openElementCount() const
{
    const auto isOpen = [](const DocElementExPtr& element) { return element->geometry()->isOpen(); };
    return static_cast<int>(std::ranges::count_if(m_elements->list(), isOpen));
}

// The stock rectangle is part of the union, so elements can only extend it. On a 100 x 50 stock,
// an element reaching from x = -10 to x = 20 gives a rectangle from -10 to 100.
QRectF CADDoc::jobBoundingRect() const
{
    return QRectF(0.0, 0.0, width(), height()).united(elementsBoundingRect(elements()));
}

void CADDoc::addElements(const ElementList& elements)
{
    ElementList added;
    for (const DocElementExPtr& element : elements) {
        // An element the store turns down is neither connected nor reported in elementsAdded.
        if (!m_elements->append(element))
            continue;
        // The element is not connected yet, so this does not count as an edit.
        element->setLayer(layerOrActive(element->layerId()));
        attach(element.get());
        added.append(element);
    }
    if (!added.isEmpty())
        emit elementsAdded(added);
    announceElements(added);
}

void CADDoc::addElement(const DocElementExPtr& element)
{
    if (element && !m_elements->contains(element.get()))
        addElements({element});
}

void CADDoc::addElementOnActiveLayer(const DocElementExPtr& element)
{
    if (!element || m_elements->contains(element.get()))
        return;
    // The layer is set first because addElements() looks it up again through layerId(), and so
    // arrives at the active layer.
    element->setLayer(activeLayer());
    addElements({element});
}

void CADDoc::removeElements(const ElementList& elements)
{
    // Deselection comes first, while the elements are still in the store. Only selected elements
    // are passed on, because removeFromSelection() also drops the group mates of whatever it is
    // given, and removing an unselected member should leave the selection as it is.
    removeFromSelection(filtered(elements, [this](const DocElementExPtr& element) { return isSelected(element); }));

    m_toolpaths->removeElementsFromToolpaths(elements);
    const ElementList removed = m_elements->remove(elements);
    // Whoever still holds a removed element can go on changing it without reaching the document's
    // handlers. It also keeps a later addElements() from connecting the same element twice.
    for (const DocElementExPtr& element : removed)
        element->disconnect(this);
    if (!removed.isEmpty())
        emit elementsRemoved(removed);
    announceElements(removed);
}

// Must run once per stay in the document: a second call without a disconnect in between would make
// each handler run twice per change.
void CADDoc::attach(const DocElementEx* element)
{
    connect(element, &DocElementEx::geometryChanged, this, &CADDoc::onElementGeometryChanged);
    connect(element, &DocElementEx::groupsChanged, this, &CADDoc::onElementGroupsChanged);
    connect(element, &DocElementEx::layerChanged, this, &CADDoc::onElementLayerChanged);
}

// Shared end of adding and removing. The layers are queued for a redraw in the next batch, while
// elementsChanged goes out at once.
void CADDoc::announceElements(const ElementList& addedOrRemoved)
{
    queueLayerChanges(layerIdsOf(addedOrRemoved));
    emit elementsChanged();
    markNeedsSave();
}

void CADDoc::onElementGeometryChanged(const ElementGeometryPtr&, const QString& uuid)
{
    queueElementChange(uuid);
}

void CADDoc::onElementGroupsChanged(DocElementEx* element)
{
    // The geometry refresh waits for the batch, but a selected element's new grouping is announced
    // immediately.
    queueElementChange(element->id());
    if (m_selection->contains(element))
        emit selectedElementsChanged();
}

void CADDoc::onElementLayerChanged(DocElementEx*, const Layer& newLayer, const Layer& oldLayer)
{
    // Both layers are queued, as the old one has to lose the element's geometry and the new one
    // has to gain it. When only the carried copy of the same layer was refreshed, the uuids match
    // and the document is not marked as edited.
    queueLayerChanges({newLayer.uuid, oldLayer.uuid});
    if (newLayer.uuid != oldLayer.uuid)
        markNeedsSave();
}

void CADDoc::queueElementChange(const QString& id)
{
    // The signal brings only an id, so the store supplies the shared pointers that the queue holds
    // until the batch is taken.
    for (const DocElementExPtr& element : m_elements->withId(id))
        m_changes->addElement(element);
    markNeedsSave();
}

void CADDoc::queueLayerChanges(const QStringList& layerIds)
{
    m_changes->addLayers(layerIds);
}

void CADDoc::onChangeTimer()
{
    // The queue is emptied before anything is emitted, so changes made by receivers of the signals
    // below collect in the next batch instead of being lost.
    const DocChanges changes = m_changes->take();
    const bool touchedSelection = std::any_of(changes.elements.begin(), changes.elements.end(),
                                              [this](const DocElementExPtr& element) { return isSelected(element); });

    // The ids come from a hash set without a dependable order. Sorting them makes the layer
    // updates go out in the same order each time.
    QStringList layerIds = changes.layerIds.values();
    layerIds.sort();
    for (const QString& layerId : std::as_const(layerIds))
        updateLayerItem(layerId);

    if (!layerIds.isEmpty())
        emit elementsChanged();
    if (touchedSelection)
        emit selectedElementsChanged();
    kr::LogInfo(fmt::format("CADDoc::onChangeTimer() - {} in queue", changes.elements.size()));
}

void CADDoc::updateLayerItem(const QString& layerId)
{
    // A queued layer may have been deleted before the batch ran; setLayers() queues the old ids
    // too.
    if (!hasLayer(layerId))
        return;
    std::vector<ElementGeometryPtr> geometries;
    for (const DocElementExPtr& element : elementsOnLayer(layerId))
        geometries.push_back(element->geometry());
    // Sent even when the list is empty, so that receivers learn when a layer has lost its last
    // element.
    emit layerGeometriesChanged(layerId, geometries);
}
