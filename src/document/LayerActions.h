#pragma once

#include "document/UndoAction.h"
#include "elements/Layer.h"

#include <vector>

/// The makers of the undoable layer edits. A maker changes nothing; the edit happens when the action is pushed.
/// Each returns null when the layer does not exist or, where it says so, when there is nothing to do.
namespace LayerActions {

/// Appends a layer in the next default colour. It does not become the active one.
UndoActionPtr CreateLayer(const CADDoc* doc, const QString& name);
/// Deletes the layer with its elements. Null for the only layer.
UndoActionPtr DeleteLayer(const CADDoc* doc, const QString& id);

/// These are null when the flag has that value already.
UndoActionPtr LockLayer(const CADDoc* doc, const QString& id, bool locked);
UndoActionPtr ShowLayer(const CADDoc* doc, const QString& id, bool visible);

UndoActionPtr SetLayerColor(const CADDoc* doc, const QString& id, int red, int green, int blue);
UndoActionPtr SetLayerName(const CADDoc* doc, const QString& id, const QString& name);

/// Also shows and unlocks the layer, until undone. Null when it is active already.
UndoActionPtr SetActivelayer(const CADDoc* doc, const QString& id);
/// Reorders or edits the layers in one step. Null when their number differs from the document's.
UndoActionPtr SetLayers(const CADDoc* doc, const std::vector<Layer>& layers);
/// Null when nothing is selected.
UndoActionPtr MoveSelectedToLayer(const CADDoc* doc, const QString& id);

} // namespace LayerActions
