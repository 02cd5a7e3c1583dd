#pragma once

// Combining closed vectors. The results are straight-segment paths on a 0.001 mm grid, holes as paths of their own.

#include "document/UndoAction.h"
#include "elements/DocElementEx.h"

#include <vector>

/// The operands: each is an ungrouped element, or the elements of one outermost group.
using BooleanUnits = std::vector<ElementList>;

enum class BooleanOperation {
    Weld,          ///< the outer outlines of everything, with holes filled
    SmartWeld,     ///< unites only outlines that cross; the others keep their curves
    Union,         ///< keeps holes
    Intersect,     ///< each later unit with the first
    SubtractFirst, ///< cuts the first unit out of each of the others
    SubtractLast,  ///< cuts the last unit out of each of the others
};

bool hasClosedElement(const ElementList& unit);
/// Whether some outline of the unit encloses an area. A line counts as a closed element, but has no such outline.
bool hasClosedOutline(const ElementList& unit);

/// The units of a selection that hold a closed element, that of the element selected last in front.
BooleanUnits booleanUnits(const ElementList& selection);

/// Throws kr::Exception for coordinates that are not finite or out of range.
std::vector<ElementGeometryPtr> booleanResults(BooleanOperation operation, const BooleanUnits& units);

struct BooleanOptions {
    bool keepOriginal = false;
    bool groupOutput = false;
};

/// "Boolean": adds the results on the active layer with those tabs of the selection that lie on them, and selects them.
UndoActionPtr createBooleanAction(const CADDoc* doc, const ElementList& selection,
                                  const std::vector<ElementGeometryPtr>& results, BooleanOptions options);
