#pragma once

#include "document/GeometryActions.h"
#include "document/ToolpathActions.h"
#include "document/ToolpathLinks.h"
#include "document/UndoAction.h"
#include "elements/DocElementEx.h"
#include "elements/Layer.h"

#include <vector>

/// What adding elements does to the selection.
enum class SelectionChange {
    KeepSelection = 0,
    SelectAdded = 1,
    AddToSelection = 2, ///< adds to the selection as it was when the action was made
};

/// The makers of the undoable edits to a document's set of elements. A maker changes nothing: it captures what the
/// edit and its undo need, and the edit happens when the action is pushed. Undoing puts back the very same objects.
namespace DocActions {

/// "Add Elements", optionally in place of others. Undo restores the selection, unless it was kept.
UndoActionPtr addElements(const CADDoc* doc, const ElementList& elements, SelectionChange selection,
                          const ElementList& replaced = {});

enum class Select { No, Yes };

/// "Add Elements with Toolpaths": `links` names the toolpaths that they join. Undo does not restore the selection.
UndoActionPtr addElements(const ElementList& elements, const ToolpathLinks& links, Select select);

/// "Add Elements" for one new element per geometry, on the active layer.
UndoActionPtr addGeometries(const CADDoc* doc, const std::vector<ElementGeometryPtr>& geometries,
                            SelectionChange selection);

/// Whether a copy joins the toolpaths of its source.
enum class LinkToolpaths { No, Yes };
enum class CopyGroups { No, Yes };

/// Adds and selects a transformed copy of each source on the active layer, and appends the copies to `copies`.
/// Copied groups are new groups of the same structure. Null without sources.
UndoActionPtr addTransformedCopies(const CADDoc* doc, const ElementList& sources, LinkToolpaths link, CopyGroups groups,
                                   ElementList& copies, const GeometryFunction& transform);
/// The same for many sets of copies in one action, each set in groups of its own.
UndoActionPtr addTransformedCopies(const CADDoc* doc, const ElementList& sources, LinkToolpaths link, CopyGroups groups,
                                   ElementList& copies, const std::vector<GeometryFunction>& transforms);

/// "Insert VLD": the layers, elements and toolpath groups of another document, all under new ids, with the visible
/// elements selected. The groups themselves are given their new ids here, and their toolpaths must belong to `doc`.
/// The active layer stays, and receives what lay on the other document's default layer.
UndoActionPtr addToDocument(const CADDoc* doc, std::vector<Layer> layers, const ElementList& elements,
                            const ToolpathGroupList& groups = {});

/// "Delete". Undo appends the elements at the end of the document and back in their toolpaths, unselected.
UndoActionPtr deleteElement(const DocElementExPtr& element, const CADDoc* doc);
UndoActionPtr deleteElements(const ElementList& elements, const CADDoc* doc);

/// "Set Selection".
UndoActionPtr setSelection(const ElementList& previous, const ElementList& selection);

} // namespace DocActions
