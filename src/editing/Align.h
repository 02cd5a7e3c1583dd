#pragma once

// Lining up and spacing out. What moves are units: an outermost group, or an element that is in none.
// Each maker gives a "Replace Geometry" action, or null when nothing would move.

#include "document/UndoAction.h"
#include "elements/DocElementEx.h"

#include <QRectF>

/// Top is the larger y. The outside ones put a unit against that edge of the reference, beyond it.
enum class Alignment {
    HorizontalCenter = 1,
    VerticalCenter,
    Center,
    Right,
    Left,
    Top,
    Bottom,
    OutsideLeft,
    OutsideRight,
    OutsideTop,
    OutsideBottom,
};

/// How far a unit with that bounding rectangle has to move.
QPointF alignOffset(const QRectF& reference, const QRectF& unit, Alignment alignment);

UndoActionPtr alignToRect(const ElementList& elements, const QRectF& reference, Alignment alignment);
/// The reference is the unit of the last element, which stays.
UndoActionPtr alignToLast(const ElementList& elements, Alignment alignment);
/// Makes the steps from centre to centre equal. The two outermost units stay.
UndoActionPtr spaceEvenly(const ElementList& elements, Qt::Orientation direction);

qsizetype unitCount(const ElementList& elements);
