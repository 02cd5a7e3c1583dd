/*
 * Snaps a mouse event's scene position and measures its nearness to a point, leaving search and
 * reach to the view.
 */
#include "view/CADMouseEvent.h"

#include "view/CADView.h"

#include <QLineF>

QPointF CADMouseEvent::snap(SnapToSelection selection)
{
    // Alt turns snapping off, and the empty point then clears the mark.
    snapPoint = modifiers.testFlag(Qt::AltModifier) ? SnapPoint() : view->findSnapPoint(scenePos, selection);
    snappedPos = snapPoint.isValid() ? snapPoint.position : scenePos;
    view->markSnapPoint(snapPoint);
    return snappedPos;
}

bool CADMouseEvent::isNear(const QPointF& point) const
{
    return QLineF(scenePos, point).length() <= view->snapDistance();
}
