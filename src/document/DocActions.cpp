#include "document/DocActions.h"

#include "document/CADDoc.h"
#include "document/ElementRemoval.h"
#include "elements/NewElements.h"

namespace DocActions {

UndoActionPtr addElements(const CADDoc* doc, const ElementList& elements, SelectionChange selection,
                          const ElementList& replaced)
{
    const ElementRemoval removal(doc, replaced);
    const ElementList previous = doc->selectedElements();
    const ElementList target = selection == SelectionChange::AddToSelection ? previous + elements : elements;
    const bool selects = selection != SelectionChange::KeepSelection;

    return CreateUndoRedo(
        "Add Elements",
        [=](CADDoc* document) {
            removal.apply(document);
            document->addElements(elements);
            if (selects)
                document->setSelection(target);
        },
        [=](CADDoc* document) {
            document->removeElements(elements);
            removal.revert(document);
            if (selects)
                document->setSelection(previous);
        });
}

UndoActionPtr addElements(const ElementList& elements, Select select)
{
    return CreateUndoRedo(
        "Add Elements with Toolpaths",
        [=](CADDoc* document) {
            document->addElements(elements);
            if (select == Select::Yes)
                document->setSelection(elements);
        },
        [=](CADDoc* document) { document->removeElements(elements); });
}

UndoActionPtr addGeometries(const CADDoc* doc, const std::vector<ElementGeometryPtr>& geometries,
                            SelectionChange selection)
{
    return addElements(doc, makeElements(geometries), selection);
}

UndoActionPtr addTransformedCopies(const CADDoc* doc, const ElementList& sources, CopyGroups groups,
                                   ElementList& copies, const GeometryFunction& transform)
{
    if (sources.isEmpty())
        return nullptr;

    const Layer active = doc->activeLayer();
    ElementList made;
    for (const DocElementExPtr& source : sources) {
        const DocElementExPtr copy = makeElement(newUuid(), transform(source->geometry()));
        copy->setLayer(active);
        if (groups == CopyGroups::Yes)
            copy->setGroups(source->groups());
        made.append(copy);
    }
    regroupCopies(made);
    copies.append(made);
    return addElements(made, Select::Yes);
}

UndoActionPtr addToDocument(const CADDoc* doc, std::vector<Layer> layers, const ElementList& elements)
{
    IdMap ids;
    const Layer active = doc->activeLayer();
    const std::vector<Layer> oldLayers = doc->layers();
    std::vector<Layer> newLayers = oldLayers;
    for (Layer& layer : layers) {
        layer.uuid = remapId(ids, layer.uuid);
        if (!layer.uuid.isEmpty())
            newLayers.push_back(layer);
    }

    ElementList incoming;
    for (const DocElementExPtr& element : elements) {
        incoming.append(element->copyWithNewIds(ids));
        if (element->layerId().isEmpty())
            incoming.last()->setLayer(active);
    }

    return CreateUndoRedo(
        "Insert VLD",
        [=](CADDoc* document) {
            document->setLayers(newLayers, active.uuid);
            document->addElements(incoming);
            ElementList visible = incoming;
            visible.removeIf([](const DocElementExPtr& element) { return !isLayerVisible(element); });
            document->setSelection(visible);
        },
        [=, previous = doc->selectedElements()](CADDoc* document) {
            // The elements leave before their layers do, or they would be moved to the active layer for good.
            document->removeElements(incoming);
            document->setLayers(oldLayers, active.uuid);
            document->setSelection(previous);
        });
}

UndoActionPtr deleteElement(const DocElementExPtr& element, const CADDoc* doc)
{
    return deleteElements(toElementList(element), doc);
}

UndoActionPtr deleteElements(const ElementList& elements, const CADDoc* doc)
{
    const ElementRemoval removal(doc, elements);
    return CreateUndoRedo(
        "Delete", [removal](CADDoc* document) { removal.apply(document); },
        [removal](CADDoc* document) { removal.revert(document); });
}

UndoActionPtr setSelection(const ElementList& previous, const ElementList& selection)
{
    return CreateUndoRedo(
        "Set Selection", [selection](CADDoc* document) { document->setSelection(selection); },
        [previous](CADDoc* document) { document->setSelection(previous); });
}

} // namespace DocActions
