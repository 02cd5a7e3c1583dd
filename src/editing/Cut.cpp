/*
 * Finds or inserts a node near the point, then moves the start of a closed outline there or splits
 * an open one in two, giving null when no cut can be made.
 */
#include "editing/Cut.h"

#include "cad2d/QtPoints.h"
#include "document/GeometryActions.h"
#include "editing/Outlines.h"
#include "elements/PathGeometry.h"
#include "elements/TextGeometry.h"

namespace {

/// The nearest node closer than the tolerance, or else a new one; -1 when the outline is out of reach.
int cutNode(path& outline, const Point2d& point, double tolerance)
{
    const std::optional<int> nearest = nearestNode(outline, point, tolerance);
    return nearest ? *nearest : outline.addNodeAt(point.x, point.y, tolerance);
}

} // namespace

UndoActionPtr cutElementAtPoint(const DocElementExPtr& element, const QPointF& point, double tolerance)
{
    const ElementGeometryPtr geometry = element->geometry();
    if (asTextGeometry(geometry))
        return nullptr;

    // A copy of the first path, so the element stays as it is until the action runs.
    path outline = geometry->firstPath();
    const int index = cutNode(outline, toPoint2d(point), tolerance);
    if (index < 0)
        return nullptr;

    // Opening a loop at one point cannot yield two pieces, so the element keeps one geometry.
    if (isClosedGeometry(geometry)) {
        if (!outline.setStartNode(index))
            return nullptr;
        return createReplaceGeometryAction(element, PathGeometry::create(outline, geometry->tabs()));
    }

    // splitAt() leaves the part before the node in outline. If either part is empty, there are no
    // two pieces to make.
    const path rest = outline.splitAt(index);
    if (outline.isEmpty() || rest.isEmpty())
        return nullptr;
    const std::vector<ElementGeometryPtr> pieces{PathGeometry::create(outline, geometry->tabs()),
                                                 PathGeometry::create(rest, geometry->tabs())};
    return createReplaceGeometryAction(element, pieces);
}
