/*
 * Checks how the links from toolpaths to the elements and layers they machine follow changes to
 * the document: deleting, copying, relinking and inserting a whole design. The fixture supplies
 * two circles and a probe toolpath on the first, so each test can tell a link that should change
 * from one that should not. Changes mostly go in through pushUndo(), and the toolpath's selection
 * is then compared with the expected one, in several tests again after undo and redo.
 */
#include "ProbeToolpath.h"

#include "document/ClipboardDocument.h"
#include "document/LayerActions.h"

using namespace DocActions;

namespace {

/// A toolpath on the first of two circles.
struct LinksFixture : ToolpathFixture {
    DocElementExPtr used = addCircle();
    DocElementExPtr unused = addCircle(20.0);
    // Members are initialised in the order of their declaration, and the probe needs `used`.
    std::shared_ptr<ProbeToolpath> probe = addProbe("a", {used});

    bool machinesExactly(const ElementList& elements) const
    {
        // The expected selection is set on a copy and compared as a whole, so a leftover link to a
        // layer fails the check just as a wrong element does.
        const auto expected = probe->copy();
        expected->setElements(elements);
        return stored(probe)->elementsAndLayers() == expected->elementsAndLayers();
    }

    // Creating the layer is an undo step, but the element is moved into it directly.
    QString moveToNewLayer(const DocElementExPtr& element)
    {
        doc.pushUndo(LayerActions::CreateLayer(&doc, "Layer"));
        element->setLayer(doc.layers().back());
        return element->layerId();
    }
};

} // namespace

TEST_CASE_FIXTURE(LinksFixture, "a deleted element leaves its toolpaths, and undo brings it back into them")
{
    const QString layer = moveToNewLayer(used);
    // Three ways for `used` to go: deleted itself, deleted along with its layer, or replaced by a
    // new element. The actions are built before the first is pushed, and each pass ends with an
    // undo, so they start from the same state.
    for (const UndoActionPtr& deletion :
         {deleteElements({used, unused}, &doc), LayerActions::DeleteLayer(&doc, layer),
          addElements(&doc, {newElement(used)}, SelectionChange::KeepSelection, {used})}) {
        doc.pushUndo(deletion);
        CHECK(machinesExactly({}));
        doc.undo();
        CHECK(machinesExactly({used}));
    }
}

TEST_CASE_FIXTURE(LinksFixture, "copies join the toolpaths of their sources")
{
    // `used` comes second so that its copy ends up last in the document, where the check below
    // looks for it.
    const ElementList sources{unused, used};
    SUBCASE("when pasted")
    {
        const QJsonArray entries = ClipboardDocument::clipboardEntries(sources, toolpathUuidsOf(&doc, sources));
        doc.pushUndo(ClipboardDocument::pasteElements(&doc, entries, std::nullopt));
    }
    SUBCASE("when transformed, if asked to")
    {
        ElementList copies;
        // The copies made without linking come first. The check below thus also proves that they
        // stayed out of the toolpath, and the single undo takes back just the linked step.
        for (const LinkToolpaths link : {LinkToolpaths::No, LinkToolpaths::Yes})
            doc.pushUndo(addTransformedCopies(&doc, sources, link, CopyGroups::No, copies, std::identity()));
    }
    CHECK(machinesExactly({used, doc.elements().last()}));
    doc.undo();
    CHECK(machinesExactly({used}));

    // The toolpath is switched to a layer between undo and redo. Redoing the copy must leave that
    // selection as it is and not bring back the list of elements.
    const ToolpathSelection byLayer{{}, {doc.activeLayerId()}};
    edit(probe, [&](ProbeToolpath& copy) { copy.setElementsAndLayers(byLayer); });
    doc.redo();
    CHECK(stored(probe)->elementsAndLayers() == byLayer);
}

TEST_CASE_FIXTURE(LinksFixture, "adding vectors to a toolpath replaces its layers until undone")
{
    const ToolpathSelection byLayer{{}, {doc.activeLayerId()}};
    probe->setElementsAndLayers(byLayer);
    doc.pushUndo(addElementsToToolpaths({unused}, {probe}));
    CHECK(machinesExactly({unused}));
    doc.undo();
    CHECK(stored(probe)->elementsAndLayers() == byLayer);
}

TEST_CASE_FIXTURE(LinksFixture, "the selection can become a toolpath's vectors")
{
    doc.setSelection({unused});
    doc.setToolpathElementsToSelection(*probe);
    CHECK(machinesExactly({unused}));
    CHECK(doc.getSelectedFeatures(CADDoc::ClosedOnly::Yes) == probe->elementsAndLayers());
}

TEST_CASE_FIXTURE(LinksFixture, "the toolpaths of an inserted design machine the inserted vectors and no others")
{
    const ToolpathGroupPtr group = ToolpathGroup::create(&doc);
    // One toolpath each by element, by the layer of `used` and by a new layer. The list is
    // evaluated from left to right, and `unused` has left for its own layer before the insertion.
    for (const ToolpathSelection& selection : {probe->elementsAndLayers(), ToolpathSelection{{}, {used->layerId()}},
                                               ToolpathSelection{{}, {moveToNewLayer(unused)}}}) {
        const auto toolpath = probe->copy();
        toolpath->setElementsAndLayers(selection);
        group->addToolpath(toolpath->duplicate().first());
    }
    doc.pushUndo(addToDocument(&doc, doc.layers(), {used, unused}, {group}));
    REQUIRE(tree() == "a|aaa");

    // Skips the two original circles; the inserted ones follow in the order `used`, `unused`.
    const ElementList inserted = doc.elements().mid(2);
    for (int i = 0; i < group->count(); ++i) {
        // Toolpaths 0 and 1 both select `used`, by element and by layer; toolpath 2 selects
        // `unused`.
        const DocElementExPtr expected = inserted[i < 2 ? 0 : 1];
        // A new geometry sets the inserted circle apart from its original, so a toolpath still
        // linked to the original would not match.
        expected->setGeometry(CircleGeometry::create(Point2d(50.0, 50.0), 1.0));
        CHECK(selectedGeometries(&doc, group->toolpathAt(i)->elementsAndLayers()) == std::vector{expected->geometry()});
    }

    doc.undo();
    CHECK(tree() == "a");
    doc.redo();
    // Index 0 is the probe, so 1 is the first inserted toolpath, which must name the inserted
    // element again after the redo.
    CHECK(manager.toolpathAt(1)->elementIds() == QStringList{inserted[0]->id()});
    CHECK(errors.isEmpty());
}
