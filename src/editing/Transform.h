#pragma once

// Undoable edits that transform elements as one whole. Like all makers of actions, they change nothing themselves.

#include "document/UndoAction.h"
#include "elements/DocElementEx.h"

#include <QPointF>

/// "Change Geometry".
UndoActionPtr moveElements(const ElementList& elements, const QPointF& offset);
/// "Change Geometry": counter-clockwise.
UndoActionPtr rotateElements(const ElementList& elements, double degrees, const QPointF& center);
/// "Scale": about the centre of their common bounding rectangle.
UndoActionPtr scaleElements(const ElementList& elements, double sx, double sy);

/// Horizontal swaps left and right.
enum class Flip { Horizontal, Vertical };

/// "Change Geometry": about the centre line of their common bounding rectangle, which therefore stays as it is.
UndoActionPtr mirrorElements(const ElementList& elements, Flip flip);
