/*
 * Remembers elements with their toolpath links, so that apply() can take them out and revert() can
 * add them back and then relink them.
 */
#include "document/ElementRemoval.h"

#include "document/CADDoc.h"

// The links are read from m_elements, since the parameter has been moved from by then; this needs
// m_elements to be declared first.
ElementRemoval::ElementRemoval(const CADDoc* doc, ElementList elements)
    : m_elements(std::move(elements)), m_links(doc, m_elements)
{
}

void ElementRemoval::apply(CADDoc* doc) const
{
    if (!m_elements.isEmpty())
        doc->removeElements(m_elements);
}

void ElementRemoval::revert(CADDoc* doc) const
{
    if (!m_elements.isEmpty())
        doc->addElements(m_elements);
    m_links.apply(doc);
}
