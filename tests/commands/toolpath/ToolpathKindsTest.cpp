// What holds for the commands of all eleven kinds.

#include "ToolpathForms.h"
#include "elements/RectangleGeometry.h"

#include <QLineEdit>

namespace {

// One row per toolpath command. The tests loop over the rows, so a new kind is covered by adding
// one.
struct Kind {
    const char* command;
    /// A field, a value for it, and the stored key that this changes.
    const char* field;
    // Chosen so that the stored number is 4.0 for each kind. The overlap is typed as a hundred
    // times what is stored, hence 400.
    const char* value;
    const char* key;
    // Compared letter by letter, so the spelling and the full stop, or the lack of one, have to
    // follow the command's own text.
    const char* nothingPicked;
};

constexpr Kind Kinds[] = {
    {"ContourToolpath", "maxDepth", "4", "end_depth", "No vectors selected."},
    {"PocketToolpath", "maxDepth", "4", "end_depth", "No vectors selected."},
    {"FacingToolpath", "angle", "4", "angle", "No vectors were selected."},
    {"3dFinishToolpath", "stockToLeave", "4", "stock_to_leave", "No vectors selected"},
    {"3dRoughToolpath", "stockToLeave", "4", "stock_to_leave", "No vectors selected."},
    {"TextureToolpath", "maxOverlap", "400", "max_overlap", "No vectors were selected."},
    {"EngraveToolpath", "cutDepth", "4", "cut_depth", "No valid vectors selected"},
    {"DrillingToolpath", "maxDepth", "4", "end_depth", "No vectors selected."},
    {"KeyholeToolpath", "length", "4", "length", "No closed vectros were selected."},
    {"CutoutToolpath", "breakThrough", "4", "break_through", "No valid vectors selected"},
    {"AdvancedVcarveToolpath", "maxDepth", "4", "end_depth", "No closed vectors selected"},
};

// A field, a text it must not accept, and the exact message for it. The text is also expected to
// stay in the field as typed.
struct Refusal {
    const char* field;
    const char* text;
    const char* message;
};

/// Each wrong entry gets its message and the focus, and is then put right for the next.
void checkRefusals(ToolpathForms& ui, std::initializer_list<Refusal> refusals)
{
    for (const Refusal& refusal : refusals) {
        CAPTURE(refusal.message);
        // Kept so that the field can be put right afterwards; a wrong entry left in place could be
        // reported instead of the next one.
        const QString before = ui.text(refusal.field);
        ui.fill(refusal.field, refusal.text);
        ui.accept();
        CHECK(ui.dismissMessage() == refusal.message);
        // The selection equals the whole entry only if all of it is selected, ready to be typed
        // over.
        CHECK(ui.find<QLineEdit>(refusal.field)->selectedText() == refusal.text);
        ui.fill(refusal.field, before);
    }
    // Closes the form without adding a toolpath, so the next form starts from the same design.
    ui.cancel();
}

} // namespace

TEST_CASE("every kind is added and edited in one undo step each, and Cancel leaves no trace")
{
    ToolpathForms ui;
    // Holds the group made by the fixture and no toolpaths. Each round has to return to this
    // state, because edit() takes the toolpath at index 0.
    const QJsonArray empty = ui.tree();
    for (const Kind& kind : Kinds) {
        INFO(std::string(kind.command));
        ui.create(kind.command);
        ui.screenshot(kind.command);
        ui.cancel();
        CHECK(ui.tree() == empty);
        CHECK_FALSE(ui.doc().canUndo());

        ui.create(kind.command);
        ui.accept();
        REQUIRE(ui.manager().toolpathCount() == 1);
        CHECK(ui.manager().toolpathAt(0)->elementIds() == ui.doc().selectedElementIds());
        const QJsonArray added = ui.tree();

        ui.edit(kind.command);
        ui.fill(kind.field, kind.value);
        ui.fill("name", "Lid");
        // The changed fields must be dropped with the form: the tree has to equal the one from
        // before the edit, name included.
        ui.press("Esc");
        CHECK(ui.activeCommand().isEmpty());
        CHECK(ui.tree() == added);

        ui.edit(kind.command);
        ui.fill(kind.field, kind.value);
        ui.fill("name", "Lid");
        ui.accept();
        CHECK(ui.manager().toolpathAt(0)->name() == "Lid");
        // Goes through a variant because a depth may be stored as text, and "4.000" has to count
        // as 4.0 just as a number does.
        CHECK(ui.manager().toolpathAt(0)->toJson()[kind.key].toVariant().toDouble() == 4.0);

        // The first undo takes back value and name together, the second the toolpath itself.
        // Nothing may be left to undo after that.
        ui.press("Ctrl+Z");
        CHECK(ui.tree() == added);
        ui.press("Ctrl+Z");
        CHECK(ui.tree() == empty);
        CHECK_FALSE(ui.doc().canUndo());
    }
}

