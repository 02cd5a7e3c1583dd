/*
 * Keeps one editing item for each selected element that is not text, and applies node edits to all
 * of these items together. An edit gathers the undo actions that the curves hand back, pushes them
 * to the document as one step and then matches the items to the selection again, so that they show
 * the new geometry. Hit tests walk the same list, whose order decides ties.
 */
#include "commands/design/nodes/CurveEdits.h"

#include "cad2d/QtPoints.h"
#include "document/CADDoc.h"
#include "editing/Cut.h"
#include "elements/TextGeometry.h"
#include "view/CADView.h"

#include <unordered_set>

// Only for a hit: in an empty NodeHit the curve is null.
QPointF CurveEdits::NodeHit::point() const
{
    return toQPointF(curve->nodes().nodePoint(index));
}

void CurveEdits::updateCurveEdits()
{
    const ElementList selection = m_view->document()->selectedElements();
    std::unordered_set<DocElementExPtr> withoutItem(selection.begin(), selection.end());
    // Drops the items whose element is no longer selected. With items for A and B and a selection
    // of B and C, A goes, B is synced and taken out of the set, and C is left over as the one that
    // needs a new item.
    std::erase_if(m_items, [&](const CurveEditPtr& item) { return !withoutItem.contains(item->element()); });
    for (const CurveEditPtr& item : m_items) {
        withoutItem.erase(item->element());
        item->syncFromGeometry();
    }

    // Walks the selection and not the set, because an unordered set would lose the order in which
    // items are listed.
    for (const DocElementExPtr& element : selection) {
        if (!withoutItem.contains(element) || asTextGeometry(element->geometry()))
            continue;
        const CurveEditPtr item = m_items.emplace_back(std::make_shared<CurveEdit>(m_view->document(), element));
        // A new item has to be given the present display state here, since setShowDirection
        // reaches only the items that exist when it is called.
        item->setPixelSize(m_view->pixelSize());
        item->setShowDirection(m_showDirection);
        m_view->scene()->addItem(item.get());
    }
}

void CurveEdits::setShowDirection(bool show)
{
    m_showDirection = show;
    for (const CurveEditPtr& item : m_items)
        item->setShowDirection(show);
}

CurveEdits::NodeHit CurveEdits::nearestNode(const QPointF& point, double reach) const
{
    NodeHit nearest;
    for (const CurveEditPtr& item : m_items) {
        if (const std::optional<int> index = item->nodeNear(point, reach)) {
            nearest = {item, *index};
            // Narrows the search to the distance just found, so that a later item has to offer
            // something closer. With a reach of 8 and a first hit at 5, the next items are
            // searched within 5.
            reach = item->nodes().nodePoint(*index).Distance(toPoint2d(point));
        }
    }
    return nearest;
}

CurveEdits::NodeHit CurveEdits::firstNodeNear(const QPointF& point, double reach) const
{
    for (const CurveEditPtr& item : m_items) {
        if (const std::optional<int> index = item->nodeNear(point, reach))
            return {item, *index};
    }
    return {};
}

bool CurveEdits::passesNear(const CurveEdit& curve, const QPointF& point) const
{
    const double distance = curve.distanceTo(point);
    // A negative distance counts as a miss, and so does one that equals the snap distance.
    return distance >= 0.0 && distance < m_view->snapDistance();
}

void CurveEdits::clearSelection(const CurveEdit* spared)
{
    for (const CurveEditPtr& item : m_items) {
        if (item.get() != spared)
            item->clearSelection();
    }
}

void CurveEdits::setCusp()
{
    applyToCurves("Toggle Cusp", &CurveEdit::setCusp);
}

void CurveEdits::setSharp()
{
    applyToCurves("Set Sharp", &CurveEdit::setSharp);
}

void CurveEdits::setSmooth()
{
    applyToCurves("Set Smooth", &CurveEdit::setSmooth);
}

void CurveEdits::deleteSelected()
{
    applyToCurves("Delete Nodes", &CurveEdit::deleteSelected);
}

void CurveEdits::insertAtPoint(const QPointF& point)
{
    clearSelection();
    // Each curve is offered the point, and those that take it share one undo step. The selection
    // is gone even if none does.
    applyToCurves("Insert Nodes", [&](CurveEdit& curve) { return curve.insertAtPoint(point, curve.markerSize()); });
}

void CurveEdits::cutAtPoint(const QPointF& point)
{
    applyToCurves("Insert Nodes",
                  [&](CurveEdit& curve) { return cutElementAtPoint(curve.element(), point, curve.markerSize()); });
}

void CurveEdits::reverseNearest(const QPointF& point)
{
    CurveEditPtr nearest;
    for (const CurveEditPtr& item : m_items) {
        // The comparison is strict, so of two curves equally far away the earlier one is reversed.
        if (passesNear(*item, point) && (!nearest || item->distanceTo(point) < nearest->distanceTo(point)))
            nearest = item;
    }
    if (nearest)
        push(nearest->reverse());
}

void CurveEdits::applyToCurves(const QString& name, const Operation& operation)
{
    QList<UndoActionPtr> actions;
    for (const CurveEditPtr& item : m_items) {
        // A null action means that the curve had nothing to change. If that holds for all of them,
        // nothing is pushed and the items are not updated.
        if (const UndoActionPtr action = operation(*item))
            actions.append(action);
    }
    if (!actions.isEmpty())
        push(CreateUndo(name, actions));
}

void CurveEdits::push(const UndoActionPtr& action)
{
    m_view->document()->pushUndo(action);
    // Comes after the push because it reads the document's selection and geometry. It may add or
    // remove items, so push must not be called from inside a loop over m_items.
    updateCurveEdits();
}
