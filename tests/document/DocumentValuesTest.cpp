/*
 * Checks the document's plain values: size, thickness, zero, grid, tiles, background and notes.
 * The cases set them through CADDoc and read them back directly, as bounds, or as variables of the
 * expression context, and watch needsSave to see which calls count as changes.
 */
#include "DocumentFixture.h"

#include "document/DocumentSettings.h"
#include "foundation/ExpressionContext.h"
#include "geometry/Bounds.h"
#include "geometry/Bounds2d.h"
#include "relief/vlArtDoc.h"

#include <QSignalSpy>
#include <QTest>

using doctest::Approx;

namespace {

// REQUIRE ends the case if the variable is undefined, so a missing name is not mistaken for the
// value 0.
double variable(const CADDoc& doc, const std::string& name)
{
    double value = 0.0;
    REQUIRE(doc.expressionContext()->variables.getVariable(name, value));
    return value;
}

} // namespace

TEST_CASE("a new document starts from the last-used values and keeps nothing of the old one")
{
    // Declared before the document, which reads it again in newDocument, so it must outlive the
    // document.
    TransientSettings settings;
    CADDoc doc(&settings);
    doc.pushUndo(LayerActions::CreateLayer(&doc, "Old"));
    doc.pushUndo(LayerActions::SetActivelayer(&doc, doc.layers().back().uuid));
    doc.pushUndo(DocActions::addGeometries(&doc, {circleAt(0.0)}, SelectionChange::SelectAdded));
    doc.setNotes({"old", false});
    doc.setTileSettings({100.0, 1.0, 1.0, 1, true});
    doc.setBackgroundVisible(true);
    doc.setFileName("old.vld");

    // These values are changed after the document was built, so newDocument has to read them when
    // it is called.
    settings.values.lastFileMM = true;
    settings.values.lastMaterial = "Oak";
    settings.values.lastWidth = 300.0;
    settings.values.lastThickness = 18.0;
    settings.values.lastZeroZ = -30.0;
    doc.newDocument();

    CHECK(doc.material() == "Oak");
    CHECK(doc.width() == 300.0);
    // The last zero of -30 lies below stock that is 18 thick, so it is brought up to the underside
    // at -18.
    CHECK(doc.zeroZ() == -18.0);
    CHECK(doc.gridSpacing() == 6.0);
    REQUIRE(doc.layers().size() == 1);
    CHECK(doc.activeLayer().name == "DEFAULT");
    CHECK(doc.activeLayer().uuid.isEmpty());
    CHECK(doc.elements().isEmpty());
    CHECK(doc.selectedCount() == 0);
    CHECK(doc.notes().isEmpty());
    CHECK(doc.tileSettings() == TileSettings{});
    CHECK_FALSE(doc.backgroundSettings().visible);
    CHECK_FALSE(doc.hasFileName());
    CHECK_FALSE(doc.canUndo());

    const QSignalSpy reliefPicture(&doc, &CADDoc::compositeImageChanged);
    // The relief picture is made in the background and arrives after newDocument has returned. Its
    // arrival must not mark the new document as changed.
    REQUIRE(QTest::qWaitFor([&] { return !doc.artDoc()->isCompositeBusy(); }, 60000));
    CHECK_FALSE(reliefPicture.isEmpty());
    CHECK_FALSE(doc.needsSave());
}

TEST_CASE_FIXTURE(DocumentFixture, "clearing keeps the layers and the need to save, and lets go of the elements")
{
    const DocElementExPtr element = addCircle(addLayer());
    // Adding the layer and the circle changed the document, so it is marked saved first. Neither
    // clearing nor a later edit of the released element may then ask for a save.
    doc.markSaved();
    doc.clear();
    element->setGeometry(circleAt(5.0));
    CHECK(doc.layers().size() == 2);
    CHECK(doc.elementById(element->id()) == nullptr);
    CHECK_FALSE(doc.needsSave());
}

