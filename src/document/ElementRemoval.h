#pragma once

#include "document/ToolpathLinks.h"
#include "elements/DocElementEx.h"

class CADDoc;

/// Takes elements out of a document in a way that can be reverted. Every action that deletes elements goes through
/// this, so that all of them bring back the same things.
class ElementRemoval {
public:
    /// Made together with the action, while the elements are still in the document.
    ElementRemoval(const CADDoc* doc, ElementList elements);

    void apply(CADDoc* doc) const;
    /// The elements return at the end of the document, unselected, and rejoin their toolpaths.
    void revert(CADDoc* doc) const;

private:
    ElementList m_elements;
    ToolpathLinks m_links;
};
