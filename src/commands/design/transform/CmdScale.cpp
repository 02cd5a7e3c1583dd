#include "cad2d/QtPoints.h"
#include "commands/design/transform/ScaleForm.h"
#include "commands/design/transform/TransformCommand.h"
#include "document/CADDoc.h"
#include "editing/Transform.h"
#include "elements/Transforms.h"
#include "view/CADView.h"

#include <QPointer>

#include <cmath>

namespace {

/// Stands in for 0, which would leave nothing to scale up again.
constexpr double SmallestFactor = 1e-6;

double awayFromZero(double factor)
{
    return std::abs(factor) < SmallestFactor ? SmallestFactor : factor;
}

/// The factors for a handle that went from `from` to `to`, both measured from the fixed point. A side stretches its
/// own axis; a corner keeps the proportions and follows the axis that has grown less.
QPointF dragFactors(const QPoint& axes, const QPointF& from, const QPointF& to)
{
    if (axes == QPoint(1, 1)) {
        const bool byHeight = std::abs(from.y() / from.x()) > std::abs(to.y() / to.x());
        const double factor = awayFromZero(byHeight ? to.y() / from.y() : to.x() / from.x());
        return {factor, factor};
    }
    const auto stretch = [](int axis, double start, double end) {
        return axis == 0 || start == 0.0 ? 1.0 : awayFromZero(end / start);
    };
    return {stretch(axes.x(), from.x(), to.x()), stretch(axes.y(), from.y(), to.y())};
}

/// Resizes the selection by its handles, about the opposite one, or from the form, about its centre.
class CmdScale final : public TransformCommand {
public:
    std::vector<std::string> commandNames() const override { return {"Scale"}; }

private:
    Result nothingSelected() const override { return Result::done(); }

    TransformForm* createForm() override
    {
        bounds().setCenterHidden(true);
        m_form = new ScaleForm(doc());
        connect(m_form, &ScaleForm::applyScale, this, &CmdScale::onApplyScale);
        return m_form;
    }

    void showBounds(const QRectF& rect) override
    {
        if (m_form)
            m_form->loadValues(rect.size());
    }

    void onApplyScale(double sx, double sy)
    {
        const bool usable = sx > 0.0 && sy > 0.0 && std::isfinite(sx * sy) && (sx != 1.0 || sy != 1.0);
        apply(usable ? scaleElements(doc()->selectedElements(), sx, sy) : nullptr);
    }

    DragTargetPtr handleBeginDrag(CADMouseEvent& press) override
    {
        const QPointF from = press.snappedPos;
        const auto handle = bounds().handleNear(from, view()->snapDistance());
        // Without a target the view would draw a band that selects nothing.
        if (!handle)
            return make_drag_target([](const CADMouseEvent&) {});

        return dragSelection(
            [from, axes = handle->axes, fixed = handle->opposite](const CADMouseEvent& event) -> GeometryFunction {
                const QPointF factors = dragFactors(axes, from - fixed, event.snappedPos - fixed);
                if (!std::isfinite(factors.x() * factors.y()))
                    return {};
                const QTransform scaling = scaleTransform(factors.x(), factors.y(), toPoint2d(fixed));
                return [scaling](const ElementGeometryPtr& geometry) { return geometry->transformed(scaling); };
            });
    }

    QPointer<ScaleForm> m_form;
};

const RegisterCommand<CmdScale> registration;

} // namespace
