#pragma once

#include "document/GeometryActions.h"
#include "view/DragTarget.h"

/// A drag that reshapes elements as the pointer moves, and records one undo step when it ends.
class GeometryDrag : public DragTarget {
public:
    /// What the pointer's present place makes of a geometry as it was when the drag began.
    /// An empty function leaves the elements as they are.
    using Edit = std::function<GeometryFunction(CADMouseEvent&)>;

    GeometryDrag(CADDoc* doc, ElementList elements, Edit edit);

    void move(CADMouseEvent& event) override;
    void end(CADMouseEvent& event) override;
    void abort() override;

private:
    CADDoc* m_doc;
    ElementList m_elements;
    std::vector<ElementGeometryPtr> m_originals;
    Edit m_edit;
    bool m_changed = false;
};
