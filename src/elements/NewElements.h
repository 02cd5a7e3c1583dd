#pragma once

// Making elements, and copies of them, that are in no document yet.

#include "elements/DocElementEx.h"

#include <vector>

/// A fresh element id.
QString newUuid();

/// An element without groups, on a layer that no document has: adding it puts it on the active layer.
DocElementExPtr makeElement(const QString& id, const ElementGeometryPtr& geometry);
/// One such element with a fresh id for each geometry.
ElementList makeElements(const std::vector<ElementGeometryPtr>& geometries);
ElementList toElementList(const DocElementExPtr& element);

/// A copy under a fresh id, on the same layer and in the same groups.
DocElementExPtr newElement(const DocElementExPtr& element);
/// Gives the elements new groups of the same structure, so that copies do not join the groups of their sources.
void regroupCopies(const ElementList& elements);
