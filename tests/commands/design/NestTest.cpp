/*
 * Runs the Nest command on vectors laid out beside the sheet, sets its form, and checks where the
 * vectors or their copies end up. Each test selects the whole design and opens the form, and the
 * search begins when OK is clicked. Unchanged vectors are recognised by comparing geometry lists
 * taken before and after. The last tests make sure that a nest which fails or is cancelled leaves
 * nothing to undo.
 */
#include "document/LayerActions.h"
#include "elements/TextGeometry.h"
#include "forms/ProgressDialog.h"
#include "support/Shapes.h"
#include "support/model/Vectors.h"
#include "support/ui/WindowDriver.h"

#include <QLabel>

namespace {

using namespace vectors;

// Fixture with metric display and a sheet of 400 by 400; tests that need other conditions change
// them before opening the form.
struct NestWindow : WindowDriver {
    NestWindow()
    {
        doc().setDisplayMM(true);
        doc().setDocumentSize(400, 400, 0);
    }

    DocElementExPtr addOutline(const CPolyline2d& outline) { return add(PathGeometry::fromPolyline(outline)); }

    // Opens the form without starting the search, so options can be set between this call and OK.
    void nestAll()
    {
        select(doc().elements());
        run("Nest");
    }

    std::vector<ElementGeometryPtr> geometries() const
    {
        std::vector<ElementGeometryPtr> all;
        for (const DocElementExPtr& element : doc().elements())
            all.push_back(element->geometry());
        return all;
    }
};

} // namespace

// The command's search is random. Each of these designs has one best result, which its fixed first attempt reaches.

TEST_CASE_FIXTURE(NestWindow, "a disc with no room elsewhere moves into a ring, and back with one undo")
{
    // The ring is 100 across, which leaves 16 of the sheet, too little for the disc of 40. The
    // hole is 70 across and takes the disc with 6 on either side, since 40 + 12 = 52.
    doc().setDocumentSize(116, 116, 0);
    add(CircleGeometry::create({-150, 0}, 50));
    const DocElementExPtr hole = add(CircleGeometry::create({-150, 0}, 35));
    const DocElementExPtr disc = add(CircleGeometry::create({-150, 250}, 20));
    const auto before = geometries();

    nestAll();
    CHECK(text("count") == "3 vectors selected");
    CHECK(text("distance") == "6.0");
    CHECK(text("rotation") == "45°");
    screenshot("nest");
    // Without copies the originals themselves move, so there is no layer to choose for new
    // vectors.
    setChecked("createCopies", false);
    CHECK(!find("layers")->isEnabled());
    clickOn("OK");
    CHECK(message().isEmpty());

    CHECK(doc().elements().size() == 3);
    CHECK(QRectF(0, 0, 116, 116).contains(elementsBoundingRect(doc().elements())));
    CHECK(hole->geometry()->painterPath().contains(disc->geometry()->painterPath()));

    press("Ctrl+Z");
    CHECK((geometries() == before));
    CHECK(!doc().canUndo());
}

TEST_CASE_FIXTURE(NestWindow, "copies go on the active layer unless they keep their own")
{
    doc().pushUndo(LayerActions::CreateLayer(&doc(), "Parts"));
    const Layer parts = doc().layers().back();
    addOutline(shapes::square({-100, 0}, 30))->setLayer(parts);

    for (const auto& [choice, layerId] :
         {std::pair{"Keep Original Layers", parts.uuid}, {"Use Current Layer", doc().activeLayerId()}}) {
        nestAll();
        choose("layers", choice);
        clickOn("OK");
        REQUIRE(doc().elements().size() == 2);
        CHECK(doc().elements().last()->layerId() == layerId);
        // Undo removes the copy, so the second round again starts from a single square and must
        // also end with two elements.
        press("Ctrl+Z");
    }
}

TEST_CASE_FIXTURE(NestWindow, "a nest of copies leaves text and the originals alone, and counts what does not fit")
{
    addOutline(shapes::rectangle(-100, 0, 50, 30));
    addOutline(shapes::rectangle(-100, 50, 50, 30));
    // At 500 by 500 this one exceeds the sheet of 400 and is the vector counted as not nested.
    addOutline(shapes::rectangle(0, -600, 500, 500));
    add(TextGeometry::fromText({}, 20.0, 1.0, "L", QFont("Roboto")));
    const auto before = geometries();

    nestAll();
    CHECK(dismissMessage() == "Text elements have been removed.  Please convert them to curves for nesting.");
    fill("distance", "-5");
    // A negative distance is raised to 0, which lets the two copies touch.
    CHECK(text("distance") == "0.0");
    choose("rotation", "None");
    clickOn("OK");
    CHECK(dismissMessage() == "1 vectors could not be nested");

    const ElementList copies = doc().selectedElements();
    REQUIRE(copies.size() == 2);
    CHECK(isGrouped(copies[0]));
    CHECK(sameTopGroup(copies[0], copies[1]));
    // Two copies of 50 by 30 lie side by side from the sheet's origin.
    CHECK(elementsBoundingRect(copies) == QRectF(0, 0, 100, 30));
    // Copies are added after the originals, so the front of the new list must match the old list,
    // the text included.
    CHECK(std::equal(before.begin(), before.end(), geometries().begin()));
}

TEST_CASE_FIXTURE(NestWindow, "a nest that places nothing, or is called off, leaves no step to undo")
{
    doc().setDisplayMM(false);
    addOutline(shapes::square({}, 500));
    nestAll();
    CHECK(text("distance") == "0.250");
    fill("distance", "1/2");
    clickOn("Cancel");
    nestAll();
    // The distance is kept for the next time although the form was cancelled, and the fraction 1/2
    // is read as 0.5.
    CHECK(text("distance") == "0.500");
    press("Esc");
    CHECK(activeCommand().isEmpty());

    nestAll();
    clickOn("OK");
    CHECK(dismissMessage() == "1 vectors could not be nested");
    CHECK(!doc().canUndo());
}

TEST_CASE_FIXTURE(NestWindow, "cancelling either progress dialog leaves the design unchanged")
{
    int count = 0;
    QString stage;
    SUBCASE("while preparing")
    {
        count = 1000;
        stage = "Preparing";
    }
    SUBCASE("while searching")
    {
        count = 70;
        stage = "Nesting";
    }
    ElementList discs;
    // The radii grow by 0.01 from disc to disc, so no two of them have the same shape.
    for (int i = 0; i < count; ++i)
        discs.append(circle({-50, 50.0 * i}, 10 + i * 0.01));
    doc().addElements(discs);
    nestAll();
    // This has to come before OK, so that the driver halts at the progress dialogs and the test
    // can answer them.
    stopAtProgressDialogs();
    clickOn("OK");
    // The label names the stage, so the test cancels in the intended one and not in whichever
    // dialog appears first.
    waitUntil([&] {
        return qobject_cast<ProgressDialog*>(dialog()) && dialog()->findChild<QLabel*>()->text().startsWith(stage);
    });
    answer("Cancel");
    waitUntil([&] { return activeCommand().isEmpty(); });
    CHECK(doc().elements().size() == count);
    CHECK(!doc().canUndo());
}
