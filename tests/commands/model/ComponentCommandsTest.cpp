/*
 * Drives the commands that make and edit relief components, each through its pane, and compares
 * the model's bytes before and after. The rule behind most of the tests is that a run, from
 * opening the pane to leaving it, is one undo step however often it applies, and no step at all if
 * it is taken back or changes nothing. Heights are read from the composite at points whose value
 * follows from the geometry. The last test applies the same thinking to the flag that says the
 * design needs saving.
 */
#include "ModelWindow.h"

#include <QBuffer>
#include <QLineEdit>

using doctest::Approx;

namespace {

/// Black on the left, white on the right.
QImage ramp(int width, int height)
{
    QImage picture(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        // Grey runs from 0 in the first column to 255 in the last: at width 80, column 40 gets 40
        // * 255 / 79 = 129. The width must be more than 1.
        for (int x = 0; x < width; ++x)
            picture.scanLine(y)[x] = uchar(x * 255 / (width - 1));
    }
    return picture;
}

QString inBase64(const QImage& picture)
{
    QBuffer buffer;
    picture.save(&buffer, "PNG");
    return buffer.data().toBase64();
}

/// Applies two base heights and a name, leaves by Done, and takes the run back and forth.
void checkOneStep(ModelWindow& ui, const std::string& before, double baseHeight, const QString& name)
{
    // Two different heights, so that the second Apply really changes the model and a step for each
    // would be noticed.
    for (const double height : {baseHeight - 1, baseHeight}) {
        ui.fill("baseHeight", QString::number(height));
        ui.clickOn("Apply");
    }
    ui.fill("name", name);
    ui.clickOn("Done");
    REQUIRE(ui.activeCommand().isEmpty());
    CHECK(ui.relief().componentCount() == 1);
    CHECK(ui.component().name() == name.toStdString());
    CHECK(ui.component().baseHeight() == baseHeight);
    // The point lies inside the rectangle that the caller selected, which spans 70 to 150 by 30 to
    // 70.
    CHECK(ui.heightAt(90, 45) >= baseHeight);

    const std::string after = ui.modelBytes();
    ui.menu("Edit", "Undo");
    // The second pair of parentheses keeps doctest from taking the comparison apart and printing
    // both models when it fails.
    CHECK((ui.modelBytes() == before));
    // Holds only if the undo stack was empty when the run began, which callers have to see to.
    CHECK_FALSE(ui.doc().canUndo());
    // Redo leaves the component in place, and the edit that follows in the test builds on it.
    ui.menu("Edit", "Redo");
    CHECK((ui.modelBytes() == after));
}

} // namespace

TEST_CASE("for every kind, creating and editing are one undo step each, however often the pane applies")
{
    using Start = std::function<void(ModelWindow&)>;
    // The kinds differ in how their pane opens: by button, by command with a picture, by menu or
    // by importing a mesh. From there on they share checkOneStep().
    const std::pair<QString, Start> kinds[] = {
        {"shape", [](ModelWindow& ui) { ui.clickOn("shapeButton"); }},
        {"image", [](ModelWindow& ui) { ui.run("TextureModel", {inBase64(ramp(80, 40))}); }},
        {"plane", [](ModelWindow& ui) { ui.clickOn("planeButton"); }},
        {"cylinder", [](ModelWindow& ui) { ui.clickOn("cylinderButton"); }},
        {"spin", [](ModelWindow& ui) { ui.menu("Edit", "Revolve Model"); }},
        {"mesh", [](ModelWindow& ui) { ui.importStl(meshes::stlBytes(meshes::wedge(40, 10, 4))); }},
    };
    for (const auto& [kind, start] : kinds) {
        const std::string name = kind.toStdString();
        CAPTURE(name);
        ModelWindow ui;
        ui.selectRectangle(70, 30, 80, 40);
        const std::string empty = ui.modelBytes();
        start(ui);
        checkOneStep(ui, empty, 2, "made");

        // Drops the step that created the component, so the check after the edit counts the edit
        // alone.
        ui.doc().clearUndo();
        const std::string made = ui.modelBytes();
        ui.doubleClickRow(0);
        ui.screenshot(kind);
        checkOneStep(ui, made, 4, "edited");
    }
}

