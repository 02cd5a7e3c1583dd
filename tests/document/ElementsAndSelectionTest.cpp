/*
 * Checks how the document stores elements, finds them by id, and keeps a selection in which groups
 * and locked layers matter. The last cases count signals: selection changes are reported at once,
 * while redraws are gathered and sent later from the event loop.
 */
#include "DocumentFixture.h"

#include <QSignalSpy>

TEST_CASE_FIXTURE(DocumentFixture, "an element is added once, on its own layer or else the active one")
{
    const QString active = addLayer();
    doc.setActiveLayer(active);
    const DocElementExPtr onDefault = addCircle();
    const DocElementExPtr homeless = makeElement(newUuid(), circleAt(0.0));

    // The list holds a null, a repeat and an element already in the document, so one new element
    // is added. It has no layer and takes the active one; the other keeps its own.
    doc.addElements({homeless, onDefault, nullptr, homeless});
    CHECK(doc.elements() == ElementList{onDefault, homeless});
    CHECK(doc.elementsOnLayer("") == ElementList{onDefault});
    CHECK(doc.elementsOnLayer(active) == ElementList{homeless});
}

TEST_CASE_FIXTURE(DocumentFixture, "elements that share an id are found in document order")
{
    const DocElementExPtr first = addCircle();
    const DocElementExPtr other = addCircle();
    const DocElementExPtr twin = first->copyWithId(first->id());
    doc.addElement(twin);
    // The result follows the order of the ids asked for, skips the unknown one, and lists elements
    // with the same id in document order.
    CHECK(doc.elementsByIds({other->id(), "unknown", first->id()}) == ElementList{other, first, twin});

    doc.removeElements({first});
    // Removal goes by element, not by id, so the twin stays and is now the one found.
    CHECK(doc.elementById(first->id()) == twin);
}

TEST_CASE_FIXTURE(DocumentFixture, "an outermost group is selected and deselected as a whole")
{
    const QString locked = addLayer();
    doc.pushUndo(LayerActions::LockLayer(&doc, locked, true));
    const DocElementExPtr lockedMate = addCircle(locked, {"outer"});
    // Groups are listed from the innermost outwards, so the last name decides what is selected
    // together.
    const DocElementExPtr member = addCircle("", {"inner", "outer"});
    const DocElementExPtr single = addCircle();
    addCircle(locked);

    doc.selectAll();
    // The locked mate comes along because its group is selected through the member. The locked
    // circle without a group is left out.
    CHECK(doc.selectedElements() == ElementList{member, lockedMate, single});
    CHECK(doc.isInPrimaryGroup(single));
    CHECK_FALSE(doc.isInPrimaryGroup(member));

    doc.setSelection({single, member});
    // The primary group is that of the last element chosen, so the order passed to setSelection
    // matters.
    CHECK(doc.isInPrimaryGroup(member));
    CHECK(doc.isInPrimaryGroup(lockedMate));
    CHECK_FALSE(doc.isInPrimaryGroup(single));

    doc.removeFromSelection({lockedMate});
    CHECK(doc.selectedElements() == ElementList{single});
}

TEST_CASE_FIXTURE(DocumentFixture, "choosing only locked elements empties the selection and says so")
{
    const QString locked = addLayer();
    doc.pushUndo(LayerActions::LockLayer(&doc, locked, true));
    doc.setSelection({addCircle()});

    const QSignalSpy changed(&doc, &CADDoc::selectionChanged);
    doc.setSelection({addCircle(locked)});
    CHECK(doc.selectedCount() == 0);
    CHECK_FALSE(doc.selectAllOnLayer(locked));
    doc.clearSelection();
    // The one signal comes from losing the earlier selection. Selecting on a locked layer and
    // clearing an empty selection change nothing and stay silent.
    CHECK(changed.size() == 1);
}

TEST_CASE_FIXTURE(DocumentFixture, "a burst of edits redraws each layer that it touched once")
{
    addCircle(addLayer());
    for (int i = 0; i < 50; ++i)
        addCircle();
    doc.selectAllOnLayer("");
    QSignalSpy elementsChanged(&doc, &CADDoc::elementsChanged);
    // Waits for the signals left over from the setup, then clears them, so that the counts below
    // belong to the two nudges.
    REQUIRE(elementsChanged.wait(60000));
    elementsChanged.clear();
    doc.markSaved();

    const QSignalSpy selectedChanged(&doc, &CADDoc::selectedElementsChanged);
    const QSignalSpy redrawn(&doc, &CADDoc::layerGeometriesChanged);
    doc.pushUndo(DocActions::nudgeSelected(&doc, {1.0, 0.0}));
    doc.pushUndo(DocActions::nudgeSelected(&doc, {1.0, 0.0}));
    CHECK(doc.needsSave());
    REQUIRE(elementsChanged.wait(60000));

    CHECK(elementsChanged.size() == 1);
    CHECK(selectedChanged.size() == 1);
    // Two nudges give one redraw, for the default layer, whose id is empty. The circle on the
    // other layer was not touched, so that layer is not sent.
    REQUIRE(redrawn.size() == 1);
    CHECK(redrawn[0][0].toString().isEmpty());
    const auto geometries = redrawn[0][1].value<std::vector<ElementGeometryPtr>>();
    REQUIRE(geometries.size() == 50);
    CHECK(geometries.back() == doc.elements().last()->geometry());
}
