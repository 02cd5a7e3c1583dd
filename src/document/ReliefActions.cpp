/*
 * Builds the undo steps that add, replace, remove or move relief components. Adding and replacing
 * work on single component objects, removal swaps whole component lists, and moving everything
 * applies an offset and later its opposite. The steps hold pointers to components, so a component
 * must not be altered behind a step that is to bring it back.
 */
#include "document/ReliefActions.h"

#include "document/CADDoc.h"
#include "document/GeometryActions.h"
#include "relief/Component.h"

namespace {

constexpr char TransformActionName[] = "Replace Model Component Transform";

/// Enabling and disabling are no part of the history, so the component takes that state over.
DocumentFunction putInPlace(const art::ComponentPtr& component)
{
    return [component](CADDoc* doc) {
        // The flag is read each time the step runs. If the component was disabled after the edit,
        // undo brings the older object back disabled too.
        if (const art::ComponentPtr present = doc->artDoc()->componentById(QString::fromStdString(component->id())))
            component->setEnabled(present->enabled());
        doc->artDoc()->replaceComponent(component);
    };
}

DocumentFunction moveComponents(double dx, double dy)
{
    return [dx, dy](CADDoc* doc) {
        doc->artDoc()->transformComponents(mat3::translate(dx, dy));
        doc->artDoc()->rebuildCompositeModel();
        doc->markNeedsSave();
    };
}

} // namespace

UndoActionPtr alreadyAddedComponent(const QString& name, const art::ComponentPtr& component)
{
    const QString id = QString::fromStdString(component->id());
    return CreateUndoRedoDone(
        name, [component](CADDoc* doc) { doc->artDoc()->addComponent(component, vlArtDoc::Rebuild::Now); },
        [id](CADDoc* doc) { doc->artDoc()->removeComponent(id, vlArtDoc::Rebuild::Now); });
}

UndoActionPtr alreadyReplacedComponent(const QString& name, const art::ComponentPtr& before,
                                       const art::ComponentPtr& after)
{
    return CreateUndoRedoDone(name, putInPlace(after), putInPlace(before));
}

UndoActionPtr removeComponentAction(const CADDoc* doc, const QString& id, vlArtDoc::Rebuild rebuild)
{
    // Both lists are taken when the action is made, so a component added before the push would be
    // lost on redo. An id that matches nothing still gives an action, with two equal lists.
    const art::ComponentList before = doc->artDoc()->components();
    art::ComponentList after = before;
    std::erase_if(after, [&](const art::ComponentPtr& component) { return component->id() == id.toStdString(); });

    const auto install = [rebuild](const art::ComponentList& list) -> DocumentFunction {
        return [list, rebuild](CADDoc* target) { target->artDoc()->setComponents(list, rebuild); };
    };
    return CreateUndoRedo("Remove Component", install(after), install(before));
}

// Some kinds take a placement into their geometry, so setting the old one again would not bring them back.
UndoActionPtr ReplaceComponentTransformAction(const art::ComponentPtr& component, const mat3& placement)
{
    // The placement goes to a clone, since undo puts the given object itself back and needs it
    // untouched.
    const art::ComponentPtr placed = component->clone();
    placed->setTransform(placement);
    return CreateUndoRedo(TransformActionName, putInPlace(placed), putInPlace(component));
}

UndoActionPtr transformModelAction(const CADDoc* doc, double dx, double dy)
{
    const UndoActionPtr components =
        CreateUndoRedo(TransformActionName, moveComponents(dx, dy), moveComponents(-dx, -dy));
    // A combined step calls both its parts, so without a nudge the components' step is returned
    // alone.
    const UndoActionPtr elements = DocActions::nudgeSelected(doc, {dx, dy});
    return elements ? CreateUndo(TransformActionName, components, elements) : components;
}
