#include "machining/CTool.h"
#include "foundation/value_tree.h"
#include "machining/DropCutter.h"
#include "machining/ToolInfo.h"

#include <doctest/doctest.h>

using doctest::Approx;

TEST_CASE("an inch tool is stored in millimetres and comes back in inches")
{
    const auto tool = MakeDefaultTool();
    tool->SetCornerRadius(0.0625);
    tool->description = L"Fräser";
    kr::value_tree tree;
    tool->ToJson(tree);
    double stored = 0.0;
    REQUIRE(tree.Get("diameter").GetDouble(stored, false));
    CHECK(stored == Approx(3.175));
    tree["rpm"].SetDouble(12000.2);
    tree["cornerRadius"].SetDouble(1.5875000001);

    CTool read;
    CHECK(read.uuid != tool->uuid);
    REQUIRE(read.FromJson(tree));
    CHECK(read.GetDiameter() == Approx(0.125));
    CHECK(read.GetDiameterMM() == Approx(3.175));
    CHECK(read.cornerRadius == read.diameter * 0.5);
    CHECK(read.GetRPM() == 12001);
    CHECK(read.GetToolNumber() == 102);
    CHECK(read.uuid == tool->uuid);
    CHECK(read.description == tool->description);
}

TEST_CASE("a stored tool that lacks a value changes nothing")
{
    for (const char* key : {"displayInch", "diameter", "uuid", "rpm", "toolNumber"}) {
        kr::value_tree tree;
        MakeDefaultTool()->ToJson(tree);
        tree[key].Clear();
        const auto tool = CTool::CreateFlat(-1, 6.0, 20.0, 6.0, 50.0, 3);
        CHECK_FALSE(tool->FromJson(tree));
        CHECK(tool->GetDiameterMM() == 6.0);
        CHECK(tool->GetToolNumber() == 0);
    }
}

TEST_CASE("a tool's cutter shape follows its end, its taper and the stock to leave")
{
    const auto flat = CTool::CreateFlat(1, 6.35, 0.0, 0.0, 50.0, 2);
    CHECK(flat->GetDropCutter(1, 0.0) == kr::drop_cutter(3.175, 3.175, 0.0, 6.35, 3.175, 0.0));
    CHECK(flat->GetDropCutter(1, 0.5).cornerRadius == 0.5);
    CHECK(flat->GetDropCutter(1, 0.5).GetRadius() == Approx(3.675));
    CHECK(flat->GetDropCutter(0, 0.0).GetRadius() == Approx(0.125));
    CHECK(CTool::CreateBallNose(1, 6.35, 20.0, 6.35, 50.0, 2)->GetDropCutter(1, 0.5).cornerRadius == Approx(3.675));

    const kr::drop_cutter vee = CTool::FromToolInfo({.diameter = 6.35, .angle = 45.0}, 1000)->GetDropCutter(1, 0.0);
    CHECK(vee.tapered);
    CHECK(vee.GetRadius() == Approx(0.0125));
    CHECK(vee.topRadius == Approx(3.175));
    CHECK(vee.GetConeSlope() == Approx(1.0));
}
