/*
 * Supplies what is particular to circles, while TwoClickCommand handles the clicks, the undo step
 * and the form's life. The same geometry type serves the seed, the shape that follows the pointer
 * and the one made from parameters.
 */
#include "commands/design/create/DrawnCircle.h"
#include "commands/design/create/TwoClickCommand.h"
#include "commands/design/create/TwoClickForm.h"
#include "elements/CircleGeometry.h"

namespace {

/// Draws a circle from its centre or from corner to corner. Parameters: centre x, centre y, radius.
class CmdCreateCircle final : public TwoClickCommand {
public:
    std::vector<std::string> commandNames() const override { return {"CreateCircle"}; }

private:
    TwoClickForm* createForm() const override
    {
        auto* form = new TwoClickForm(tr("Create <b>Circle</b>"), tr("1. Click on Center Point"),
                                      tr("2. Click on Edge"), tr("Hold Shift to Draw From Corner to Corner"));
        form->setObjectName("CreateCircleForm");
        return form;
    }

    // The radius of 1 is provisional and lasts until the shape first follows the pointer.
    ElementGeometryPtr seedAt(const Point2d& point) const override { return CircleGeometry::create(point, 1.0); }

    ElementGeometryPtr shapeBetween(const Point2d& first, const Point2d& second,
                                    Qt::KeyboardModifiers modifiers) const override
    {
        // The first point is not always the centre: drawn from corner to corner, the circle lies
        // between the points, so both values come from the helper.
        const DrawnCircle circle = circleFromPoints(first, second, modifiers);
        return CircleGeometry::create(circle.center, circle.radius);
    }

    int parameterCount() const override { return 3; }
    QString tooFewParametersText() const override { return tr("Incorrect number of parameters for editing."); }

    ElementGeometryPtr shapeFromParameters(const CadCommandContext& context) const override
    {
        // The base class has checked the count before this is called, so the indexes exist.
        // Parameters 10, 20, 5 give radius 5 about (10, 20).
        return CircleGeometry::create({context.number(0), context.number(1)}, context.number(2));
    }
};

const RegisterCommand<CmdCreateCircle> registration;

} // namespace
