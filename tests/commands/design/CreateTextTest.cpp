/*
 * Exercises creating, editing, bending and converting text through the form, the markers in the
 * view and the menu. CreateText makes a new text when none is selected and edits the selected one
 * otherwise, so what a test selects beforehand decides which path it takes. Form changes reach the
 * element while the command is still open, and the tests then check that the whole session
 * collapses into one undo step. Refused commands must report a message and record nothing.
 */
#include "app/VelmoraApp.h"
#include "elements/CircleGeometry.h"
#include "elements/Fonts.h"
#include "elements/TextGeometry.h"
#include "support/ui/WindowDriver.h"

#include <QSet>

namespace {

constexpr auto Freely = Qt::AltModifier;

// Adds a text with its origin at (100, 150) and leaves it selected, so a following CreateText or
// TextArc works on it. The height of 30.0004 has more decimals than a field showing values such as
// 20.000, which reveals whether a value was rounded by passing through the form.
DocElementExPtr addText(WindowDriver& ui, const QString& wording, const QString& family = "Roboto")
{
    // The embedded fonts are registered before the text is built, because its outlines depend on
    // finding the family.
    registerEmbeddedFonts();
    const DocElementExPtr element =
        ui.add(TextGeometry::fromText(QTransform::fromTranslate(100, 150), 30.0004, 1.0, wording, QFont(family)));
    ui.select({element});
    return element;
}

// The reference points into the element's present geometry. An edit gives the element new
// geometry, so call this again after each change and do not keep the result.
const TextGeometry& textOf(const DocElementExPtr& element)
{
    const TextGeometry* text = asTextGeometry(element->geometry());
    REQUIRE(text);
    return *text;
}

} // namespace

TEST_CASE("a new text follows its form, and is one undo step however the command ends")
{
    WindowDriver ui;
    ui.doc().setDisplayMM(true);
    const DocElementExPtr circle = ui.add(CircleGeometry::create({10, 10}, 5));
    ui.select({circle});
    ui.run("CreateText");
    const DocElementExPtr text = ui.doc().elements().last();
    CHECK(textOf(text).format().height == 12.7);

    ui.type("Oak");
    // Typed words reach the element with a delay, so the test waits for them before it goes on.
    ui.waitUntil([&] { return textOf(text).format().text == "Oak"; });
    // Number fields evaluate expressions: this one becomes 20.
    ui.fill("fontHeight", "10*2");
    ui.setChecked("bold", true);

    SUBCASE("Done")
    {
        ui.clickOn("Done");
    }
    SUBCASE("Escape")
    {
        // Escape keeps the edits here, just as Done does. The checks after the subcases are the
        // same for all three endings.
        ui.press("Esc");
    }
    SUBCASE("a change of selection, which stands")
    {
        ui.perform([&] { ui.doc().selectAll(); });
        CHECK(ui.doc().selectedCount() == 2);
    }
    CHECK(ui.activeCommand().isEmpty());
    CHECK(textOf(text).format().height == 20.0);
    CHECK(textOf(text).format().font.bold());

    ui.menu("Edit", "Undo");
    CHECK(ui.doc().elements() == ElementList{circle});
    // Undo brings back the selection from before the command as well as the elements.
    CHECK(ui.doc().selectedElements() == ElementList{circle});
    CHECK_FALSE(ui.doc().canUndo());

    ui.run("CreateText");
    // The height is remembered for the next text even though the text that set it was undone.
    CHECK(ui.text("fontHeight") == "20.000");
}

TEST_CASE("editing a text keeps what is left alone, refuses a bad height, and undoes in one step")
{
    WindowDriver ui;
    const DocElementExPtr text = addText(ui, "Elm");
    const ElementGeometryPtr before = text->geometry();
    ui.run("EditText", {text->id()});
    const QString height = ui.text("fontHeight");

    ui.fill("text", "Ash");
    ui.fill("fontHeight", "-1");
    ui.clickOn("Done");
    // The bad height is reported when Done is pressed, and the command stays open so that it can
    // be corrected.
    CHECK(ui.dismissMessage().startsWith("'Font Height' must be between"));
    // Putting the displayed text back must restore the exact stored height, not the rounded number
    // that the field shows.
    ui.fill("fontHeight", height);
    ui.drag({100, 150}, {60, 90}, Freely);
    ui.press("Right");
    ui.press("Return");

    CHECK(ui.activeCommand().isEmpty());
    CHECK(textOf(text).format().text == "Ash");
    CHECK(textOf(text).format().height == 30.0004);
    // The drag moves the origin from (100, 150) to (60, 90), and the arrow key adds one grid step
    // to x.
    CHECK(textOf(text).mappedOrigin() == QPointF(60 + ui.doc().gridSpacing(), 90));
    ui.menu("Edit", "Undo");
    CHECK(text->geometry() == before);
    CHECK_FALSE(ui.doc().canUndo());
}