TEST_CASE("a component command that cannot start says why and changes nothing")
{
    ModelWindow ui;
    ui.addSlab(10, 10, 20, 20, 5);
    // The id of a slab, an existing component that is of the wrong kind for the commands given it
    // below.
    const QString id = ui.componentId();
    // Command, parameters and the message expected, which is compared letter for letter. The entry
    // with the id in lower case shows that ids are matched by case.
    const std::tuple<const char*, QStringList, const char*> refusals[] = {
        {"ShapeSelected", {}, "No vectors selected."},
        {"TextureModel", {}, "No vectors selected"},
        {"ModelPlane", {}, "No vectors selected."},
        {"ModelSpin", {}, "No vectors were selected."},
        {"ShapeSelected", {"1"}, "Component not found for editing"},
        {"ModelSpin", {"0"}, "Component not found for editing"},
        {"TextureModel", {"0"}, "Component is not a heightmap"},
        {"ModelCylinder", {id}, "Component type is not CylinderShape"},
        {"ModelPlane", {id}, "Component type os no PlaneShape"},
        {"ModelSpin", {id}, "Component is not a revolve"},
        {"ShapeMesh", {id}, "Component is not an STL"},
        {"DeleteModelComponent", {}, "No component to delete."},
        {"DeleteModelComponent", {id.toLower()}, "Component could not be found."},
        {"ModelOutline", {}, "No component defined"},
        {"ModelOutline", {"0"}, "Component not found"},
    };
    for (const auto& [command, parameters, message] : refusals) {
        ui.run(command, parameters);
        CHECK(ui.dismissMessage() == message);
    }
    // Checked once after the whole list: the slab is still alone, and no refusal left an undo
    // step.
    CHECK(ui.relief().componentCount() == 1);
    CHECK_FALSE(ui.doc().canUndo());
}

TEST_CASE("a new shape is flat, and Show 3D applies it and shows it in cherry")
{
    ModelWindow ui;
    ui.selectRectangle(20, 20, 60, 40);
    ui.clickOn("shapeButton");
    // A flat shape has no use for an angle, so the field is off until another profile is chosen.
    CHECK_FALSE(ui.find("angle")->isEnabled());
    ui.clickOn("Show 3D");
    // Show 3D was clicked without an Apply before it, so the height in the model proves that it
    // applied the shape.
    CHECK(ui.heightAt(50, 40) == Approx(12.7));
    CHECK(ui.text("show3dButton") == "Hide 3D");

    ui.choose("shapeComboBox", "Angle");
    ui.clickOn("Done");
    // The point is 5 away from the edge at y = 20 and stands about 5 high, as on a slope of 45
    // degrees.
    CHECK(ui.heightAt(50, 25) == within(0.3, 5));
    // Done has also put away the 3D view that was opened from the pane.
    CHECK_FALSE(ui.window().isSimulationVisible());
    ui.clickOn("Show 3D");
    CHECK(ui.text("materials_") == "Cherry");
    ui.screenshot("tab-3d");
}

TEST_CASE("a pane that closes without a successful Apply leaves no stale composite")
{
    ModelWindow ui;
    ui.selectRectangle(20, 20, 60, 40);
    ui.clickOn("shapeButton");
    ui.fill("height", "0");
    // Done closes the pane although the height is refused. The component stays in the list, but
    // nothing of it may be left in the composite.
    ui.clickOn("Done");
    CHECK(ui.dismissMessage() == "'Height' must be between 0.010 and 1000.000 mm");
    CHECK(ui.activeCommand().isEmpty());
    CHECK(ui.isEmptyAt(50, 40));
    CHECK(ui.relief().componentCount() == 1);
}

TEST_CASE("a shape's run is taken back when it is ended from outside")
{
    ModelWindow ui;
    ui.addSlab(10, 10, 20, 20, 5);
    const std::string before = ui.modelBytes();
    ui.selectRectangle(20, 20, 60, 40);
    // The first run has no parameter and the second has one. Neither may leave a trace after its
    // Apply.
    for (const QStringList& parameters : {QStringList(), QStringList{"0"}}) {
        ui.run("ShapeSelected", parameters);
        ui.fill("height", "3");
        ui.clickOn("Apply");
        // The window's signal ends the command here, with neither Done nor Esc pressed in the
        // pane.
        ui.perform([&] { emit ui.window().endCommands(); });
        CHECK((ui.modelBytes() == before));
        CHECK_FALSE(ui.doc().canUndo());
    }
}

