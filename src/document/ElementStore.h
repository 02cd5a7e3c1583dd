#pragma once

#include "document/ElementSet.h"

#include <QHash>

/// The elements of a document in document order, indexed by id. Ids are not trusted to be unique: a file may repeat
/// one.
class ElementStore {
public:
    const ElementList& list() const { return m_elements.list(); }
    bool contains(const DocElementEx* element) const { return m_elements.contains(element); }
    /// In document order.
    ElementList withId(const QString& id) const { return m_byId.value(id); }

    /// False when the element is null or held already.
    bool append(const DocElementExPtr& element);
    /// Returns those that were held.
    ElementList remove(const ElementList& elements);
    void clear();

private:
    ElementSet m_elements;
    QHash<QString, ElementList> m_byId;
};
