#pragma once

// The makers of the undoable edits that change the shape of elements. Only geometry pointers are exchanged: the
// elements keep their ids, so whatever refers to them follows the new shape. No geometry may be null.

#include "document/UndoAction.h"
#include "elements/DocElementEx.h"

#include <QPointF>

#include <functional>
#include <vector>

using GeometryFunction = std::function<ElementGeometryPtr(const ElementGeometryPtr&)>;

/// An element with the geometry that undo gives it and the one that redo gives it.
struct GeometryChange {
    DocElementExPtr element;
    ElementGeometryPtr oldGeometry;
    ElementGeometryPtr newGeometry;
};

/// "Change Geometry", like all of this name.
UndoActionPtr createReplaceGeometryAction(std::vector<GeometryChange> changes);
/// Calls the function once for each element, now and never again.
UndoActionPtr createReplaceGeometryAction(const ElementList& elements, const GeometryFunction& function);
/// Null when the counts differ.
UndoActionPtr createReplaceGeometryAction(const ElementList& elements,
                                          const std::vector<ElementGeometryPtr>& geometries);
UndoActionPtr createReplaceGeometryAction(const DocElementExPtr& element, const ElementGeometryPtr& geometry);
/// The element takes the first geometry, and each further one becomes a new element on the active layer.
/// Null without geometries.
UndoActionPtr createReplaceGeometryAction(const DocElementExPtr& element,
                                          const std::vector<ElementGeometryPtr>& geometries);

namespace DocActions {

/// "Replace Geometry". Null when the counts differ or there are no elements.
UndoActionPtr replaceGeometry(const ElementList& elements, const std::vector<ElementGeometryPtr>& newGeometries);
/// The same for elements that carry their new geometries already, as after a drag.
UndoActionPtr alreadyReplacedGeometry(const ElementList& elements,
                                      const std::vector<ElementGeometryPtr>& oldGeometries);
/// "Change Geometry" that moves the selection. Null when nothing is selected.
UndoActionPtr nudgeSelected(const CADDoc* doc, const QPointF& offset);

} // namespace DocActions
