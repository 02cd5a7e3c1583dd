#pragma once

// The undoable edits to a document's relief model.

#include "document/UndoAction.h"
#include "relief/vlArtDoc.h"

/// Records a component that the document holds already.
UndoActionPtr alreadyAddedComponent(const QString& name, const vlArtDoc::ComponentPtr& component);
/// Records that `after` has taken the place of `before`, which has the same id.
UndoActionPtr alreadyReplacedComponent(const QString& name, const vlArtDoc::ComponentPtr& before,
                                       const vlArtDoc::ComponentPtr& after);

/// "Remove Component": takes out every component with the id. Undo restores the list in its earlier order.
UndoActionPtr removeComponentAction(const CADDoc* doc, const QString& id, vlArtDoc::Rebuild rebuild);

/// "Replace Model Component Transform": gives one of the document's components another placement.
UndoActionPtr ReplaceComponentTransformAction(const vlArtDoc::ComponentPtr& component, const mat3& placement);
/// Of the same name: moves every component, and with them the elements that are selected now.
UndoActionPtr transformModelAction(const CADDoc* doc, double dx, double dy);
