/*
 * Supplies the polygon for TwoClickCommand, which handles the clicks, the undo step and the form's
 * life. Drawing yields a fixed number of sides, whereas parameters name their own.
 */
#include "commands/design/create/DrawnCircle.h"
#include "commands/design/create/TwoClickCommand.h"
#include "commands/design/create/TwoClickForm.h"
#include "elements/RegularPolygonGeometry.h"

namespace {

// Shared by the seed and the drawn shape, so that the number of sides does not jump when the
// pointer first moves.
constexpr int DrawnSides = 6;

/// Draws a hexagon by the circle through its corners. Parameters: centre x, centre y, radius, number of sides.
class CmdCreatePolygon final : public TwoClickCommand {
public:
    std::vector<std::string> commandNames() const override { return {"CreatePolygon"}; }

private:
    TwoClickForm* createForm() const override
    {
        auto* form = new TwoClickForm(tr("Create Polygon"), tr("1. Click on Center Point"),
                                      tr("2. Click to Set the Radius"), tr("Hold Shift to Draw From Corner to Corner"));
        form->setObjectName("CreatePolygonForm");
        return form;
    }

    ElementGeometryPtr seedAt(const Point2d& point) const override
    {
        // The radius of 1 is provisional, until the shape follows the pointer.
        return RegularPolygonGeometry::create(point, 1.0, DrawnSides);
    }

    ElementGeometryPtr shapeBetween(const Point2d& first, const Point2d& second,
                                    Qt::KeyboardModifiers modifiers) const override
    {
        // Uses the same construction as the circle command, so equal points and keys give the
        // circle on which the corners lie.
        const auto [center, radius] = circleFromPoints(first, second, modifiers);
        return RegularPolygonGeometry::create(center, radius, DrawnSides);
    }

    int parameterCount() const override { return 4; }
    QString tooFewParametersText() const override { return tr("Incorrect number of parameters passed for edit."); }

    ElementGeometryPtr shapeFromParameters(const CadCommandContext& context) const override
    {
        // The base class has made sure that index 3 exists. Parameters 0, 0, 10, 8 give an octagon
        // with its corners 10 from the origin.
        return RegularPolygonGeometry::create({context.number(0), context.number(1)}, context.number(2),
                                              context.parameters.at(3).toInt());
    }
};

const RegisterCommand<CmdCreatePolygon> registration;

} // namespace
