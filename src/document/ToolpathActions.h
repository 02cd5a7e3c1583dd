#pragma once

#include "document/UndoAction.h"
#include "toolpaths/ToolpathGroup.h"

/// The makers of the undoable edits to the toolpath tree. Each gives null when there is nothing to do.
namespace DocActions {

/// "Add Toolpath": appends those that are not in the tree to that group, or to the last when there is no such group.
UndoActionPtr createAddToolpathAction(const CADDoc* doc, const ToolpathList& toolpaths, const QString& groupUuid);
/// The same for one. If a dialog has placed it in the tree already, the action is done and remembers that place.
UndoActionPtr createAddToolpathAction(const CADDoc* doc, const ToolpathPtr& toolpath, const QString& groupUuid);
UndoActionPtr insertToolpathAction(const CADDoc* doc, const ToolpathPtr& toolpath, const ToolpathLocation& location);

/// An edit that is in the tree already.
UndoActionPtr editToolpathAction(const QString& name, const ToolpathPtr& old, const ToolpathPtr& now);
/// "Add Vectors to Toolpaths". A toolpath that chose its vectors by layer gives up its layers.
UndoActionPtr addElementsToToolpaths(const ElementList& elements, const ToolpathList& toolpaths);

/// "Delete Toolpath". Undo puts each back in its place.
UndoActionPtr removeToolpathsAction(const CADDoc* doc, const ToolpathList& toolpaths);
UndoActionPtr moveToolpathAction(const CADDoc* doc, const QString& uuid, const ToolpathLocation& target);
UndoActionPtr setToolpathEnabledAction(const CADDoc* doc, const QString& uuid, bool enabled);

/// "Create Toolpath Group". Without a name it is "Group" and its number.
UndoActionPtr addToolpathGroupAction(const CADDoc* doc, const QString& name);
/// "Delete Toolpath Group", with its toolpaths and their linked parts in other groups.
UndoActionPtr removeToolpathGroupAction(const CADDoc* doc, const QString& uuid);
UndoActionPtr moveToolpathGroupAction(const CADDoc* doc, const QString& uuid, int target);
UndoActionPtr renameToolpathGroupAction(const CADDoc* doc, const QString& uuid, const QString& name);
/// Undo gives each toolpath of the group the flag that it had.
UndoActionPtr setToolpathGroupEnabledAction(const CADDoc* doc, const QString& uuid, bool enabled);

} // namespace DocActions
