/*
 * Checks a tool's label, the cutter shape derived from it, and its stored form. makeTool supplies
 * tools numbered 7 with a given type, diameter and display unit, and the cases set whatever else
 * they need. Diameters are held in millimetres even when the label shows inches.
 */
#include "machining/CTool.h"
#include "toolpaths/vlTool.h"

#include <doctest/doctest.h>

namespace {

vlTool makeTool(vlTool::Type type, double diameter, bool millimetres = true)
{
    vlTool tool;
    tool.setNumber(7);
    tool.setType(type);
    tool.setDiameter(diameter);
    tool.setDisplayMM(millimetres);
    return tool;
}

} // namespace

TEST_CASE("a tool without a name is labelled by its type and size")
{
    using enum vlTool::Type;
    vlTool vee = makeTool(Vee, 12.0);
    // The stored angle is measured from the axis, so 45 is labelled as 90 degrees.
    vee.setAngle(45.0);
    // The inch labels divide by 25.4: 6.35 gives 1/4", 7.62 gives 0.300" and 0.508 gives 0.020
    // inch.
    const std::pair<vlTool, std::string> cases[] = {
        {makeTool(EndMill, 6.35), "#7 End Mill (6.35 mm)"},
        {makeTool(EndMill, 6.35, false), "#7 End Mill (1/4\")"},
        {makeTool(BallMill, 7.62, false), "#7 Ball Mill (0.300\")"},
        {makeTool(BallMill, 25.4, false), "#7 Ball Mill (1.000\")"},
        {makeTool(Engraver, 0.508, false), "#7 Engraver (0.020 inch)"},
        {vee, "#7 Vee (90.0 degrees)"},
    };
    for (const auto& [tool, label] : cases)
        CHECK(tool.displayName().toStdString() == label);
}

TEST_CASE("a tool's type decides the shape that cuts, whatever corner radius is stored")
{
    vlTool endMill = makeTool(vlTool::Type::EndMill, 6.0);
    endMill.setCornerRadius(0.125);
    CHECK(endMill.toCTool()->IsFlat());
    CHECK(endMill.cutterSpec().shape == CutterSpec::Shape::FlatEnd);

    const vlTool ball = makeTool(vlTool::Type::BallMill, 6.0);
    CHECK(ball.toCTool()->GetCornerRadius() == 3.0);
    CHECK(ball.cutterSpec().shape == CutterSpec::Shape::RoundedTip);

    vlTool vee = makeTool(vlTool::Type::Vee, 12.0);
    vee.setAngle(45.0);
    vee.setLength(10.0);
    // The cone starts from a 0.1 mm tip and widens over the length: 0.1 + 2 * 10 * tan(45°) =
    // 20.1. The diameter of 12 plays no part.
    CHECK(vee.toCTool()->GetDiameter() == 0.1);
    CHECK(vee.toCTool()->GetShaftDiameter() == doctest::Approx(20.1));
}

TEST_CASE("a read-only tool is read whole, ignores setters, and is not stored with the user's tools")
{
    const QJsonObject json{
        {"uuid", "{a}"},
        {"model", "m"},
        {"vendor", "v"},
        {"url", "u"},
        {"name", "n"},
        {"number", 1},
        {"type", 3},
        {"diameter", 2.5},
        {"overall_length", 30},
        {"angle", 4},
        {"corner_radius", 0.5},
        {"flutes", 6},
        {"length", 7},
        {"display_mm", true},
        {"slot_depth", 8},
        {"slot_feedrate", 9},
        {"slot_rpm", 10},
        {"plungerate", 11},
        {"finish_allowance", 12},
        {"surfacing_feedrate", 13},
        {"surfacing_rpm", 14},
        {"surfacing_stepover", 15},
        {"read_only", true},
    };
    vlTool locked = toolFromJson(json);
    locked.setDiameter(1.0);
    CHECK(toolToJson(locked) == json);

    const vlTool own = makeTool(vlTool::Type::EndMill, 3.0);
    const vlTool unnumbered;
    // The locked tool is left out on writing. The unnumbered one is written but dropped on
    // reading, so only own comes back.
    CHECK(toolsToJson({locked, own, unnumbered}).size() == 2);
    CHECK(toolsFromJson(toolsToJson({locked, own, unnumbered})) == QList<vlTool>{own});

    // Assignment replaces the read-only state too, so the setters work again. Diameters 0.0004 mm
    // apart still compare equal, 0.001 mm apart they don't.
    locked = own;
    locked.setDiameter(3.0004);
    CHECK(locked == own);
    locked.setDiameter(3.001);
    CHECK(locked != own);
}
