/*
 * Traces a component at a chosen height and adds the result to the drawing as new, grouped
 * vectors. The command finds the component, asks for the height and traces in the background, then
 * turns the outlines into elements and pushes them as one undoable step.
 */
#include "app/VelmoraWindow.h"
#include "commands/framework/CadCommandEx.h"
#include "commands/framework/CadCommandUtils.h"
#include "document/CADDoc.h"
#include "elements/NewElements.h"
#include "relief/ModelShape.h"
#include "relief/vlArtDoc.h"

namespace {

UndoActionPtr addOutlinesAction(const ElementList& outlines)
{
    // Both lambdas capture the list by value, as undo and redo run long after the caller's list is
    // gone.
    const auto add = [outlines](CADDoc* doc) {
        doc->addElements(outlines);
        doc->setSelection(outlines);
    };
    return CreateUndoRedo("Add Component Outline", add, [outlines](CADDoc* doc) { doc->removeElements(outlines); });
}

/// Draws vectors around the areas where a component, named by its id, reaches a height that the user enters.
class CmdModelOutline : public CadCommandEx {
public:
    CmdModelOutline() : CadCommandEx(Mode::Modal) {}

    std::vector<std::string> commandNames() const override { return {"ModelOutline"}; }

private:
    Result doRunCommand(VelmoraWindow* window, CADDoc* doc, const CadCommandContext& context) override
    {
        if (context.parameters.isEmpty())
            return Result::error(tr("No component defined"));
        const art::ComponentPtr component = doc->artDoc()->componentById(context.parameters.first());
        if (!component)
            return Result::error(tr("Component not found"));
        // The pointer is borrowed from component, which has to stay in scope until the tracing is
        // done.
        const auto* shape = dynamic_cast<const ModelShape*>(component.get());
        if (!shape)
            return Result::error(tr("Component is not ModelShape"));

        double threshold = 0.0;
        // The program can begin to close while the dialog is up, and then even an entered height
        // is dropped.
        if (!CadCommandUtils::getDimension(window, doc, tr("Create Outline"), tr("Enter the height threshold"),
                                           threshold, 0.0, doc->thickness()) ||
            isProgramClosing())
            return Result::cancelled();

        ModelShape::Outlines geometries;
        // Taken before the background work starts, so that the worker reads this local grid and
        // not the composite.
        const art::ReliefGrid grid = doc->artDoc()->composite().grid();
        runInBackground([&] { geometries = shape->outlineVectors(threshold, grid); }, tr("Creating Outline"));
        const ElementList outlines = makeElements(geometries);
        assignNewGroup(outlines);
        doc->pushUndo(addOutlinesAction(outlines));
        return Result::done();
    }
};

const RegisterCommand<CmdModelOutline> registration;

} // namespace
