/*
 * Creates or edits a relief component whose surface is set by three height points over the
 * selected closed vectors. A new run derives the points from the outline's bounds and the
 * document's thickness; an edit starts from the points that the component already holds. Either
 * way they become three markers, and each apply writes marker positions and pane heights back by
 * index, so the markers must be added in the order of the points.
 */
#include "commands/framework/CadCommandUtils.h"
#include "commands/model/components/HeightPointsCommand.h"
#include "commands/model/panes/ModelPlanePane.h"
#include "document/CADDoc.h"
#include "relief/PlaneShape.h"

namespace {

/// Fills the selected closed vectors with the plane through three points, or edits such a component.
class CmdModelPlane : public HeightPointsCommand {
public:
    std::vector<std::string> commandNames() const override { return {"ModelPlane"}; }

private:
    Result createComponent(art::ComponentPtr& component) override
    {
        std::vector<CPolyline2d> outlines;
        CadCommandUtils::selectedClosedPolylines(doc(), outlines);
        if (outlines.empty())
            return Result::error(tr("No vectors selected."));

        const auto shape = std::make_shared<PlaneShape>();
        shape->setOutline(std::move(outlines));
        // The outline has to be set first, because these bounds place the three points.
        const Bounds2d box = shape->bounds();
        const double thickness = doc()->thickness();
        // With a thickness of 18 the corners start at 6, 12 and 18, so a new plane is already
        // tilted.
        shape->setHeightPoint(0, {box.min, thickness / 3.0});
        shape->setHeightPoint(1, {box.max.x, box.min.y, 2.0 * thickness / 3.0});
        shape->setHeightPoint(2, {box.max, thickness});
        component = shape;
        return Result::done();
    }

    QString refusalOf(const art::Component& component) const override
    {
        return dynamic_cast<const PlaneShape*>(&component) ? QString() : tr("Component type os no PlaneShape");
    }

    void editInPane() override
    {
        auto& shape = working<PlaneShape>();
        const auto& [first, second, third] = shape.parameters().points;
        addMarker(first, Qt::red);
        addMarker(second, Qt::magenta);
        addMarker(third, Qt::blue);
        runPointsPane(new ModelPlanePane(window(), shape), [&](std::span<const Point> points) {
            for (int i = 0; i < std::ssize(points); ++i)
                shape.setHeightPoint(i, points[i]);
        });
    }
};

const RegisterCommand<CmdModelPlane> registration;

} // namespace