TEST_CASE("a form that is accepted untouched records nothing, though inches show its values rounded")
{
    ToolpathForms ui;
    for (const Kind& kind : Kinds) {
        INFO(std::string(kind.command));
        // The round before left the design in inches.
        ui.doc().setDisplayMM(true);
        ui.create(kind.command);
        // The row's own value is not needed here, as any entry that rounds in inches will do. 4 mm
        // is 0.15748 in, and shown as 0.1575 it would read back as 4.0005 mm.
        ui.fill(kind.field, "4");
        ui.accept();

        ui.doc().setDisplayMM(false);
        const QJsonArray added = ui.tree();
        ui.edit(kind.command);
        ui.accept();
        CHECK(ui.tree() == added);
        // One undo has to remove the toolpath. Had the untouched form recorded a step, this would
        // take back that step and leave the count at 1.
        ui.press("Ctrl+Z");
        REQUIRE(ui.manager().toolpathCount() == 0);
    }
}

TEST_CASE("a toolpath command says why it cannot start")
{
    ToolpathForms ui;
    ui.create("FacingToolpath");
    ui.accept();
    // The id is that of the facing toolpath, so a toolpath of the wrong kind is turned down like
    // an unknown id.
    ui.edit("ContourToolpath");
    CHECK(ui.dismissMessage() == "Toolpath not found for edit");
    ui.run("CutoutToolpath", {"no such toolpath"});
    CHECK(ui.dismissMessage() == "Toolpath not found for edit.");

    ui.select({});
    for (const Kind& kind : Kinds) {
        // With Shift there is no question about the selection to answer, so the command goes
        // straight to its complaint.
        ui.createUnasked(kind.command);
        CHECK(ui.dismissMessage() == kind.nothingPicked);
    }

    // A rectangle of 10 by 7 is not round enough for drilling, while the one of 10 by 8 added
    // below is.
    ui.select({ui.add(RectangleGeometry::create({20, 20}, 10, 7))});
    ui.create("DrillingToolpath");
    CHECK(ui.dismissMessage() == "None of the selected vectors appeared to be round.");
    // The one toolpath is the facing from the start of the test.
    CHECK(ui.manager().toolpathCount() == 1);

    // One that passes is enough, and the toolpath gets them all.
    ui.doc().addToSelection({ui.add(RectangleGeometry::create({20, 20}, 10, 8))});
    ui.create("DrillingToolpath");
    CHECK(ui.text("contourLabel") == "2 Vectors selected");
}

