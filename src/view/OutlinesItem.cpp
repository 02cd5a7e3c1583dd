/*
 * Mirrors the document's elements as a list of items, kept up to date by the document's signals.
 * m_positions maps each element to its index in m_items, and the two must always change together.
 * Changes of an element's geometry or layer reach its item through refresh(), and showSelection()
 * works out all selection states anew. Each change asks for a repaint, where paint() picks the
 * items that are visible and exposed.
 */
#include "view/OutlinesItem.h"

#include "document/CADDoc.h"
#include "view/ExposedArea.h"

#include <QPainter>

OutlinesItem::OutlinesItem(const CADDoc* doc) : m_doc(doc)
{
    setZValue(SceneZ::Outlines);
    setFlag(ItemUsesExtendedStyleOption);
    connect(doc, &CADDoc::elementsAdded, this, &OutlinesItem::add);
    connect(doc, &CADDoc::elementsRemoved, this, &OutlinesItem::remove);
    connect(doc, &CADDoc::elementsCleared, this, &OutlinesItem::clear);
    connect(doc, &CADDoc::selectionChanged, this, &OutlinesItem::showSelection);
    // The signals tell only of later changes, so what the document already holds is taken over
    // here. Selection comes second, as it needs the items.
    add(doc->elements());
    showSelection();
}

QRectF OutlinesItem::boundingRect() const
{
    return everywhere(*this);
}

void OutlinesItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    const ExposedArea exposed(*painter, *option, ElementItem::MarginPixels * m_pixelSize);
    // Two passes, so that selected outlines lie on top of the others.
    for (const bool selected : {false, true}) {
        for (const ElementItem& item : m_items) {
            if (item.isSelected() == selected && item.isVisible() && exposed.meets(item.extent()))
                item.paint(*painter, m_pixelSize);
        }
    }
}

void OutlinesItem::add(const ElementList& elements)
{
    for (const DocElementExPtr& element : elements) {
        // The size before the append is the new item's index, so this line must come first.
        m_positions.insert(element.get(), m_items.size());
        m_items.emplace_back(element);
        // The element's own connection holds this function; a shared pointer in it would keep the
        // element alive for good.
        const auto changed = [this, raw = element.get()] { refresh(raw); };
        connect(element.get(), &DocElementEx::geometryChanged, this, changed);
        connect(element.get(), &DocElementEx::layerChanged, this, changed);
    }
    update();
}

void OutlinesItem::remove(const ElementList& elements)
{
    for (const DocElementExPtr& element : elements) {
        element->disconnect(this);
        m_positions.remove(element.get());
    }
    // An item goes when its element has no position any more. Those behind it move up, so the rest
    // are numbered again.
    std::erase_if(m_items, [this](const ElementItem& item) { return !m_positions.contains(item.element().get()); });
    for (std::size_t i = 0; i < m_items.size(); ++i)
        m_positions[m_items[i].element().get()] = i;
    update();
}

void OutlinesItem::clear()
{
    for (const ElementItem& item : m_items)
        item.element()->disconnect(this);
    m_items.clear();
    m_positions.clear();
    update();
}

void OutlinesItem::refresh(const DocElementEx* element)
{
    // The element must be in m_positions: value() gives 0 for an unknown one, which is another
    // item's place.
    m_items[m_positions.value(element)].refresh();
    update();
}

void OutlinesItem::showSelection()
{
    using Selection = ElementItem::Selection;
    for (ElementItem& item : m_items)
        item.setSelection(Selection::None);

    // The dotted line tells the reference from the rest, so it needs a rest.
    const ElementList selected = m_doc->selectedElements();
    const auto isPrimary = [this](const DocElementExPtr& element) { return m_doc->isInPrimaryGroup(element); };
    // With three selected and one of them primary, that one is dotted; if all are primary, or
    // nothing is selected, there is no rest and no dotted line.
    const bool hasRest = !std::ranges::all_of(selected, isPrimary);
    for (const DocElementExPtr& element : selected) {
        if (const auto found = m_positions.constFind(element.get()); found != m_positions.cend())
            m_items[*found].setSelection(hasRest && isPrimary(element) ? Selection::Primary : Selection::Selected);
    }
    update();
}
