/*
 * Checks the actions that add, copy, insert and reshape elements. A builder returns an action that
 * is pushed on the document's undo stack, or a null one when there is nothing it can do; the cases
 * then compare elements, selection and layers after push, undo and redo.
 */
#include "DocumentFixture.h"

#include <QLineF>

TEST_CASE_FIXTURE(DocumentFixture, "adding elements treats the selection as asked, and undo restores it")
{
    const DocElementExPtr old = addCircle();
    const DocElementExPtr added = makeElement(newUuid(), circleAt(5.0));
    doc.selectAll();

    const std::pair<SelectionChange, ElementList> cases[] = {{SelectionChange::KeepSelection, {old}},
                                                             {SelectionChange::SelectAdded, {added}},
                                                             {SelectionChange::AddToSelection, {old, added}}};
    // The rounds share one document and one added element, so each relies on the undo before it to
    // have removed the element and restored the selection to the old one.
    for (const auto& [change, expected] : cases) {
        doc.pushUndo(DocActions::addElements(&doc, {added}, change));
        CHECK(doc.selectedElements() == expected);
        doc.undo();
        CHECK(doc.selectedElements() == ElementList{old});
    }

    // The last argument lists elements to take out in the same step, so a single undo must both
    // remove the new element and bring back the old.
    doc.pushUndo(DocActions::addElements(&doc, {added}, SelectionChange::SelectAdded, {old}));
    CHECK(doc.elements() == ElementList{added});
    doc.undo();
    CHECK(doc.elements() == ElementList{old});
    CHECK(doc.selectedElements() == ElementList{old});
}

TEST_CASE_FIXTURE(DocumentFixture, "transformed copies form groups of their own on the active layer")
{
    const ElementList sources{addCircle("", {"group"}), addCircle("", {"group"})};
    doc.setActiveLayer(addLayer());
    const auto lift = [](const ElementGeometryPtr& geometry) { return geometry->translated({0.0, 7.0}); };

    ElementList copies;
    // Without sources there is no action, and nothing to push.
    CHECK_FALSE(DocActions::addTransformedCopies(&doc, {}, DocActions::LinkToolpaths::Yes, DocActions::CopyGroups::Yes,
                                                 copies, lift));
    doc.pushUndo(DocActions::addTransformedCopies(&doc, sources, DocActions::LinkToolpaths::Yes,
                                                  DocActions::CopyGroups::Yes, copies, lift));

    REQUIRE(copies.size() == 2);
    CHECK(doc.selectedElements() == copies);
    CHECK(doc.elementsOnLayer(doc.activeLayerId()) == copies);
    CHECK(sameTopGroup(copies[0], copies[1]));
    // The copies are grouped with each other but not with their sources, so selecting a copy does
    // not drag the originals along.
    CHECK_FALSE(sameTopGroup(copies[0], sources[0]));
    // The fixture places circles 10 apart, so the second source is at (10, 0) and its lifted copy
    // at (10, 7).
    CHECK(QLineF(centreOf(copies[1]), {10.0, 7.0}).length() < 1e-6);
}

TEST_CASE_FIXTURE(DocumentFixture, "a document inserted into itself clashes with nothing, and redo repeats it")
{
    const QString hidden = addLayer();
    doc.pushUndo(LayerActions::ShowLayer(&doc, hidden, false));
    const QString active = addLayer();
    doc.setActiveLayer(active);
    const ElementList originals{addCircle(), addCircle(hidden)};

    doc.pushUndo(DocActions::addToDocument(&doc, doc.layers(), doc.elements()));
    // Undoing and redoing before the detailed checks makes them apply to the state that redo
    // rebuilds.
    doc.undo();
    CHECK(doc.elements() == originals);
    CHECK(doc.layers().size() == 3);
    doc.redo();

    const ElementList inserted = doc.elements().sliced(2);
    REQUIRE(inserted.size() == 2);
    // Three layers become five: the default layer is not doubled, and the other two are copied to
    // positions 3 and 4.
    REQUIRE(doc.layers().size() == 5);
    CHECK(doc.elementById(inserted[0]->id()) == inserted[0]);
    // The element from the default layer goes to the active layer, while the one from the hidden
    // layer follows the copy of that layer and so stays out of the selection.
    CHECK(inserted[0]->layerId() == active);
    CHECK(doc.elementsOnLayer(doc.layers()[3].uuid) == ElementList{inserted[1]});
    CHECK(doc.selectedElements() == ElementList{inserted[0]});
}

TEST_CASE_FIXTURE(DocumentFixture, "geometry lists that do not fit their elements make no action")
{
    const ElementList one{addCircle()};
    const std::vector<ElementGeometryPtr> none;
    const std::vector<ElementGeometryPtr> two{circleAt(1.0), circleAt(2.0)};
    // The counts must match when a list of elements is given: one element against two geometries,
    // or against none, is refused. The single-element form needs at least one geometry.
    CHECK_FALSE(createReplaceGeometryAction(one, two));
    CHECK_FALSE(createReplaceGeometryAction(one.first(), none));
    CHECK_FALSE(DocActions::replaceGeometry(one, two));
    CHECK_FALSE(DocActions::replaceGeometry({}, none));
    CHECK_FALSE(DocActions::alreadyReplacedGeometry(one, none));
    CHECK_FALSE(DocActions::nudgeSelected(&doc, {1.0, 0.0}));
    // Two empty lists do match, so this builder returns an action where
    // DocActions::replaceGeometry above returns none.
    CHECK(createReplaceGeometryAction(ElementList(), none));
}

TEST_CASE_FIXTURE(DocumentFixture, "undo returns a dragged element to where the drag began")
{
    const DocElementExPtr element = addCircle();
    const ElementGeometryPtr before = element->geometry();
    const ElementGeometryPtr after = circleAt(3.0);
    // The drag has already changed the element before an action exists, so pushing one must leave
    // the new geometry in place. doctest runs the case afresh for each subcase, once with the old
    // geometry alone and once with both.
    element->setGeometry(after);

    SUBCASE("from the old geometries")
    {
        doc.pushUndo(DocActions::alreadyReplacedGeometry({element}, {before}));
    }
    SUBCASE("from both")
    {
        doc.pushUndo(createReplaceGeometryAction({GeometryChange{element, before, after}}));
    }
    CHECK(element->geometry() == after);
    doc.undo();
    CHECK(element->geometry() == before);
}

TEST_CASE_FIXTURE(DocumentFixture, "an element cut into pieces keeps the first, and the others become elements")
{
    const DocElementExPtr element = addCircle();
    const std::vector<ElementGeometryPtr> pieces{circleAt(1.0), circleAt(2.0), circleAt(3.0)};
    doc.pushUndo(createReplaceGeometryAction(element, pieces));

    // The element keeps the first piece, and the other two become elements in the order given,
    // making three.
    REQUIRE(doc.elements().size() == 3);
    CHECK(element->geometry() == pieces[0]);
    CHECK(doc.elements().last()->geometry() == pieces[2]);
}
