/*
 * Builds the undoable edits of a document's layers and of which layer elements lie on. Several
 * makers work out the complete new layer list at once and have redo install it, while undo puts
 * back the list and active layer that layerRestorer() captured. Deleting a layer also takes out
 * its elements, and moving the selection changes the elements and leaves the layer list alone. A
 * null result means that the request could not be carried out or, for some makers, would change
 * nothing.
 */
#include "document/LayerActions.h"

#include "document/CADDoc.h"
#include "document/ElementRemoval.h"
#include "document/LayerStack.h"

#include <QColor>

namespace LayerActions {

namespace {

/// A function that brings back the layers, their flags and the active layer as they are now.
DocumentFunction layerRestorer(const CADDoc* doc)
{
    // The captures are filled when layerRestorer() is called, not when undo runs, so it has to be
    // called before the edit takes place.
    return [layers = doc->layers(), activeId = doc->activeLayerId()](CADDoc* document) {
        document->setLayers(layers, activeId);
    };
}

UndoActionPtr replaceLayers(const QString& name, const CADDoc* doc, const std::vector<Layer>& layers)
{
    return CreateUndoRedo(
        name, [layers](CADDoc* document) { document->setLayers(layers); }, layerRestorer(doc));
}

UndoActionPtr setFlag(const QString& name, const CADDoc* doc, const QString& id, bool Layer::*flag, bool value)
{
    // The layer is looked up only once it is known to exist. A flag that already has the value
    // gives no action, which spares the user an undo step without effect.
    if (!doc->hasLayer(id) || doc->layer(id).*flag == value)
        return nullptr;
    return replaceLayers(name, doc, withLayerEdited(doc->layers(), id, [&](Layer& layer) { layer.*flag = value; }));
}

} // namespace

UndoActionPtr CreateLayer(const CADDoc* doc, const QString& name)
{
    std::vector<Layer> layers = doc->layers();
    const auto& colors = defaultLayerColors();
    // The colours are dealt out in turn by the number of layers present. With n colours, the layer
    // added to n existing ones gets index n % n = 0, the first colour again. The palette must not
    // be empty.
    const auto color = static_cast<QRgb>(colors[layers.size() % colors.size()].second);

    Layer& layer = layers.emplace_back();
    layer.name = name;
    layer.red = qRed(color);
    layer.green = qGreen(color);
    layer.blue = qBlue(color);
    return replaceLayers("Create Layer", doc, layers);
}

UndoActionPtr DeleteLayer(const CADDoc* doc, const QString& id)
{
    std::vector<Layer> remaining = doc->layers();
    // The count of erased layers tells whether the id was known. Deleting is also refused when no
    // layer would be left.
    const bool found = std::erase_if(remaining, [&](const Layer& layer) { return layer.uuid == id; }) > 0;
    if (!found || remaining.empty())
        return nullptr;

    // Collected now, while the elements are still in the document and can be found by their layer.
    const ElementRemoval removal(doc, layerElements(doc, id));
    return CreateUndoRedo(
        "Delete Layer",
        [removal, remaining](CADDoc* document) {
            // The elements leave before their layer does; otherwise they would be moved to the
            // active layer instead of being deleted.
            removal.apply(document);
            document->setLayers(remaining);
        },
        [removal, restoreLayers = layerRestorer(doc)](CADDoc* document) {
            // The reverse order: the layer has to exist again before its elements return to it.
            restoreLayers(document);
            removal.revert(document);
        });
}

UndoActionPtr LockLayer(const CADDoc* doc, const QString& id, bool locked)
{
    return setFlag("Lock Layer", doc, id, &Layer::locked, locked);
}

UndoActionPtr ShowLayer(const CADDoc* doc, const QString& id, bool visible)
{
    return setFlag("Show Layer", doc, id, &Layer::visible, visible);
}

UndoActionPtr SetLayerColor(const CADDoc* doc, const QString& id, int red, int green, int blue)
{
    if (!doc->hasLayer(id))
        return nullptr;
    // Undo writes back just the three colour values, taken from a copy of the layer as it was when
    // the action was made.
    return CreateUndoRedo(
        "Set Layer Color", [=](CADDoc* document) { document->setLayerColor(id, red, green, blue); },
        [old = doc->layer(id)](CADDoc* document) { document->setLayerColor(old.uuid, old.red, old.green, old.blue); });
}

UndoActionPtr SetLayerName(const CADDoc* doc, const QString& id, const QString& name)
{
    if (!doc->hasLayer(id))
        return nullptr;
    return CreateUndoRedo(
        "Set Layer Name", [=](CADDoc* document) { document->setLayerName(id, name); }, layerRestorer(doc));
}

UndoActionPtr SetActivelayer(const CADDoc* doc, const QString& id)
{
    if (id == doc->activeLayerId() || !doc->hasLayer(id))
        return nullptr;

    // Activating shows and unlocks the layer, and only then has undo more to restore than the choice.
    DocumentFunction undo = layerRestorer(doc);
    // Tested now, before activation can change the flags. A layer that is already visible and
    // unlocked needs just the old choice back, so undo leaves the rest of the layer list alone.
    if (isEditable(doc->layer(id)))
        undo = [oldId = doc->activeLayerId()](CADDoc* document) { document->setActiveLayer(oldId); };
    return CreateUndoRedo(
        "Set Active Layer", [id](CADDoc* document) { document->setActiveLayer(id); }, undo);
}

UndoActionPtr SetLayers(const CADDoc* doc, const std::vector<Layer>& layers)
{
    // A reordered or edited list is accepted, while one of another length is refused. Only the
    // lengths are compared.
    if (layers.size() != doc->layers().size())
        return nullptr;
    return replaceLayers("Set Layers", doc, layers);
}

UndoActionPtr MoveSelectedToLayer(const CADDoc* doc, const QString& id)
{
    const ElementList moved = doc->selectedElements();
    if (!doc->hasLayer(id) || moved.isEmpty())
        return nullptr;

    // One id for each moved element, at the same position, because the selection may span several
    // layers.
    QStringList oldIds;
    for (const DocElementExPtr& element : moved)
        oldIds.append(element->layerId());

    return CreateUndoRedo(
        "Move Selected to Layer",
        [moved, target = doc->layer(id)](CADDoc* document) {
            for (const DocElementExPtr& element : moved)
                element->setLayer(target);
            // Elements that land on a hidden or locked layer must not stay selected, since they
            // could then still be edited.
            if (!isEditable(target))
                document->removeFromSelection(moved);
            // The layer is set on the elements directly, so the document has to be told that it
            // has unsaved changes.
            document->markNeedsSave();
        },
        [moved, oldIds](CADDoc* document) {
            for (qsizetype i = 0; i < moved.size(); ++i)
                moved[i]->setLayer(document->layer(oldIds[i]));
            document->markNeedsSave();
        });
}

} // namespace LayerActions