TEST_CASE("the text commands refuse what is not one text, and ask about a missing font")
{
    WindowDriver ui;
    const DocElementExPtr circle = ui.add(CircleGeometry::create({10, 10}, 5));
    const auto refusal = [&](const char* command, const QStringList& parameters = {}) {
        ui.run(command, parameters);
        return ui.dismissMessage();
    };
    CHECK(refusal("EditText") == "Incorrect number of parameters for edit.");
    CHECK(refusal("EditText", {"nobody"}) == "Vector not found to edit.");
    CHECK(refusal("EditText", {circle->id()}) == "Vector is not text.");
    CHECK(refusal("TextArc") == "No vectors selected.");
    ui.select({circle});
    CHECK(refusal("TextArc") == "No text objects selected");

    // The family does not exist, so both commands ask before they start. Answering No ends them
    // without a change.
    const DocElementExPtr text = addText(ui, "Yew", "No Such Family");
    for (const char* command : {"CreateText", "TextArc"}) {
        ui.run(command);
        ui.answer("No");
        CHECK(ui.activeCommand().isEmpty());
    }
    ui.select({circle, text});
    CHECK(refusal("TextArc") == "Only one vector can be selected.");
    CHECK_FALSE(ui.doc().canUndo());
}

TEST_CASE("the markers of a text on an arc move apart, or with Shift together")
{
    WindowDriver ui;
    const DocElementExPtr text = addText(ui, "Walnut");
    ui.run("TextArc");
    // The arc's centre starts 50 below the text's origin at (100, 150).
    CHECK(textOf(text).mappedArcCenter() == QPointF(100, 100));

    ui.run("CreateText");
    ui.drag({100, 150}, {100, 160}, Freely);
    CHECK(textOf(text).mappedArcCenter() == QPointF(100, 100));
    ui.drag({100, 100}, {100, 80}, Freely);
    CHECK(textOf(text).mappedOrigin() == QPointF(100, 160));
    // With Shift the origin makes the same move as the centre: 30 to the right takes it from (100,
    // 160) to (130, 160).
    ui.drag({100, 80}, {130, 80}, Freely | Qt::ShiftModifier);
    ui.clickOn("Apply");
    ui.screenshot("create-text");

    ui.mouseDown({130, 160}, Freely);
    ui.moveTo({30, 30}, Freely);
    // Escape in the middle of a drag puts the marker back where it was pressed, while the moves
    // applied before stay.
    ui.press("Esc");
    ui.mouseUp({30, 30});
    CHECK(textOf(text).mappedOrigin() == QPointF(130, 160));
    CHECK(textOf(text).mappedArcCenter() == QPointF(130, 80));
}

TEST_CASE("converting a text gives one path for each outline, grouped by letter")
{
    WindowDriver ui;
    // With a text selected CreateText edits it; in the other subcase it starts a new one in the
    // last used font. Undo must return to one text or to none accordingly, which is why the
    // starting list is stored.
    SUBCASE("an edited one")
    {
        addText(ui, "Fir");
    }
    SUBCASE("a new one")
    {
        registerEmbeddedFonts();
        VelmoraApp::instance()->setLastFont("Roboto");
    }
    const ElementList before = ui.doc().elements();
    ui.run("CreateText");
    ui.fill("text", "A B");
    ui.setChecked("groupLetters", true);
    ui.clickOn("convertToCurves");

    CHECK(ui.activeCommand().isEmpty());
    // A has an outer outline and one hole, B has an outer outline and two holes, and the space
    // adds nothing: 2 + 3 = 5 paths in 2 groups.
    CHECK(ui.doc().elements().size() == 5);
    CHECK(ui.doc().selectedCount() == 5);
    QSet<QString> groups;
    for (const DocElementExPtr& element : ui.doc().elements())
        groups.insert(topGroupId(element));
    CHECK(groups.size() == 2);

    ui.menu("Edit", "Undo");
    CHECK(ui.doc().elements() == before);
    // The inner parentheses are needed because doctest cannot take apart an expression with || at
    // its top level.
    CHECK((before.isEmpty() || textOf(before.first()).format().text == "Fir"));
    CHECK_FALSE(ui.doc().canUndo());
}

TEST_CASE("a text without outlines converts to nothing, and is still recorded")
{
    WindowDriver ui;
    const DocElementExPtr text = addText(ui, "Fir");
    // A double click on a point of the outline opens the text for editing without running a
    // command by name.
    ui.doubleClick(textOf(text).outlines().first().first());
    ui.fill("text", " ");
    ui.clickOn("convertToCurves");
    ui.menu("Edit", "Undo");
    // Undo can bring back the old wording only if the edit was recorded, although the conversion
    // produced no paths.
    CHECK(textOf(text).format().text == "Fir");
}
