/*
 * Builds the undoable edits that add, remove and select elements. A maker reads the document once,
 * prepares the finished objects and wraps two functions, which later work on the document handed
 * to them. Redo after undo adds the same objects again, so other actions that hold them stay
 * valid. The makers for geometries and transformed copies end in one of the two addElements()
 * overloads, while inserting another document also exchanges the layer list and adds toolpath
 * groups. Removal is left to ElementRemoval.
 */
#include "document/DocActions.h"

#include "document/CADDoc.h"
#include "document/ElementRemoval.h"
#include "elements/NewElements.h"
#include "toolpaths/ToolpathManager.h"

namespace DocActions {

namespace {

/// Gives inserted toolpaths their new ids. The elements of the other document's default layer arrive on the active
/// layer, so a toolpath that machined the former would cut this design's own vectors: it names its elements instead.
void remapToolpaths(const ToolpathGroupList& groups, const ElementList& elements, IdMap& ids)
{
    for (const ToolpathGroupPtr& group : groups) {
        for (int i = 0; i < group->count(); ++i) {
            const ToolpathSelection selection = group->toolpathAt(i)->elementsAndLayers();
            // The empty string is the default layer's id. A toolpath that names its elements, or
            // that does not select the default layer, needs no pinning.
            if (!selection.elements.isEmpty() || !selection.layers.contains(QString()))
                continue;
            ElementList machined = elements;
            // Keeps the elements of every selected layer, not just those of the default one. A
            // selection of layers "" and "A" is pinned to the elements that lie on either.
            machined.removeIf([&](const auto& element) { return !selection.layers.contains(element->layerId()); });
            const std::shared_ptr<IToolpath> pinned = group->toolpathAt(i)->copy();
            pinned->setElements(machined);
            group->replaceToolpath(i, pinned);
        }
        // This comes after the pinning, because the pinned toolpath still names the elements by
        // their old ids, which are translated here along with the rest.
        group->remapUuids(ids);
    }
}

ElementList transformedCopies(const ElementList& sources, const GeometryFunction& transform, const Layer& layer,
                              CopyGroups groups)
{
    ElementList copies;
    for (const DocElementExPtr& source : sources) {
        const DocElementExPtr copy = makeElement(newUuid(), transform(source->geometry()));
        copy->setLayer(layer);
        if (groups == CopyGroups::Yes)
            copy->setGroups(source->groups());
        copies.append(copy);
    }
    // The copies still carry their sources' group ids here. Regrouping one set at a time keeps the
    // copies of different transforms from ending up in one common group.
    regroupCopies(copies);
    return copies;
}

} // namespace

UndoActionPtr addElements(const CADDoc* doc, const ElementList& elements, SelectionChange selection,
                          const ElementList& replaced)
{
    // Made now, while the replaced elements are still in the document and in their toolpaths.
    const ElementRemoval removal(doc, replaced);
    const ElementList previous = doc->selectedElements();
    // With a and b selected and c added, AddToSelection selects a, b and c, and SelectAdded just
    // c. The list is fixed here and does not follow later selection changes.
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
            // The selection comes last, because it may name replaced elements, which are back in
            // the document only after the revert.
            if (selects)
                document->setSelection(previous);
        });
}

UndoActionPtr addElements(const ElementList& elements, const ToolpathLinks& links, Select select)
{
    return CreateUndoRedo(
        "Add Elements with Toolpaths",
        [=](CADDoc* document) {
            document->addElements(elements);
            if (select == Select::Yes)
                document->setSelection(elements);
            // The links go by element id, so they are applied once the elements with those ids are
            // in the document.
            links.apply(document);
        },
        [=](CADDoc* document) { document->removeElements(elements); });
}

UndoActionPtr addGeometries(const CADDoc* doc, const std::vector<ElementGeometryPtr>& geometries,
                            SelectionChange selection)
{
    return addElements(doc, makeElements(geometries), selection);
}

UndoActionPtr addTransformedCopies(const CADDoc* doc, const ElementList& sources, LinkToolpaths link, CopyGroups groups,
                                   ElementList& copies, const GeometryFunction& transform)
{
    return addTransformedCopies(doc, sources, link, groups, copies, std::vector{transform});
}

UndoActionPtr addTransformedCopies(const CADDoc* doc, const ElementList& sources, LinkToolpaths link, CopyGroups groups,
                                   ElementList& copies, const std::vector<GeometryFunction>& transforms)
{
    if (sources.isEmpty())
        return nullptr;

    const Layer active = doc->activeLayer();
    ElementList made;
    for (const GeometryFunction& transform : transforms)
        made.append(transformedCopies(sources, transform, active, groups));
    // The caller gets the copies at once, before the action has run and while they are in no
    // document.
    copies.append(made);

    ToolpathLinks links;
    if (link == LinkToolpaths::Yes) {
        const QList<QStringList> uuids = toolpathUuidsOf(doc, sources);
        // The copies lie in blocks of one per source, one block for each transform, so the
        // remainder finds the source. With 2 sources and 3 transforms, the copy at index 5 takes
        // the toolpaths of source 5 % 2 = 1.
        for (qsizetype i = 0; i < made.size(); ++i)
            links.add(made[i]->id(), uuids[i % sources.size()]);
    }
    return addElements(made, links, Select::Yes);
}

UndoActionPtr addToDocument(const CADDoc* doc, std::vector<Layer> layers, const ElementList& elements,
                            const ToolpathGroupList& groups)
{
    IdMap ids;
    const Layer active = doc->activeLayer();
    const std::vector<Layer> oldLayers = doc->layers();
    std::vector<Layer> newLayers = oldLayers;
    for (Layer& layer : layers) {
        // The same map is used for layers, elements and toolpaths, so that references between them
        // still match under the new ids.
        layer.uuid = remapId(ids, layer.uuid);
        // An empty id stays empty when remapped and marks the other document's default layer. That
        // layer is not added; its elements go to the active layer below.
        if (!layer.uuid.isEmpty())
            newLayers.push_back(layer);
    }

    ElementList incoming;
    for (const DocElementExPtr& element : elements) {
        incoming.append(element->copyWithNewIds(ids));
        if (element->layerId().isEmpty())
            incoming.last()->setLayer(active);
    }
    // The original elements are passed, not the copies, because the toolpaths still name the old
    // layer and element ids at this point.
    remapToolpaths(groups, elements, ids);

    return CreateUndoRedo(
        "Insert VLD",
        [=](CADDoc* document) {
            // The layers come first, so that the elements find the layers they lie on when they
            // are added.
            document->setLayers(newLayers, active.uuid);
            document->addElements(incoming);
            ElementList visible = incoming;
            // Elements on hidden layers are added too, but stay out of the selection.
            visible.removeIf([](const DocElementExPtr& element) { return !isLayerVisible(element); });
            document->setSelection(visible);
            for (const ToolpathGroupPtr& group : groups)
                document->toolpathManager()->addToolpathGroup(group, -1);
        },
        [=, previous = doc->selectedElements()](CADDoc* document) {
            // The groups have had their new ids since the action was made, so this looks them up
            // by the ids under which they were added.
            for (const ToolpathGroupPtr& group : groups)
                document->toolpathManager()->removeGroup(group->uuid());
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
    // The elements and their toolpath links are recorded now, and both functions below keep a copy
    // of that record.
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
