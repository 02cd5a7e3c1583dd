#pragma once

class CurveEdits;
struct CADMouseEvent;

/// Runs the context menu of the node under the pointer or, failing that, of the edited vector there.
/// False when there is neither.
bool runNodeEditorMenu(CurveEdits& curves, const CADMouseEvent& event);
