/*
 * Checks the settings of the registered operations: that they survive saving, loading and cloning,
 * and that bad values are clamped or refused. The tests configure an operation from a map of
 * settings, then read each value back through its JSON, so what is compared is what would be
 * saved. The last test runs a drilling operation and follows its hole positions into the recorded
 * moves.
 */
#include "Jobs.h"

#include "operations/krOpDrilling.h"

namespace {

double number(const CMachineOp& operation, const std::string& key)
{
    kr::value_tree tree;
    double value = 0.0;
    // Numbers, choices and flags all come back as a double, a flag as 0 or 1, so one helper can
    // compare every setting.
    REQUIRE(operation.ToJson(tree).Get(key).GetDouble(value, true));
    return value;
}

/// For each kind, values that differ from its defaults.
const std::map<std::string, Settings> OwnSettings{
    {"drilling", {}},
    {"compositefinish",
     {{"feedrate", 700.0},
      {"stepover", 0.7},
      {"stepdown", 0.9},
      {"finishType", 2.0},
      {"maxAngle", 30.0},
      {"dontMachineTop", true},
      {"direction", 2.0}}},
    {"parallelfinish",
     {{"feedrate", 700.0},
      {"stepover", 0.7},
      {"direction", 1.0},
      {"maxAngle", 30.0},
      {"limitSurfaceAngle", true},
      {"dontMachineTop", true}}},
    {"parallelrough",
     {{"feedrate", 700.0},
      {"stepover", 0.7},
      {"stepdown", 0.9},
      {"stockToLeave", 0.4},
      {"entryAngle", 7.0},
      {"millType", 0.0},
      {"conformal", false},
      {"contourPath", true},
      {"enableRamping", true}}},
    {"pencil",
     {{"feedrate", 700.0},
      {"arcFitTolerance", 0.3},
      {"enableArcFit", true},
      {"fullRetractsOnly", true},
      {"cutoutOnly", true}}},
    {"waterline",
     {{"feedrate", 700.0},
      {"stepdown", 0.9},
      {"minAngle", 30.0},
      {"depthFirst", false},
      {"fullRetractsOnly", true},
      {"adaptiveStep", 3.0},
      {"enableArcFit", true},
      {"arcFitTolerance", 0.3},
      {"helixAngle", 4.0}}},
};

} // namespace

TEST_CASE("the registry holds the six kinds")
{
    std::vector<std::string> names;
    for (const auto& [name, create] : RegisteredOperations()) {
        names.push_back(name);
        // A saved type key must lead back to the factory that makes the same kind.
        CHECK(create()->GetTypeKey() == name);
    }
    CHECK(names == std::vector<std::string>{"compositefinish", "drilling", "parallelfinish", "parallelrough", "pencil",
                                            "waterline"});
}

TEST_CASE("saved settings read back the same, and survive a clone and a map without them")
{
    for (const auto& [kind, own] : OwnSettings) {
        INFO(kind);
        Settings settings = own;
        // These are added to the settings of every kind; drilling has no others. The insert leaves
        // existing keys alone, so a value in OwnSettings would win over one given here.
        settings.insert({{"tolerance", 0.04}, {"plungerate", 300.0}, {"rpm", 12000.0}, {"enabled", false}});
        const auto original = operation(kind, settings);
        original->SetDescription(L"Größe");

        kr::value_tree saved;
        const auto restored = RegisteredOperations().at(kind)();
        CHECK(restored->FromJson(original->ToJson(saved)));
        CHECK(restored->GetUuid() == original->GetUuid());
        CHECK(restored->GetDisplayName() == L"Größe");
        for (const auto& [key, value] : settings) {
            INFO(key);
            const double expected = std::visit([](auto held) { return double(held); }, value);
            CHECK(number(*restored, key) == expected);
            CHECK(number(*restored->Clone(), key) == expected);

            // Loading an empty map is tried on a fresh clone, so that restored keeps its values
            // for the next key.
            const auto kept = restored->Clone();
            kept->FromJson({});
            const bool resets = key == "direction" || key == "entryAngle" || key == "enableRamping";
            // Exactly one side may hold: the value is kept, or the key is one of the three that go
            // back to a default. The second case can be told apart only because OwnSettings avoids
            // the defaults.
            CHECK((number(*kept, key) == expected) != resets);
            CHECK(kept->GetTool()->GetDiameterMM() == JobToolDiameter);
        }
    }
}

TEST_CASE("values that are out of range are clamped, and those of the wrong type refused")
{
    // The factory's own object holds -1 here, while one that has been through operation() reports
    // 0.
    CHECK(number(*RegisteredOperations().at("parallelfinish")(), "maxAngle") == -1.0);
    CHECK(number(*operation("parallelfinish"), "maxAngle") == 0.0);
    CHECK(number(*operation("compositefinish", {{"maxAngle", 120.0}}), "maxAngle") == 90.0);
    // An unknown choice falls back to 0 rather than to the nearest valid one, unlike the angles,
    // which stop at the end of their range.
    CHECK(number(*operation("compositefinish", {{"direction", 5.0}}), "direction") == 0.0);
    CHECK(number(*operation("waterline", {{"minAngle", -5.0}}), "minAngle") == 0.0);
    CHECK(number(*operation("pencil", {{"tolerance", 0.0}}), "tolerance") == 0.001);

    const auto rough = operation("parallelrough");
    // A number is refused for a flag, and the refusal must leave the old value in place.
    CHECK_FALSE(configure(*rough, {{"enabled", 0.0}}));
    CHECK(rough->IsEnabled());
    rough->SetId("short");
    CHECK(rough->GetUuid().starts_with("MOP"));
}

TEST_CASE("holes inside the boundaries are drilled nearest first from the lower left")
{
    const auto drilling = std::dynamic_pointer_cast<krOpDrilling>(operation("drilling"));
    // The origin (-1, -1, 1) is subtracted, so (2, 2, -4) becomes (3, 3, -5). From that hole (7,
    // 7) is 7.1 mm away and (12, 2) is 10 mm, which fixes the order. The hole at x = 90 lies
    // outside the boundaries and is dropped.
    drilling->locations = {{7, 7, -1}, {12, 2, -2}, {90, 2, -3}, {2, 2, -4}};
    Job job(std::shared_ptr<kr::cl_geometry>(), 0.0);
    job.origin = {-1, -1, 1};

    const Recording drilled = job.run(drilling);
    REQUIRE(drilled.cuts.size() == 3);
    CHECK(drilled.cuts[0].Last() == Point(3, 3, -5));
    CHECK(drilled.cuts[1].Last() == Point(8, 8, -2));
    CHECK(drilled.cuts[2].Last() == Point(13, 3, -3));
    CHECK(drilling->GetName() == L"3.000 Drill");

    CHECK(Recording(*drilling->Clone()).cuts.empty());
    Recording cancelled;
    const auto progress = kr::progress::Create();
    // Killed before Output begins, so the call has to report failure.
    progress->Kill();
    CHECK_FALSE(drilling->Output(cancelled, progress));
    drilling->SetVisible(false);
    CHECK(Recording(*drilling).comments.empty());
}
