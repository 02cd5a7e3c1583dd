#pragma once

#include "elements/DocElementEx.h"

#include <QSet>

/// Element objects in the order in which they were inserted, none twice, with a constant-time membership test.
class ElementSet {
public:
    const ElementList& list() const { return m_list; }
    bool isEmpty() const { return m_list.isEmpty(); }
    bool contains(const DocElementEx* element) const { return m_members.contains(element); }

    /// False when the element is null or a member already.
    bool insert(const DocElementExPtr& element)
    {
        if (!element || contains(element.get()))
            return false;
        m_members.insert(element.get());
        m_list.append(element);
        return true;
    }

    /// Takes out the members that match, in one pass, and returns them.
    template <typename Predicate>
    ElementList takeIf(Predicate matches)
    {
        ElementList taken;
        m_list.removeIf([&](const DocElementExPtr& element) {
            if (!matches(element))
                return false;
            m_members.remove(element.get());
            taken.append(element);
            return true;
        });
        return taken;
    }

    void clear()
    {
        m_members.clear();
        m_list.clear();
    }

private:
    ElementList m_list;
    QSet<const DocElementEx*> m_members;
};

/// For testing many elements against one list.
inline QSet<const DocElementEx*> addressesOf(const ElementList& elements)
{
    QSet<const DocElementEx*> addresses;
    addresses.reserve(elements.size());
    for (const DocElementExPtr& element : elements)
        addresses.insert(element.get());
    return addresses;
}
