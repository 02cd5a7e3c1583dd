/*
 * Builds undo actions that pass each element's geometry through a transforming function. Scaling
 * and mirroring first take the centre of the box around all elements, so that these keep their
 * arrangement instead of each turning about its own centre.
 */
#include "editing/Transform.h"

#include "document/GeometryActions.h"

UndoActionPtr moveElements(const ElementList& elements, const QPointF& offset)
{
    return createReplaceGeometryAction(
        elements, [&](const ElementGeometryPtr& geometry) { return geometry->translated(offset); });
}

UndoActionPtr rotateElements(const ElementList& elements, double degrees, const QPointF& center)
{
    return createReplaceGeometryAction(
        elements, [&](const ElementGeometryPtr& geometry) { return geometry->rotated(degrees, center); });
}

UndoActionPtr scaleElements(const ElementList& elements, double sx, double sy)
{
    const QPointF center = elementsBoundingRect(elements).center();
    // The function refers to local variables, so it must not be called after this method has
    // returned.
    UndoActionPtr action = createReplaceGeometryAction(
        elements, [&](const ElementGeometryPtr& geometry) { return geometry->scaled(sx, sy, center); });
    action->name = "Scale";
    return action;
}

UndoActionPtr mirrorElements(const ElementList& elements, Flip flip)
{
    const QPointF center = elementsBoundingRect(elements).center();
    return createReplaceGeometryAction(elements, [&](const ElementGeometryPtr& geometry) {
        // A shape flips about a centre of its own, which for a polygon is not that of its bounding rectangle.
        const ElementGeometryPtr flipped = geometry->mirrored(flip == Flip::Horizontal);
        // Mirroring should take a box centre c to 2 * center - c. With a common centre at x = 10,
        // a shape centred at 4 belongs at 16; if its flipped form is centred at 4.5, the shift is
        // 20 - 4 - 4.5 = 11.5.
        const QPointF shift = 2.0 * center - geometry->boundingRect().center() - flipped->boundingRect().center();
        return flipped->translated(flip == Flip::Horizontal ? QPointF(shift.x(), 0.0) : QPointF(0.0, shift.y()));
    });
}
