#pragma once

// Lining up and spacing out. What moves are units: an outermost group, or an element that is in none.
// Each maker gives a "Replace Geometry" action, or null when nothing would move.

#include "document/UndoAction.h"
#include "elements/DocElementEx.h"

#include <QRectF>

/// Top is the larger y. The outside ones put a unit against that edge of the reference, beyond it.
enum class ALIGNMENT_TYPE {
    HORIZONTAL_CENTER = 1,
    VERTICAL_CENTER,
    ALIGN_CENTER,
    ALIGN_RIGHT,
    ALIGN_LEFT,
    ALIGN_TOP,
    ALIGN_BOTTOM,
    OUTSIDE_LEFT,
    OUTSIDE_RIGHT,
    OUTSIDE_TOP,
    OUTSIDE_BOTTOM,
};

/// How far a unit with that bounding rectangle has to move.
QPointF alignOffset(const QRectF& reference, const QRectF& unit, ALIGNMENT_TYPE alignment);

UndoActionPtr alignToRect(const ElementList& elements, const QRectF& reference, ALIGNMENT_TYPE alignment);
/// The reference is the unit of the last element, which stays.
UndoActionPtr alignToLast(const ElementList& elements, ALIGNMENT_TYPE alignment);
/// Makes the steps from centre to centre equal. The two outermost units stay.
UndoActionPtr spaceEvenly(const ElementList& elements, Qt::Orientation direction);

qsizetype unitCount(const ElementList& elements);