TEST_CASE("the panes refuse values out of range")
{
    ToolpathForms ui;
    ui.create("ContourToolpath");
    // Ramping is switched on so that its angle takes part in the check; the rest box and the
    // raster type below serve the same end.
    ui.setChecked("rampBox", true);
    // Most entries lie just past a limit, such as 91 for 0 to 90. An angle has no unit, which
    // leaves a space at the end of its message, and that space is part of the comparison.
    checkRefusals(ui, {{"rampAngle", "91", "'Ramp Angle' must be between 0.000 and 90.000 "},
                       {"stockToLeave", "-21", "'Stock To Leave' must be between -20.000 and 20.000 mm"},
                       {"tabHeight", "0", "'Tab Height' must be between 0.100 and 100.000 mm"},
                       {"startDepth", "-1", "'Start Depth' must be between 0.000 and 1000.000 mm"}});
    ui.create("PocketToolpath");
    ui.setChecked("restBox", true);
    ui.choose("pocketTypeCombo", "Raster");
    // Makes a maximum depth of 1 fail against the start although it is within its own range.
    ui.fill("startDepth", "2");
    checkRefusals(ui, {{"restDiameter_", "0.2", "'Rest Diameter' must be between 0.250 and 50.000 mm"},
                       {"maxDepth", "1", "Max Depth must be greater than Start Depth"},
                       {"angle", "181", "'Angle' must be between 0.000 and 180.000 "}});
    ui.create("3dFinishToolpath");
    checkRefusals(ui, {{"stockToLeave", "-1", "'Stock to Leave' must be between 0.000 and 25.000 mm"}});

    // From here on limits and entries are in inches: 2 is refused against 1.000 in, though as
    // millimetres it would be well inside the 25.000 of the finishing form.
    ui.doc().setDisplayMM(false);
    ui.create("3dRoughToolpath");
    checkRefusals(ui, {{"stockToLeave", "2", "'Stock to Leave' must be between 0.000 and 1.000 in"}});
    ui.create("FacingToolpath");
    checkRefusals(ui, {{"maxDepth", "31", "'Max Depth' must be between 0.000 and 30.000 in"}});
    ui.create("TextureToolpath");
    checkRefusals(ui, {{"stepover", "5", "'Stepover' must be between 0.001 and 4.000 in"},
                       {"minLength", "0", "'Min Length' must be between 0.010 and 100.000 in"},
                       {"minOverlap", "501", "'Min Overlap' must be between 0.000 and 500.000 "}});
    CHECK(ui.manager().toolpathCount() == 0);
}

TEST_CASE("the dialogs refuse values out of range, and a hole that would start below its bottom")
{
    ToolpathForms ui;
    ui.create("DrillingToolpath");
    ui.choose("drillType", "Peck");
    ui.fill("startDepth", "2");
    // With a start of 2, a depth of 0 breaks both rules and the range is reported first. A depth
    // of 1 is in range, so the comparison with the start gets its turn.
    checkRefusals(ui, {{"maxDepth", "0", "'Max Depth' must be between 0.010 and 1000.000 mm"},
                       {"maxDepth", "1", "Max Depth must be greater than Start Depth"},
                       {"peckDistance", "0", "'Peck Distance' must be between 0.0100 and 10000.0000 mm"},
                       {"peckDistance", "2 or so", "'Peck Distance' is not a number"}});
    ui.create("KeyholeToolpath");
    ui.fill("startDepth", "2");
    checkRefusals(ui, {{"maxDepth", "1", "Max Depth must be greater than Start Depth"},
                       {"length", "151", "'Length' must be between 0.010 and 150.000 mm"},
                       {"angle", "361", "'angle' must be between -360.000 and 360.000 "}});
    ui.create("EngraveToolpath");
    checkRefusals(ui, {{"startDepth", "201", "'Starting Depth' must be between 0.000 and 200.000 mm"},
                       {"fillStepover", "0.02", "'Fill Stepover' must be between 0.025 and 100.000 mm"},
                       {"angle", "-181", "'Angle' must be between -180.000 and 180.000 "}});
    ui.create("AdvancedVcarveToolpath");
    checkRefusals(ui, {{"maxDepth", "0", "'Max Depth' must be between 0.010 and 10000.000 mm"}});

    ui.create("PocketToolpath");
    ui.clickOn("editToolButton");
    // The tool dialog now lies over the pocket's form. accept() and cancel() answer an open dialog
    // first, so the refusals below are those of the tool dialog.
    ui.screenshot("EditTool");
    // The speed takes whole numbers, so 12.5 is not a number to it.
    checkRefusals(ui, {{"feedRate", "0", "'Feedrate' must be between 1.0000 and 20000.0000 mm"},
                       {"rpm", "0", "'RPM' must be between 1 and 100000"},
                       {"rpm", "12.5", "'RPM' is not a number"},
                       {"stepDown", "0", "'Depth per Pass' must be between 0.0100 and 100.0000 mm"}});
}
