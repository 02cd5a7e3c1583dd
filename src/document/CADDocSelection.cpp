// The document's selection, in which an outermost group comes and goes as a whole.

#include "document/CADDoc.h"

#include "document/ElementStore.h"
#include "document/LayerStack.h"
#include "toolpaths/IToolpath.h"

#include <algorithm>

namespace {

/// The members of each outermost group, in the order of the list.
QHash<QString, ElementList> membersByTopGroup(const ElementList& elements)
{
    QHash<QString, ElementList> members;
    for (const DocElementExPtr& element : elements) {
        if (isGrouped(element))
            members[topGroupId(element)].append(element);
    }
    return members;
}

} // namespace

ElementList CADDoc::selectedElements() const
{
    return m_selection->list();
}

void CADDoc::copySelection(ElementList& elements) const
{
    elements = selectedElements();
}

QStringList CADDoc::selectedElementIds() const
{
    QStringList ids;
    for (const DocElementExPtr& element : m_selection->list())
        ids.append(element->id());
    return ids;
}

// With ClosedOnly::No each selected element is taken; otherwise those with open geometry are
// skipped. The ids keep the order of the selection.
ToolpathSelection CADDoc::getSelectedFeatures(ClosedOnly closedOnly) const
{
    ToolpathSelection features;
    for (const DocElementExPtr& element : m_selection->list()) {
        if (closedOnly == ClosedOnly::No || !element->geometry()->isOpen())
            features.elements.append(element->id());
    }
    return features;
}

// Replaces the toolpath's elements with the selection: the old ones are removed first, then the
// selected ones appended.
void CADDoc::setToolpathElementsToSelection(IToolpath& toolpath) const
{
    // Ids without an element stay, and so do the layers when nothing is selected.
    toolpath.removeElements(elementsByIds(toolpath.elementIds()));
    if (selectedCount() > 0)
        toolpath.appendElements(selectedElements());
}

int CADDoc::selectedCount() const
{
    return static_cast<int>(m_selection->list().size());
}

int CADDoc::selectedClosedCount() const
{
    // The third argument is a projection: geometry() is called on each element, and
    // isClosedGeometry tests what it returns.
    return static_cast<int>(std::ranges::count_if(m_selection->list(), isClosedGeometry, &DocElementEx::geometry));
}

QRectF CADDoc::selectionBoundingRect() const
{
    return elementsBoundingRect(m_selection->list());
}

QPointF CADDoc::selectionCenter() const
{
    return selectionBoundingRect().center();
}

bool CADDoc::isSelected(const DocElementExPtr& element) const
{
    return m_selection->contains(element.get());
}

// The last element of the selection decides which group is primary. If it is ungrouped, only that
// element itself qualifies.
bool CADDoc::isInPrimaryGroup(const DocElementExPtr& element) const
{
    if (m_selection->isEmpty())
        return false;
    const DocElementExPtr& last = m_selection->list().last();
    return element == last || (m_elements->contains(element.get()) && sameTopGroup(element, last));
}

void CADDoc::addToSelection(const ElementList& elements)
{
    if (extendSelection(elements))
        announceSelection();
}

void CADDoc::setSelection(const ElementList& elements)
{
    // Remembered before clear(), so that emptying a selection is announced, while setting an empty
    // one on an empty one stays silent.
    const bool hadSelection = !m_selection->isEmpty();
    m_selection->clear();
    if (extendSelection(elements) || hadSelection)
        announceSelection();
}

// Adds the elements and the rest of their outermost groups without emitting, and returns whether
// the selection grew. The callers decide whether to announce it, which gives one announcement per
// operation.
bool CADDoc::extendSelection(const ElementList& elements)
{
    const int countBefore = selectedCount();
    QHash<QString, ElementList> groups;
    // Walking the whole document to collect groups is only worthwhile when at least one of the
    // given elements is grouped.
    if (std::ranges::any_of(elements, isGrouped))
        groups = membersByTopGroup(m_elements->list());

    for (const DocElementExPtr& element : elements) {
        // The lock is tested on the listed element alone. If it is refused, or is not newly
        // inserted, it does not bring in its group either.
        if (isLayerLocked(element) || !m_selection->insert(element) || !isGrouped(element))
            continue;
        // The mates come from the store's full list, so members absent from the argument are
        // selected too. With A, B and C in one group, passing A alone selects all three. take()
        // also removes the group's entry, so it is walked at most once per call.
        for (const DocElementExPtr& mate : groups.take(topGroupId(element)))
            m_selection->insert(mate);
    }
    return selectedCount() > countBefore;
}

void CADDoc::removeFromSelection(const ElementList& elements)
{
    if (elements.isEmpty())
        return;
    // Addresses and group ids are collected up front, so each selected element needs just two
    // lookups instead of a search through the list.
    const auto listed = addressesOf(elements);
    const auto listedGroups = membersByTopGroup(elements);
    // A selected element goes when it is listed itself or shares an outermost group with a listed
    // one. Listing A from a selected group of A, B and C deselects all three.
    const ElementList deselected = m_selection->takeIf([&](const DocElementExPtr& element) {
        return listed.contains(element.get()) || (isGrouped(element) && listedGroups.contains(topGroupId(element)));
    });
    if (!deselected.isEmpty())
        announceSelection();
}

void CADDoc::clearSelection()
{
    setSelection({});
}

void CADDoc::selectAll()
{
    // Adds to the present selection rather than replacing it.
    addToSelection(selectableElements());
}

bool CADDoc::selectAllOnLayer(const QString& id)
{
    const Layer* found = m_layers->find(id);
    if (!found || !isEditable(*found))
        return false;
    const ElementList onLayer = elementsOnLayer(id);
    addToSelection(onLayer);
    // Tells whether the layer holds elements, not whether the selection changed, so a second call
    // still returns true.
    return !onLayer.isEmpty();
}

void CADDoc::announceSelection()
{
    emit selectionChanged();
    emit selectedElementsChanged();
}
