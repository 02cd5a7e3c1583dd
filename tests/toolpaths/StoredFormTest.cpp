/*
 * Checks how a toolpath and a group are written to JSON and read back. Each case builds a
 * ProbeToolpath or a group on the fixture's document, then compares getters, stored form or
 * hashes. Between them they cover a full round trip, input with missing keys, and a group with an
 * unknown kind.
 */
#include "ProbeToolpath.h"

TEST_CASE_FIXTURE(ToolpathFixture, "a toolpath survives its stored form, and only its settings make its fingerprint")
{
    ProbeToolpath original(&doc, "{t}");
    // The ids come back sorted and without the repeated "b", so setting the same set in another
    // order below reports no change.
    original.setElementIds({"b", "a", "b"});
    original.setEndDepth(Parameter("t + 1"));
    original.setFeedrate(900.0);
    CHECK(original.elementIds() == QStringList{"a", "b"});
    CHECK_FALSE(original.setElementsAndLayers({{"b", "a"}, {}}));

    ProbeToolpath read(&doc, "{t}");
    REQUIRE(read.fromJson(original.toJson()));
    CHECK(read.toJson() == original.toJson());

    read.setName("Other");
    read.setEnabled(false);
    // 0.0004 is too small a step to reach the fingerprint, while the tool's diameter does count in
    // it.
    read.setStepover(original.stepover() + 0.0004);
    CHECK(read.fingerprint() == original.fingerprint());
    CHECK(read.jsonHash() != original.jsonHash());
    read.toolRef()->setDiameter(4.0);
    CHECK(read.fingerprint() != original.fingerprint());
}

TEST_CASE_FIXTURE(ToolpathFixture, "missing keys take their defaults, and layers win over elements")
{
    ProbeToolpath toolpath(&doc, "{t}");
    toolpath.fromJson({{"start_depth", 2.5},
                       {"elements", QJsonArray{QJsonObject{{"uuid", "a"}}}},
                       {"toolpath_layers", QJsonArray{"layer"}}});
    CHECK_FALSE(toolpath.isEnabled());
    CHECK(toolpath.elementsAndLayers() == ToolpathSelection{{}, {"layer"}});
    CHECK(toolpath.angle() == 20.0);
    CHECK(toolpath.stepdown() == 0.0);
    // The number 2.5 is turned into an expression text with three decimals.
    CHECK(toolpath.startDepth().text == "2.500");
    CHECK(toolpath.endDepth().text.empty());
    CHECK(toolpath.tool().slotRpm() == 10000);
}

TEST_CASE_FIXTURE(ToolpathFixture, "a group reads the toolpaths of known kinds, disabled if it is disabled itself")
{
    const auto entry = [](const char* type) { return QJsonObject{{"type", type}, {"enabled", true}}; };
    const ToolpathGroupPtr group = ToolpathGroup::create(&doc);
    // "Contour" is dropped as unknown. The group has no "enabled" key, which disables it and its
    // enabled entry.
    REQUIRE(group->fromJson({{"TOOLPATH_OBJECTS", QJsonArray{entry("Contour"), entry("vcarve_toolpath")}}}));

    CHECK_FALSE(group->isEnabled());
    CHECK(group->isExpanded());
    REQUIRE(group->count() == 1);
    CHECK(group->toolpathAt(0)->typeId() == "advanced_vcarve_toolpath");
    CHECK_FALSE(group->toolpathAt(0)->isEnabled());
    CHECK_FALSE(group->toolpathAt(0)->uuid().isEmpty());
}