TEST_CASE("a picture is cut down to 2000 pixels and covers the selection")
{
    ModelWindow ui;
    ui.selectRectangle(20, 20, 160, 40);
    // The longer side is halved to reach 2000, and the shorter one with it, so the 4 to 1 shape is
    // kept. The selection, 160 by 40, has the same shape.
    REQUIRE(ramp(4000, 1000).save(ui.file("ramp.tiff")));
    ui.clickOn("textureButton");
    ui.chooseFile(ui.file("ramp.tiff"));
    CHECK(ui.component<HeightmapShape>().image().size() == QSize(2000, 500));
    // x = 140 is three quarters of the way from 20 to 180. On a ramp that rises to 3 this gives
    // 2.25, and inverted, a quarter of 3 is 0.75.
    CHECK(ui.heightAt(140, 40) == within(0.03, 2.25));

    ui.setChecked("invert", true);
    ui.clickOn("Done");
    CHECK(ui.heightAt(140, 40) == within(0.03, 0.75));

    ui.run("ShapeSelected", {ui.componentId()});
    // The component is a picture, so the pane opens without the shape's own fields and offers what
    // components have in common, such as the merge type.
    CHECK_FALSE(ui.shows("shapeParametersBox"));
    ui.choose("mergeType", "Equal");
    ui.clickOn("Done");
    CHECK(ui.component().mergeType() == art::MergeType::Equal);
    ui.menu("Edit", "Undo");
    CHECK(ui.component().mergeType() == art::MergeType::Add);
}

TEST_CASE("a plane goes through its markers at the heights that the pane shows at Apply")
{
    ModelWindow ui;
    ui.selectRectangle(20, 20, 100, 40);
    ui.clickOn("planeButton");
    ui.clickOn("Apply");
    CHECK(ui.heightAt(70, 40) == within(0.03, 8));

    // Dragging the third marker from its corner moves the focus to its height field, ready for a
    // number.
    ui.drag({120, 60}, {120, 80});
    CHECK(ui.find("height3")->hasFocus());
    ui.fill("baseHeight", "-1");
    // No Apply is needed for the refusal: it comes once the next field is filled. The 20 typed
    // here is kept all the same, as the marker's height shows at the end.
    ui.fill("height3", "20");
    CHECK(ui.dismissMessage().startsWith("'Base Height'"));
    ui.fill("baseHeight", "0");
    ui.clickOn("Done");
    CHECK(ui.component<PlaneShape>().parameters().points[2] == Point(120, 80, 20));
    CHECK(ui.heightAt(70, 40) == within(0.05, 10));
}

TEST_CASE("a cylinder's second end follows the first until they are set apart")
{
    ModelWindow ui;
    // The grid makes the drag below, to 170.3 and 70.3, end at 170 and 70.
    ui.doc().setGridEnabled(true);
    ui.doc().setGridSpacing(10);
    ui.clickOn("cylinderButton");
    ui.fill("radiusW1", "15");
    ui.setChecked("pill1", true);
    // While the ends are uniform, the second takes its values from the first and its own box
    // cannot be ticked.
    CHECK(ui.text("radiusW2") == "15");
    CHECK_FALSE(ui.find("pill2")->isEnabled());

    ui.setChecked("uniform", false);
    ui.drag({150, 50}, {170.3, 70.3});
    CHECK(ui.find("height2")->hasFocus());
    ui.fill("height2", "3");
    // Too small a radius is raised to the lowest value in the field itself, without a message.
    ui.fill("radiusW2", "-4");
    CHECK(ui.text("radiusW2") == "0.010");
    ui.fill("radiusW2", "8");
    ui.screenshot("cylinder-tapered");
    ui.clickOn("Done");

    const CylinderShape::Parameters made = ui.component<CylinderShape>().parameters();
    CHECK(made.ends[0] == Point(50, 50, 0));
    CHECK(made.ends[1] == Point(170, 70, 3));
    CHECK(made.widthRadius == std::array{15.0, 8.0});
    CHECK(made.heightRadius == std::array{12.0, 12.0});
    // The second end became round while it followed the first, and it keeps that after they are
    // set apart.
    CHECK(made.rounded == std::array{true, true});

    // Shown in inches, no value survives rounding.
    ui.doc().clearUndo();
    ui.doc().setDisplayMM(false);
    ui.doubleClickRow(0);
    // Nothing has changed yet, so there is nothing to apply.
    CHECK_FALSE(ui.find("applyButton")->isEnabled());
    // The box goes off and on again with an Apply each time, so the run ends where it began. A
    // length such as 15 mm, reread from its rounded inches, would come back different and leave a
    // step.
    for (const bool rounded : {false, true}) {
        ui.setChecked("pill2", rounded);
        ui.clickOn("Apply");
    }
    ui.clickOn("Done");
    CHECK_FALSE(ui.doc().canUndo());
}

