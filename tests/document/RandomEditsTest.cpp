/*
 * Builds a long random history on a document and checks that undo and redo pass through exactly
 * the states seen while editing. The editor draws an edit against the document as it stands, the
 * test pushes it, which applies it, and a snapshot is recorded. Later edits depend on earlier
 * ones, so an edit has to be pushed before the next is drawn. The recorded snapshots are then
 * compared one by one on the way back to the start and forward again.
 */
#include "DocumentFixture.h"

#include "document/ClipboardDocument.h"

#include <QJsonArray>

#include <algorithm>
#include <random>

namespace {

/// What a file would hold. Elements are matched by id, since undoing a delete appends them at the end.
QJsonObject snapshot(const CADDoc& doc)
{
    QJsonObject elements;
    for (const DocElementExPtr& element : doc.elements())
        elements[element->id()] = elementToJson(element);
    // An array, so a change in the order of the layers counts as a difference, while the order of
    // the elements does not.
    QJsonArray layers;
    for (const Layer& layer : doc.layers())
        layers.append(layerToJson(layer));
    // Elements sharing an id collapse into one key: three elements with two ids give two keys but
    // a count of 3, so a duplicate still shows.
    return {
        {"elements", elements}, {"count", doc.elements().size()}, {"layers", layers}, {"active", doc.activeLayerId()}};
}

// The layer an element reports must equal the one the document finds under its layer id, so an
// edit that updates one side and not the other fails here.
bool elementsAgreeWithTheirLayers(const CADDoc& doc)
{
    return std::ranges::all_of(doc.elements(), [&](const DocElementExPtr& element) {
        return element->layer() == doc.layer(element->layerId());
    });
}

/// Makes edits of every kind, on elements and layers picked at random.
class RandomEditor {
public:
    RandomEditor(CADDoc& document, unsigned seed) : doc(document), random(seed) {}

    /// Null when the edit drawn has nothing to do.
    UndoActionPtr nextEdit()
    {
        // Nudging and moving to a layer act on the selection, so it is redrawn first. The other
        // element edits use a second, independent pick.
        doc.setSelection(someElements());
        return below(2) ? elementEdit() : layerEdit();
    }

private:
    // Gives 0 to limit - 1. The limit must not be zero, so callers pass a constant or the size of
    // a list that has entries.
    int below(std::size_t limit) { return static_cast<int>(random() % limit); }

    // Draws three times and drops repeats, so the result has one to three distinct elements, or
    // none when the document is empty.
    ElementList someElements()
    {
        const ElementList all = doc.elements();
        ElementList picked;
        for (int i = 0; i < 3 && !all.isEmpty(); ++i) {
            const DocElementExPtr element = all[below(all.size())];
            if (!picked.contains(element))
                picked.append(element);
        }
        return picked;
    }

    ElementList newGroup()
    {
        const ElementList elements = makeElements({circleAt(below(100)), circleAt(below(100))});
        assignNewGroup(elements);
        return elements;
    }

    UndoActionPtr elementEdit()
    {
        const ElementList picked = someElements();
        ElementList copies;
        switch (below(9)) {
        case 0:
            return DocActions::addGeometries(&doc, {circleAt(below(100))}, SelectionChange::AddToSelection);
        case 1:
            return DocActions::addElements(&doc, newGroup(), SelectionChange::SelectAdded, picked);
        case 2:
            return DocActions::deleteElements(picked, &doc);
        case 3:
            return DocActions::nudgeSelected(&doc, QPointF(below(9), below(9)));
        // Replacing needs an element. The null makes the test draw again without recording a step.
        case 4:
            return picked.isEmpty() ? nullptr
                                    : createReplaceGeometryAction(picked[0], std::vector{circleAt(1), circleAt(2)});
        case 5:
            return DocActions::addTransformedCopies(&doc, picked, DocActions::LinkToolpaths::Yes,
                                                    DocActions::CopyGroups::Yes, copies, std::identity());
        case 6:
            return ClipboardDocument::pasteElements(&doc, ClipboardDocument::clipboardEntries(picked, {}), QPointF());
        case 7:
            // The layer and the elements are in the document already, which covers adding what is
            // there.
            return DocActions::addToDocument(&doc, {doc.layers().back()}, picked);
        default:
            return importOnNewLayer();
        }
    }

    UndoActionPtr importOnNewLayer()
    {
        std::vector<Layer> layers = doc.layers();
        const ElementList elements = newGroup();
        // Only the first element moves to the new layer, so the group spans two layers. This has
        // to come before the lambda below copies the list, or the copy would lack the layer.
        elements[0]->setLayer(layers.emplace_back());
        const UndoActionPtr addLayer = CreateUndoRedo(
            "Layer", [layers](CADDoc* document) { document->setLayers(layers); },
            [old = doc.layers()](CADDoc* document) { document->setLayers(old); });
        // The layer goes first so that it exists when its element arrives. Undo runs the parts in
        // reverse and takes the elements out before the layer.
        return CreateUndo("Import", addLayer, DocActions::addElements(&doc, elements, SelectionChange::SelectAdded));
    }

    UndoActionPtr layerEdit()
    {
        std::vector<Layer> layers = doc.layers();
        const QString id = layers[below(layers.size())].uuid;
        // Draws 0 to 9, and both 8 and 9 end in the default, so deleting a layer comes up twice as
        // often as any other layer edit.
        switch (below(10)) {
        case 0:
            return LayerActions::CreateLayer(&doc, "New");
        case 1:
            return LayerActions::LockLayer(&doc, id, below(3) != 0);
        case 2:
            return LayerActions::ShowLayer(&doc, id, below(3) == 0);
        case 3:
            return LayerActions::SetLayerColor(&doc, id, below(256), below(256), below(256));
        case 4:
            return LayerActions::SetLayerName(&doc, id, QString::number(below(1000)));
        case 5:
            return LayerActions::SetActivelayer(&doc, id);
        case 6:
            return LayerActions::MoveSelectedToLayer(&doc, id);
        case 7:
            std::ranges::shuffle(layers, random);
            layers.front().visible = false;
            return LayerActions::SetLayers(&doc, layers);
        default:
            return LayerActions::DeleteLayer(&doc, id);
        }
    }

    CADDoc& doc;
    std::mt19937 random;
};

} // namespace

TEST_CASE("a long run of edits is undone and redone through the same states")
{
    for (const unsigned seed : {1u, 2u, 3u}) {
        CAPTURE(seed);
        CADDoc doc;
        RandomEditor editor(doc, seed);
        // states[0] is the new document and names[i] leads from states[i] to states[i + 1], so
        // there is one more state than names.
        std::vector<QJsonObject> states{snapshot(doc)};
        std::vector<std::string> names;
        while (names.size() < 300) {
            if (const UndoActionPtr edit = editor.nextEdit()) {
                doc.pushUndo(edit);
                names.push_back(edit->name.toStdString());
                states.push_back(snapshot(doc));
                REQUIRE_MESSAGE(elementsAgreeWithTheirLayers(doc), names.back());
            }
        }

        // The index is compared before it is decremented, so the body sees 299 down to 0 and the
        // unsigned value is never used after wrapping.
        for (std::size_t step = names.size(); step-- > 0;) {
            doc.undo();
            REQUIRE_MESSAGE(snapshot(doc) == states[step], "undoing step ", step, ", ", names[step]);
        }
        CHECK_FALSE(doc.canUndo());
        for (std::size_t step = 0; step < names.size(); ++step) {
            doc.redo();
            REQUIRE_MESSAGE(snapshot(doc) == states[step + 1], "redoing step ", step, ", ", names[step]);
        }
    }
}
