/*
 * Turns the selection about a centre mark that the user can drag or type. The mark in bounds() is
 * what both kinds of rotation use, and the form's centre is kept equal to it. A drag that starts
 * near the mark moves the mark, and one that starts elsewhere turns the selection.
 */
#include "commands/design/transform/RotateForm.h"
#include "commands/design/transform/TransformCommand.h"
#include "document/CADDoc.h"
#include "editing/Transform.h"

#include <QPointer>
#include <QtMath>

#include <cmath>

namespace {

double directionInDegrees(const QPointF& vector)
{
    return qRadiansToDegrees(std::atan2(vector.y(), vector.x()));
}

/// Turns the selection about the centre mark, by dragging or by a typed angle. The mark stays where the user puts it.
class CmdRotate final : public TransformCommand {
public:
    std::vector<std::string> commandNames() const override { return {"Rotate"}; }

private:
    Result nothingSelected() const override { return Result::error(tr("No vectors selected.")); }

    TransformForm* createForm() override
    {
        m_form = new RotateForm(doc());
        m_form->setCenter(bounds().center());
        connect(m_form, &RotateForm::centerChanged, this, [this](const QPointF& center) {
            bounds().setCenter(center);
            setSnapPoints(bounds().anchorPoints());
        });
        connect(m_form, &RotateForm::apply, this, [this](double degrees) {
            apply(rotateElements(doc()->selectedElements(), degrees, bounds().center()));
        });
        return m_form;
    }

    void showBounds(const QRectF&) override
    {
        // Leaves the mark alone, so new bounds do not undo the user's choice of centre. Only the
        // angle starts over.
        if (m_form)
            m_form->resetAngle();
    }

    DragTargetPtr handleBeginDrag(CADMouseEvent& press) override
    {
        return press.isNear(bounds().center()) ? dragCenter() : dragAround(bounds().center(), press.snappedPos);
    }

    DragTargetPtr dragCenter()
    {
        const auto follow = [this](const CADMouseEvent& event) {
            bounds().setCenter(event.snappedPos);
            if (m_form)
                m_form->setCenter(event.snappedPos);
        };
        return make_drag_target(follow, [this](const CADMouseEvent&) { loadData(); });
    }

    DragTargetPtr dragAround(const QPointF& center, const QPointF& from)
    {
        return dragSelection([center, from](const CADMouseEvent& event) -> GeometryFunction {
            // A point on the centre has no direction to measure, so no rotation is given for it.
            if (from == center || event.snappedPos == center)
                return {};
            // The difference may pass a half turn where atan2 jumps from 180 to -180. Going from
            // 170 to -170 degrees gives -340, which lands in the same place as a turn by 20.
            const double degrees = directionInDegrees(event.snappedPos - center) - directionInDegrees(from - center);
            return [=](const ElementGeometryPtr& geometry) { return geometry->rotated(degrees, center); };
        });
    }

    QPointer<RotateForm> m_form;
};

const RegisterCommand<CmdRotate> registration;

} // namespace
