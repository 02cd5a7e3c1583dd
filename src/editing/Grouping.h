#pragma once

#include "document/UndoAction.h"
#include "elements/DocElementEx.h"

/// False for fewer than two elements, and when they all share their outermost group already.
bool canGroup(const ElementList& elements);

/// "Group Selected": puts the elements into one new outermost group, and onto the layer of the first.
/// Null unless canGroup().
UndoActionPtr groupElements(const ElementList& elements);

/// "Ungroup Selected": takes each element out of its outermost group. Never null.
UndoActionPtr ungroupElements(const ElementList& elements);
