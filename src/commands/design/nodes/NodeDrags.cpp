/*
 * Implements the drags of the node editor: moving selected nodes, moving a handle, and drawing a
 * selection box. The first two open an edit on their curves at construction, change the geometry
 * while the pointer moves, and close the edit either with an undo action or by aborting.
 */
#include "commands/design/nodes/NodeDrags.h"

#include "document/CADDoc.h"
#include "view/CADView.h"

DragNodes::DragNodes(CurveEdits& curves, const QPointF& start)
    : m_curves(curves), m_dragged(curves.items()), m_start(start)
{
    for (const CurveEditPtr& curve : m_dragged)
        curve->beginEdit();
}

void DragNodes::moveBy(const QPointF& offset)
{
    for (const CurveEditPtr& curve : m_dragged)
        curve->moveSelected(offset);
}

void DragNodes::record()
{
    // The curves that return an action are recorded together, so a drag across several vectors is
    // undone at once.
    m_curves.applyToCurves("Node edit", &CurveEdit::resetAndGetUndo);
}

void DragNodes::abort()
{
    for (const CurveEditPtr& curve : m_dragged)
        curve->abortEdit();
}

DragHandle::DragHandle(CADDoc* doc, CurveEditPtr curve, CurveEdit::Handle handle)
    : m_doc(doc), m_curve(std::move(curve)), m_handle(handle)
{
    m_curve->beginEdit();
}

void DragHandle::end(CADMouseEvent&)
{
    m_doc->pushUndo(m_curve->resetAndGetUndo());
}

DragRectSelection::DragRectSelection(const CADMouseEvent& press, RubberBand::Handler select)
    : m_start(press.scenePos), m_corner(m_start), m_select(std::move(select)), m_band(QRectF(m_start, m_corner))
{
    m_band.setPen(cosmeticPen(Qt::blue, 1.0, Qt::DashLine));
    m_band.setZValue(SceneZ::Editor);
    press.view->scene()->addItem(&m_band);
}

void DragRectSelection::move(CADMouseEvent& event)
{
    m_corner = event.scenePos;
    // Dragging left or up would give a negative size. From (10, 10) to (4, 2) the band becomes a 6
    // by 8 rectangle at (4, 2).
    m_band.setRect(QRectF(m_start, m_corner).normalized());
}

void DragRectSelection::end(CADMouseEvent& event)
{
    m_band.hide();
    // The mode is taken from the raw corners, as the normalized rectangle no longer tells which
    // way the drag went.
    m_select(m_band.rect(), bandModeOf(m_start, m_corner), event);
}