TEST_CASE("the spin panel applies by itself, and an edit without a change records nothing")
{
    ModelWindow ui;
    // The line climbs 15 over a run of 30. Spun about its start at 100, 50, it is 10 high at a
    // distance of 20, which is where the next check looks.
    ui.select({ui.add(vectors::polyline({{100, 50}, {130, 65}})->geometry())});
    ui.run("ModelSpin");
    CHECK(ui.heightAt(80, 50) == within(0.2, 10));

    ui.choose("rotationType", "Turn(X)");
    // The field works out the product, and the panel applies it without a click on Apply.
    ui.fill("baseHeight", "2*3");
    CHECK(ui.text("baseHeight") == "6.00");
    CHECK(ui.isEmptyAt(80, 50));
    // Turned about the X axis, the line has a radius of 10 at x = 120, and the base adds 6.
    // Nothing lies to the left of x = 100, where the line starts.
    CHECK(ui.heightAt(120, 50) == within(0.2, 16));
    ui.screenshot("turn");
    // Here Escape only closes the panel. The component stays, as the double click on its row below
    // needs it.
    ui.press("Esc");

    ui.doc().clearUndo();
    ui.doubleClickRow(0);
    ui.clickOn("Done");
    CHECK_FALSE(ui.doc().canUndo());
}

TEST_CASE("Escape takes back a new or edited plane or cylinder and records nothing")
{
    for (const std::string button : {"planeButton", "cylinderButton"}) {
        CAPTURE(button);
        ModelWindow ui;
        ui.selectRectangle(70, 30, 80, 40);
        const std::string empty = ui.modelBytes();
        ui.clickOn(QString::fromStdString(button));
        ui.fill("baseHeight", "2");
        ui.clickOn("Apply");
        // Pressed after an Apply, so the component already in the relief has to be removed again.
        ui.press("Esc");
        CHECK(ui.activeCommand().isEmpty());
        CHECK(ui.relief().componentCount() == 0);
        CHECK((ui.modelBytes() == empty));
        CHECK_FALSE(ui.doc().canUndo());

        ui.clickOn(QString::fromStdString(button));
        ui.clickOn("Done");
        // Done has recorded the creation. With that step dropped, canUndo() below speaks for the
        // edit alone.
        ui.doc().clearUndo();
        const std::string made = ui.modelBytes();
        ui.doubleClickRow(0);
        ui.fill("baseHeight", "4");
        ui.clickOn("Apply");
        // With the focus in a text field, Escape still has to reach the pane and take the run
        // back.
        ui.find("name")->setFocus();
        ui.press("Esc");
        CHECK(ui.activeCommand().isEmpty());
        CHECK((ui.modelBytes() == made));
        CHECK_FALSE(ui.doc().canUndo());
    }
}

TEST_CASE("a run that is taken back leaves the design as much in need of a save as it found it")
{
    // Each look also checks that the window's modified mark agrees with the document.
    const auto isModified = [](ModelWindow& ui) {
        CHECK(ui.window().isWindowModified() == ui.doc().needsSave());
        return ui.doc().needsSave();
    };
    for (const std::string button : {"planeButton", "cylinderButton"}) {
        CAPTURE(button);
        ModelWindow ui;
        const QString command = QString::fromStdString(button);
        ui.selectRectangle(70, 30, 80, 40);
        ui.doc().markSaved();
        ui.clickOn(command);
        // Opening the pane is enough to mark the design as changed, before any Apply.
        CHECK(isModified(ui));
        ui.fill("baseHeight", "2");
        ui.clickOn("Apply");
        ui.press("Esc");
        CHECK_FALSE(isModified(ui));

        ui.clickOn(command);
        ui.clickOn("Done");
        ui.doc().markSaved();
        ui.doubleClickRow(0);
        ui.fill("baseHeight", "4");
        ui.clickOn("Apply");
        ui.find("name")->setFocus();
        ui.press("Esc");
        CHECK_FALSE(isModified(ui));

        // A change made before the run, or beside it while the pane is open, still needs its save.
        ui.doc().markNeedsSave();
        ui.clickOn(command);
        ui.press("Esc");
        CHECK(isModified(ui));
        ui.doc().markSaved();
        ui.clickOn(command);
        // Set on the document directly, not through the pane, so Escape must not take the mark
        // away with its own changes.
        ui.doc().setRetract(7);
        ui.press("Esc");
        CHECK(isModified(ui));
        // One component is left from the run that ended with Done. The runs after it were all
        // taken back.
        CHECK(ui.relief().componentCount() == 1);
    }

    ModelWindow ui;
    ui.selectRectangle(20, 20, 60, 40);
    ui.doc().markSaved();
    ui.run("ShapeSelected");
    ui.clickOn("Apply");
    // The same rule for a shape, whose run is ended by the window's signal instead of Escape.
    ui.perform([&] { emit ui.window().endCommands(); });
    CHECK(ui.relief().componentCount() == 0);
    CHECK_FALSE(isModified(ui));
}
