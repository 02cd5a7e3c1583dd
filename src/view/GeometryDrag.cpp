/*
 * Applies every move to the geometries saved at the start, not to the last result, so steps never
 * add up.
 */
#include "view/GeometryDrag.h"

#include "document/CADDoc.h"

GeometryDrag::GeometryDrag(CADDoc* doc, ElementList elements, Edit edit)
    : m_doc(doc), m_elements(std::move(elements)), m_edit(std::move(edit))
{
    for (const DocElementExPtr& element : std::as_const(m_elements))
        m_originals.push_back(element->geometry());
}

void GeometryDrag::move(CADMouseEvent& event)
{
    const GeometryFunction reshape = m_edit(event);
    if (!reshape)
        return;
    for (qsizetype i = 0; i < m_elements.size(); ++i)
        m_elements[i]->setGeometry(reshape(m_originals[i]));
    m_changed = true;
}

void GeometryDrag::end(CADMouseEvent& event)
{
    // The release place counts too. The elements then already have their new geometry, so the undo
    // step only needs the originals, and a drag that changed nothing records none.
    move(event);
    if (std::exchange(m_changed, false))
        m_doc->pushUndo(DocActions::alreadyReplacedGeometry(m_elements, m_originals));
}

void GeometryDrag::abort()
{
    if (!std::exchange(m_changed, false))
        return;
    for (qsizetype i = 0; i < m_elements.size(); ++i)
        m_elements[i]->setGeometry(m_originals[i]);
}
