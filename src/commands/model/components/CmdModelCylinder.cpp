/*
 * Creates or edits a cylinder component, with its two ends as movable markers and a red outline in
 * the view. editInPane() copies the shape's parameters, sets the markers and opens the pane.
 * Marker moves and outline changes in the pane redraw only the outline; the shape itself changes
 * in the callback given to runPointsPane(), which joins the pane's values with the marked ends.
 */
#include "cad2d/QtPoints.h"
#include "commands/model/components/HeightPointsCommand.h"
#include "commands/model/panes/ModelCylinderPane.h"
#include "document/CADDoc.h"
#include "relief/CylinderLayout.h"
#include "view/CADView.h"

namespace {

/// Lays a cylinder across the selection or the middle of the stock, or edits one.
class CmdModelCylinder : public HeightPointsCommand {
public:
    std::vector<std::string> commandNames() const override { return {"ModelCylinder"}; }

private:
    Result createComponent(art::ComponentPtr& component) override
    {
        const QRectF stock = stockRect(doc());
        // For stock that starts at 0, 0 this is its middle half: 100 by 60 gives a corner at 25,
        // 15 and a size of 50 by 30, so 25 to 75 and 15 to 45.
        const QRectF area = selectionRectOr(doc(), {stock.center() / 2.0, stock.size() / 2.0});
        const auto shape = std::make_shared<CylinderShape>();
        shape->setParameters(
            cylinderParametersForRect({toPoint2d(area.topLeft()), toPoint2d(area.bottomRight())}, doc()->thickness()));
        component = shape;
        return Result::done();
    }

    QString refusalOf(const art::Component& component) const override
    {
        return dynamic_cast<const CylinderShape*>(&component) ? QString() : tr("Component type is not CylinderShape");
    }

    void editInPane() override
    {
        auto& shape = working<CylinderShape>();
        m_outlined = shape.parameters();
        // Both markers must exist, in this order, before updateOutline(), which reads them by
        // index.
        addMarker(m_outlined.ends[0], Qt::red);
        addMarker(m_outlined.ends[1], Qt::blue);
        updateOutline();

        auto* pane = new ModelCylinderPane(window(), shape);
        connect(pane, &ModelCylinderPane::outlineChanged, this, &CmdModelCylinder::onOutlineChanged);
        runPointsPane(pane, [&](std::span<const Point> ends) {
            CylinderShape::Parameters parameters = pane->parameters();
            // The ends come from the markers, whatever the pane's parameters hold.
            parameters.ends = {ends[0], ends[1]};
            shape.setParameters(parameters);
        });
    }

    void onOutlineChanged(double radius1, double radius2, bool rounded1, bool rounded2)
    {
        m_outlined.widthRadius = {radius1, radius2};
        m_outlined.rounded = {rounded1, rounded2};
        updateOutline();
    }

    void pointMoved() override { updateOutline(); }

    void updateOutline()
    {
        m_outlined.ends = {Point(markerPosition(0)), Point(markerPosition(1))};
        const CPolyline2d outline = cylinderOutline(m_outlined);
        // A line needs two points; with fewer, the old outline is let go and none is shown.
        m_outline = outline.Size() > 1 ? view()->addTempItem(std::vector{outline}, Qt::red) : nullptr;
    }

    void afterRun() override
    {
        m_outline.reset();
        HeightPointsCommand::afterRun();
    }

    /// What the outline shows, which runs ahead of what has been applied.
    CylinderShape::Parameters m_outlined;
    std::shared_ptr<TempItem> m_outline;
};

const RegisterCommand<CmdModelCylinder> registration;

} // namespace
