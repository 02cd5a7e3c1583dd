/*
 * Defines the rectangle command: its names, form texts and the geometry for each way of making
 * one. A first point gives a seed, two points give a shape that depends on the modifier keys, and
 * typed parameters give one directly. The methods are const and keep no state, so each shape
 * follows from the arguments and, for mouse drawing, the application's last radius.
 */
#include "app/VelmoraApp.h"
#include "commands/design/create/TwoClickCommand.h"
#include "commands/design/create/TwoClickForm.h"
#include "elements/RectangleGeometry.h"

namespace {

/// Draws a rectangle from corner to corner or from its centre. Parameters: centre x, centre y, width, height.
class CmdCreateRectangle final : public TwoClickCommand {
public:
    std::vector<std::string> commandNames() const override { return {"CreateRectangle"}; }

private:
    /// The corners are square: the radius only takes effect if another kind of corner is chosen later.
    static double cornerRadius() { return VelmoraApp::instance()->lastRectangleRadius(); }

    TwoClickForm* createForm() const override
    {
        auto* form = new TwoClickForm(tr("Create Rectangle"), tr("1. Click on First Corner"),
                                      tr("2. Click on Opposite Corner"), tr("Hold Shift to Draw From the Center"));
        form->setObjectName("CreateRectangleForm");
        return form;
    }

    ElementGeometryPtr seedAt(const Point2d& point) const override
    {
        // A 1 by 1 rectangle centred on the point, with the same radius as the shapes that follow.
        return RectangleGeometry::create(point, 1.0, 1.0, cornerRadius());
    }

    ElementGeometryPtr shapeBetween(const Point2d& first, const Point2d& second,
                                    Qt::KeyboardModifiers modifiers) const override
    {
        // Either key alone is enough to switch to drawing from the centre.
        if (!modifiers.testAnyFlags(Qt::ShiftModifier | Qt::ControlModifier))
            return RectangleGeometry::fromCorners(first, second, cornerRadius());
        return RectangleGeometry::create(first, 2.0 * (first.x - second.x), 2.0 * (first.y - second.y), cornerRadius());
    }

    int parameterCount() const override { return 4; }
    QString tooFewParametersText() const override { return tr("Command requires 4 parameters."); }

    ElementGeometryPtr shapeFromParameters(const CadCommandContext& context) const override
    {
        // Reads indexes 0 to 3, so parameterCount() must cover all four.
        return RectangleGeometry::create({context.number(0), context.number(1)}, context.number(2), context.number(3));
    }
};

const RegisterCommand<CmdCreateRectangle> registration;

} // namespace
