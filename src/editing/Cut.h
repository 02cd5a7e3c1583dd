#pragma once

#include "document/UndoAction.h"
#include "elements/DocElementEx.h"

#include <QPointF>

/// The "Change Geometry" action, not yet applied, that cuts an element at the nearest node within the tolerance of the
/// point or, where there is none, at a new one. A closed outline opens there; an open one becomes two elements.
/// Null for text, for a point beyond the tolerance, and for either end of an open outline.
UndoActionPtr cutElementAtPoint(const DocElementExPtr& element, const QPointF& point, double tolerance);
