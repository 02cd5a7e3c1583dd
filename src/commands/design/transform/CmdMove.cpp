/*
 * Moves the selection by a typed position or by a drag. The form's position is turned into an
 * offset from the chosen anchor, while a drag gets its offset from the pointer. When the bounds
 * change, showBounds() recentres the mark and reloads the form.
 */
#include "commands/design/transform/TransformCommand.h"
#include "document/CADDoc.h"
#include "editing/Transform.h"
#include "forms/MoveForm.h"

#include <QPointer>

namespace {

/// Moves the selection by dragging, or to where the form says that its anchor is to lie.
class CmdMove final : public TransformCommand {
public:
    std::vector<std::string> commandNames() const override { return {"Move"}; }

private:
    Result nothingSelected() const override { return Result::error(tr("No vectors were selected")); }

    TransformForm* createForm() override
    {
        m_form = new MoveForm(doc());
        connect(m_form, &MoveForm::anchorChanged, this, &CmdMove::loadData);
        connect(m_form, &MoveForm::apply, this, [this] {
            const QPointF anchor = rectAnchorPoint(doc()->selectionBoundingRect(), m_form->anchor());
            // The form holds a target, not a distance. With the anchor at (10, 10) and the
            // position (25, 10), the selection moves by (15, 0).
            apply(moveElements(doc()->selectedElements(), m_form->position() - anchor));
        });
        return m_form;
    }

    void showBounds(const QRectF& rect) override
    {
        bounds().setCenter(rect.center());
        if (m_form)
            m_form->loadValues(rectAnchorPoint(rect, m_form->anchor()));
    }

    /// The handle in the middle of a side keeps the move to one axis.
    DragTargetPtr handleBeginDrag(CADMouseEvent& press) override
    {
        const QPointF from = press.snappedPos;
        const QPoint axes = bounds().handleAt(from);
        return dragSelection([from, axes](const CADMouseEvent& event) {
            const QPointF way = event.snappedPos - from;
            // An axis of 0 cancels its part of the way: axes (1, 0) turn (8, 3) into (8, 0). The
            // way counts from the press, not from the previous event.
            const QPointF offset(way.x() * axes.x(), way.y() * axes.y());
            return [offset](const ElementGeometryPtr& geometry) { return geometry->translated(offset); };
        });
    }

    QPointer<MoveForm> m_form;
};

const RegisterCommand<CmdMove> registration;

} // namespace
