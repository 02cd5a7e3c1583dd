/*
 * Checks the layer actions and their effect on the active layer, the selection and the elements'
 * own layers. Builders return a null action when the edit would change nothing or the layer is
 * unknown; otherwise the action is pushed and often undone. The default layer has an empty id,
 * which is why "" appears as an argument.
 */
#include "DocumentFixture.h"

TEST_CASE_FIXTURE(DocumentFixture, "a layer edit with nothing to do makes no action")
{
    // The default layer is the only one here and cannot be deleted, and with nothing selected
    // there is nothing to move.
    CHECK_FALSE(LayerActions::DeleteLayer(&doc, ""));
    CHECK_FALSE(LayerActions::MoveSelectedToLayer(&doc, ""));
    addLayer();
    doc.setSelection({addCircle()});
    // The default layer is already unlocked, visible and active, so asking for that state again
    // makes no action.
    CHECK_FALSE(LayerActions::LockLayer(&doc, "", false));
    CHECK_FALSE(LayerActions::ShowLayer(&doc, "", true));
    CHECK_FALSE(LayerActions::SetActivelayer(&doc, ""));
    CHECK_FALSE(LayerActions::SetLayers(&doc, {Layer()}));

    CHECK_FALSE(LayerActions::DeleteLayer(&doc, "unknown"));
    CHECK_FALSE(LayerActions::LockLayer(&doc, "unknown", true));
    CHECK_FALSE(LayerActions::SetLayerName(&doc, "unknown", "Name"));
    CHECK_FALSE(LayerActions::SetLayerColor(&doc, "unknown", 1, 2, 3));
    CHECK_FALSE(LayerActions::SetActivelayer(&doc, "unknown"));
    // An element is selected by now, so it is the unknown id that prevents the move.
    CHECK_FALSE(LayerActions::MoveSelectedToLayer(&doc, "unknown"));
}

TEST_CASE_FIXTURE(DocumentFixture, "new layers take the default colours in turn and do not become active")
{
    for (int i = 0; i < 16; ++i)
        addLayer();
    // Index 0 is the default layer, so index 10 is the tenth new layer and index 16 the sixteenth.
    const Layer deepPink = doc.layers()[10];
    CHECK(qRgb(deepPink.red, deepPink.green, deepPink.blue) == qRgb(0xFF, 0x14, 0x93));
    CHECK(doc.layers()[16].isBlack());
    CHECK(doc.activeLayerId().isEmpty());
}

TEST_CASE_FIXTURE(DocumentFixture, "hiding the active layer deselects its elements and finds another to draw on")
{
    const QString other = addLayer();
    const DocElementExPtr element = addCircle();
    doc.selectAll();

    doc.pushUndo(LayerActions::ShowLayer(&doc, "", false));
    // The active layer must be one that can be drawn on, so hiding it passes the role to the other
    // layer. Elements that can no longer be seen also leave the selection.
    CHECK(doc.activeLayerId() == other);
    CHECK(doc.selectedCount() == 0);
    CHECK_FALSE(isLayerVisible(element));

    // With no layer left to draw on, the first is opened up again, for its elements too.
    doc.pushUndo(LayerActions::LockLayer(&doc, other, true));
    CHECK(doc.activeLayerId().isEmpty());
    CHECK(doc.selectableElements() == ElementList{element});
}

TEST_CASE_FIXTURE(DocumentFixture, "activating a hidden, locked layer opens it for its elements until undone")
{
    const QString id = addLayer();
    const DocElementExPtr element = addCircle(id);
    doc.pushUndo(LayerActions::ShowLayer(&doc, id, false));
    doc.pushUndo(LayerActions::LockLayer(&doc, id, true));
    // A copy of the layer while hidden and locked, to compare with after the undo.
    const Layer closed = doc.layer(id);

    doc.pushUndo(LayerActions::SetActivelayer(&doc, id));
    CHECK(doc.selectableElements() == ElementList{element});
    // This selection is made after the action was pushed, and it must still be dropped when undo
    // closes the layer again.
    doc.selectAll();

    doc.undo();
    CHECK(doc.layer(id) == closed);
    // An element carries a layer value of its own, so undo has to restore it there as well as in
    // the document's list.
    CHECK(element->layer() == closed);
    CHECK(doc.activeLayerId().isEmpty());
    CHECK(doc.selectedCount() == 0);
}

TEST_CASE_FIXTURE(DocumentFixture, "deleting a layer takes its elements along, and undo brings back the same ones")
{
    const QString id = addLayer();
    doc.setActiveLayer(id);
    const DocElementExPtr doomed = addCircle(id);
    const DocElementExPtr kept = addCircle();

    doc.pushUndo(LayerActions::DeleteLayer(&doc, id));
    CHECK(doc.elements() == ElementList{kept});
    CHECK(doc.activeLayerId().isEmpty());

    doc.undo();
    // The comparison is with the original element, so undo must put back the same object, which
    // other holders may still refer to. The deleted layer also becomes active again.
    CHECK(layerElements(&doc, id) == ElementList{doomed});
    CHECK(doc.activeLayerId() == id);
}

TEST_CASE_FIXTURE(DocumentFixture, "elements moved to a hidden layer leave the selection")
{
    const QString hidden = addLayer();
    doc.pushUndo(LayerActions::ShowLayer(&doc, hidden, false));
    const DocElementExPtr element = addCircle();
    doc.selectAll();

    doc.pushUndo(LayerActions::MoveSelectedToLayer(&doc, hidden));
    CHECK(element->layerId() == hidden);
    // The move itself makes the element invisible, and an element on a hidden layer may not stay
    // selected.
    CHECK(doc.selectedCount() == 0);
}

TEST_CASE_FIXTURE(DocumentFixture, "elements whose layer is gone end up on the active layer")
{
    const QString active = addLayer();
    doc.setActiveLayer(active);
    const DocElementExPtr element = addCircle();

    SUBCASE("when the layers are replaced")
    {
        // The new list holds just the active layer, so the default layer that the element was on
        // disappears.
        doc.setLayers({doc.activeLayer()});
    }
    SUBCASE("when an import is repaired")
    {
        // Gives the element a default-constructed layer directly, bypassing the document, which
        // then has to repair it on request.
        element->setLayer(Layer());
        doc.fixOrphanedElementLayers();
    }
    // Compares the whole layer value, so an element with the right id but an outdated colour or
    // name would fail.
    CHECK(element->layer() == doc.layer(active));
}
