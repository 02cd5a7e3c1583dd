/*
 * Keeps an ordered set of elements and an index by id in step: appending, removing and clearing
 * update both, and elements with equal ids share one index entry.
 */
#include "document/ElementStore.h"

bool ElementStore::append(const DocElementExPtr& element)
{
    if (!m_elements.insert(element))
        return false;
    m_byId[element->id()].append(element);
    return true;
}

ElementList ElementStore::remove(const ElementList& elements)
{
    // Comparing addresses lets all listed elements leave in one pass over the store.
    const auto listed = addressesOf(elements);
    const ElementList removed =
        m_elements.takeIf([&](const DocElementExPtr& element) { return listed.contains(element.get()); });
    for (const DocElementExPtr& element : removed) {
        // The entry is found by the element's present id, so an id must not change while its
        // element is held here.
        const auto namesakes = m_byId.find(element->id());
        namesakes->removeOne(element);
        // An id's entry goes with its last element, so the index holds no empty lists.
        if (namesakes->isEmpty())
            m_byId.erase(namesakes);
    }
    return removed;
}

void ElementStore::clear()
{
    m_elements.clear();
    m_byId.clear();
}
