/*
 * Ties the frame to a component looked up by its id on each use, so a component that is gone only
 * hides the frame.
 */
#include "commands/model/frames/TransformRectModel.h"

#include "cad2d/QtPoints.h"
#include "document/CADDoc.h"
#include "document/ReliefActions.h"
#include "relief/Component.h"
#include "view/CADView.h"

TransformRectModel::TransformRectModel(CADView* view, const QString& componentId)
    : TransformRect2(view), m_doc(view->document()), m_componentId(componentId)
{
    connect(this, &DragRect::endDrag, this, &TransformRectModel::commitDrag);
    connect(m_doc, &CADDoc::undoChanged, this, &TransformRectModel::surroundComponent);
    surroundComponent();
}

void TransformRectModel::surroundComponent()
{
    const art::ComponentPtr component = m_doc->artDoc()->componentById(m_componentId);
    const Bounds2d box = component ? component->localBounds() : Bounds2d();
    if (box.IsValid())
        setFrame({toQPointF(box.Min()), toQPointF(box.Max())}, component->transform().toQTransform());
    else
        hide();
}

void TransformRectModel::commitDrag()
{
    const art::ComponentPtr component = m_doc->artDoc()->componentById(m_componentId);
    // A drag that ends where it began adds no undo step. The product applies the placement first:
    // with a placement that doubles and a drag by (5, 0), local (1, 0) goes to (2, 0) and then (7,
    // 0), where the reverse order would give (12, 0).
    if (component && !handleTransform().isIdentity())
        m_doc->pushUndo(
            ReplaceComponentTransformAction(component, mat3::fromQTransform(placement() * handleTransform())));
}
