#pragma once

// The undoable edits to a document's relief model.

#include "document/UndoAction.h"
#include "relief/vlArtDoc.h"

/// "Remove Component": takes out every component with the id. Undo restores the list in its earlier order.
UndoActionPtr removeComponentAction(const CADDoc* doc, const QString& id, vlArtDoc::Rebuild rebuild);
