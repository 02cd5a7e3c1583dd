/*
 * Raises a shape inside the selected closed vectors, and also opens components of other kinds to
 * change their common fields. What an apply does depends on a cast of the working component: a
 * VectorShape takes over the pane's parameters and is rebuilt, while another kind skips both steps
 * and is just installed again.
 */
#include "commands/framework/CadCommandUtils.h"
#include "commands/model/ModelPreview.h"
#include "commands/model/components/ComponentCommand.h"
#include "commands/model/panes/ModelShapePane.h"

namespace {

/// Raises a profile inside the selected closed vectors, or edits such a component. Of any other kind it edits the
/// name, merge type and base height.
class CmdShapeModel : public ComponentCommand {
public:
    CmdShapeModel()
        : ComponentCommand({.steps = ShapeSteps,
                            .recordEdit = RecordEdit::Always,
                            .listedAtOnce = true,
                            .acceptsPosition = true,
                            .revertedWhenEnded = true})
    {
    }

    std::vector<std::string> commandNames() const override { return {"ShapeSelected"}; }

private:
    Result createComponent(art::ComponentPtr& component) override
    {
        std::vector<CPolyline2d> outlines;
        CadCommandUtils::selectedClosedPolylines(doc(), outlines);
        if (outlines.empty())
            return Result::error(tr("No vectors selected."));
        const auto shape = std::make_shared<VectorShape>();
        shape->setOutlines(std::move(outlines));
        component = shape;
        return Result::done();
    }

    // No kind is refused, so the code below must not assume a VectorShape.
    QString refusalOf(const art::Component&) const override { return {}; }

    void editInPane() override
    {
        auto* pane = new ModelShapePane(window(), working());
        connect(pane, &ComponentPane::show3d, this, [this](bool show) { presentModel(window(), show); });
        runPane(pane, FirstApply::ByUser, [&] {
            if (VectorShape* shape = vectorShape())
                shape->setParameters(pane->parameters());
        });
    }

    void rebuild() override
    {
        // For other kinds only the common fields can have changed, so their height map is not
        // built again.
        if (vectorShape())
            ComponentCommand::rebuild();
        else
            install();
    }

    // Null when the component being edited is of another kind.
    VectorShape* vectorShape() const { return dynamic_cast<VectorShape*>(&working()); }
};

const RegisterCommand<CmdShapeModel> registration;

} // namespace