TEST_CASE_FIXTURE(DocumentFixture, "values out of range are clamped or ignored")
{
    doc.setThickness(0.0);
    doc.setBackgroundScale(0.0);
    doc.setBackgroundOpacity(-1.0);
    doc.setMaterial(doc.material());
    // A thickness of 0 reads as 0.1, a scale of 0 leaves the old scale, and setting the same
    // material again does nothing. None of these calls counts as a change.
    CHECK(variable(doc, "tmm") == 0.1);
    CHECK(doc.backgroundSettings().scale == 1.0);
    CHECK_FALSE(doc.needsSave());

    DocumentValues damaged;
    damaged.width = 10.0;
    damaged.height = qQNaN();
    damaged.grid_spacing = 0.0;
    doc.setDocumentValues(damaged, 0);
    // Both the width of 10 and the height that is not a number end up as 25, and the grid spacing
    // of 0 as 0.1.
    CHECK(doc.jobBoundingRect() == QRectF(0.0, 0.0, 25.0, 25.0));
    CHECK(doc.gridSpacing() == 0.1);
    CHECK(doc.needsSave());
}

TEST_CASE_FIXTURE(DocumentFixture, "variables and grid follow the display units")
{
    // Held from before the changes to show that the context is updated in place, so holders see
    // new units without fetching it again.
    const auto heldByAForm = doc.expressionContext();
    doc.setDocumentSize(254.0, 127.0, 0);
    doc.setGridSpacing(12.7);
    // In inches, 254 / 25.4 is 10 and 127 / 25.4 is 5.
    CHECK(variable(doc, "w") == Approx(10.0));
    CHECK(variable(doc, "hin") == Approx(5.0));
    CHECK_FALSE(heldByAForm->metric);

    doc.setDisplayMM(true);
    CHECK(variable(doc, "w") == 254.0);
    // The metric grid has a spacing of its own, so switching units does not convert 12.7, and
    // switching back finds it again.
    CHECK(doc.gridSpacing() == 6.0);
    CHECK(heldByAForm->metric);

    doc.setDisplayMM(false);
    CHECK(doc.gridSpacing() == 12.7);
}

TEST_CASE_FIXTURE(DocumentFixture, "the stock box is measured from the program zero")
{
    doc.setDocumentSize(200.0, 100.0, 0);
    doc.setThickness(20.0);
    doc.setProgramZero(100.0, 50.0);
    // With zero in the middle of a 200 by 100 sheet, x runs from -100 to 100 and y from -50 to 50.
    // A Z zero on top puts the 20 of stock below 0; one at -20 puts it above.
    CHECK(doc.stockBounds() == kr::Bounds(Point(-100.0, -50.0, -20.0), Point(100.0, 50.0, 0.0)));
    doc.setZeroZ(-20.0);
    CHECK(doc.stockBounds() == kr::Bounds(Point(-100.0, -50.0, 0.0), Point(100.0, 50.0, 20.0)));
}

TEST_CASE_FIXTURE(DocumentFixture, "the current tile is one of the stock's tiles")
{
    doc.setDocumentSize(100.0, 250.0, 0);
    doc.setTileSettings({100.0, 5.0, 2.0, 7, true});
    // A height of 250 needs three tiles of 100, and index 7 is pulled back to the last, 2. That
    // tile spans y 200 to 300, which the overlap of 5 widens to 195 and 305; the margin of 2
    // widens x to -2 and 102.
    CHECK(doc.tileCount() == 3);
    CHECK(doc.currentTileBounds().Min() == Point2d(-2.0, 195.0));
    CHECK(doc.currentTileBounds().Max() == Point2d(102.0, 305.0));

    // Zero, tiny, infinite and undefined heights would upset a division of the stock by the tile
    // height, yet at least one tile must remain. A negative index or margin becomes 0.
    for (const double tileHeight : {100.0, 0.0, 1e-300, qInf(), qQNaN()}) {
        CAPTURE(tileHeight);
        doc.setTileSettings({tileHeight, 5.0, -2.0, -1, true});
        CHECK(doc.tileCount() >= 1);
        CHECK(doc.tileSettings().tile_current_index == 0);
        CHECK(doc.tileSettings().tile_margin_x == 0.0);
    }

    doc.setDocumentSize(100.0, 250.0, 0);
    CHECK_FALSE(doc.currentTileBounds().IsValid());
}
