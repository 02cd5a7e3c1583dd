// What holds for all kinds of toolpath: their refusals, cancellation, tiles and stored form; and the V-carve's link.

#include "Kinds.h"
#include "document/CADDoc.h"
#include "toolpaths/ToolpathManager.h"
#include "toolpaths/kinds/AdvancedVCarveToolpath.h"
#include "toolpaths/kinds/CutoutToolpath.h"

using namespace kinds;

namespace {

// Taken from the type table, so that a newly registered kind enters the loops below by itself. The
// count then fails until someone has considered whether the tool and the expectations here suit
// that kind.
QStringList allTypes()
{
    QStringList types;
    for (const auto& [typeId, entry] : toolpathTypeTable())
        types.append(entry.typeId);
    REQUIRE(types.size() == 11);
    return types;
}

// The V-carve needs a tool with an angle, while the others get a flat end mill. The remaining keys
// go to each kind alike, whether or not it has a use for them.
QJsonObject suitableTool(const QString& type)
{
    return {{"tool", type == "advanced_vcarve_toolpath" ? veeBit() : endMill(6.0)},
            {"fill_stepover", 2},
            {"tool_pocket", endMill(6.0)}};
}

} // namespace

TEST_CASE("settings that cannot be cut are refused with their reason, and without any move")
{
    // `keys` are laid over suitableTool(), which in turn overrides what make() sets. `message` is
    // compared to the letter, so rewording a refusal in the product means changing it here as
    // well.
    struct Case {
        const char* type;
        QJsonObject keys;
        std::string message;
    };
    const std::string reversed = "Max Depth must be greater than Start Depth";
    const std::string noStep = "Depth per Pass must be greater than 0";
    // Unless overridden, the end depth is 5, so a start depth of 6 is reversed. A cutout ends at
    // 10 + 0.5 = 10.5, which a start at 11 has already passed. Positive steps can be refused too:
    // 5 mm in steps of 1e-12 would take 5e12 passes. Where both depths of a contour are
    // unreadable, Max Depth is the one reported. The last three cases fail because design()
    // supplies no relief.
    const std::vector<Case> cases{
        {"contour", {{"end_depth", "x"}, {"start_depth", "x"}}, "Error parsing Max Depth"},
        {"contour", {{"start_depth", "6"}}, "Max Depth must be grater than Start Depth"},
        {"contour", {{"stepdown", 0}}, noStep},
        {"cutout", {{"start_depth", "-1"}}, "Start depth must be positive"},
        {"cutout", {{"start_depth", "11"}, {"break_through", "0.5"}}, "No cutting depth defined"},
        {"cutout", {{"start_depth", "x"}}, "Error parsing Start Depth"},
        {"cutout", {{"break_through", "1+"}}, "Error parsing Breakthrough"},
        {"cutout", {{"depth_per_pass", -1}}, noStep},
        {"drilling_toolpath", {{"start_depth", "6"}}, reversed},
        {"drilling_toolpath", {{"drill_type", 1}, {"peck_distance", 0}}, "Peck Distance must be greater than 0"},
        {"keyhole_toolpath", {{"start_depth", "-6"}}, reversed},
        {"engrave", {{"fill_stepover", 0}}, "Fill Stepover must be greater than 0"},
        {"facing_toolpath", {{"end_depth", "0"}}, reversed},
        {"facing_toolpath", {{"stepdown", 0}}, noStep},
        {"facing_toolpath", {{"stepover", 0}}, "Stepover must be greater than 0"},
        {"pocket_toolpath", {{"start_depth", ""}}, "Error parsing Start Depth"},
        {"pocket_toolpath", {{"stepdown", 1e-12}}, "Depth per Pass is too small"},
        {"pocket_toolpath", {{"stepover", 1e-6}, {"use_parallel", true}}, "Stepover is too small"},
        {"texture_toolpath", {{"min_depth", "x"}}, "Error parsing min Depth"},
        {"texture_toolpath", {{"start_depth", "4"}, {"max_depth", "2"}, {"min_depth", "3"}}, reversed},
        {"texture_toolpath", {{"stepover_variation", -2}}, "Stepover Variation is too far below 0"},
        {"advanced_vcarve_toolpath", {{"start_depth", "6"}}, "Invalid Max Depth"},
        {"advanced_vcarve_toolpath", {{"stepdown", 0}}, noStep},
        {"advanced_vcarve_toolpath", {{"link_type", 2}, {"stepdown_pocket", -1}}, noStep},
        {"engrave", {{"project_toolpath", true}}, "No model to project onto"},
        {"finish_3d_toolpath", {}, "No model to finish"},
        {"rough_3d_toolpath", {}, "No model to rough"},
    };
    for (const Case& c : cases) {
        CAPTURE(std::string(c.type));
        const auto result = calculate(c.type, with(suitableTool(c.type), c.keys), design({shapes::square({0, 0}, 30)}));
        CHECK(result->failed());
        CHECK(result->message == c.message);
        CHECK(result->moves.empty());
    }
    // A disc has no tight corner that a round cutter would leave uncut, so there is nothing for a
    // rest toolpath to do. This outcome is reported through the message as well.
    const auto round = calculate("pocket_toolpath", {{"enable_rest", true}}, design({shapes::disc({}, 20, 720)}));
    CHECK(round->message == "No rest toolpath needed");
}

TEST_CASE("no kind gives moves without vectors, or once it is cancelled")
{
    // These kinds also work along open vectors, so only a complete lack of vectors stops them. The
    // others ask for closed ones and say so in their message.
    const QStringList takesOpenVectors{"contour", "cutout", "drilling_toolpath", "engrave", "keyhole_toolpath"};
    for (const QString& type : allTypes()) {
        CAPTURE(type.toStdString());
        const auto toolpath = make(type, suitableTool(type));
        ToolpathInputs inputs = hill();
        const auto killed = kr::progress::Create();
        // Killed before the calculation begins, with inputs that are otherwise valid, so that
        // cancellation is the only possible reason for the missing moves.
        killed->Kill();
        const auto cancelled = toolpath->calculate(inputs, killed);
        CHECK(cancelled->message == "Calculation cancelled");
        CHECK(cancelled->moves.empty());

        const bool open = takesOpenVectors.contains(type);
        // The ends of this outline miss each other by 0.001 mm. Even so small a gap counts as
        // open, so the kinds that need closed vectors must find none.
        inputs.outlines = open ? shapes::Outlines{} : shapes::Outlines{{{0, 0}, {9, 0}, {9, 9}, {0, 0.001}}};
        CHECK(toolpath->calculate(inputs, kr::progress::Create())->message ==
              (open ? "No vectors selected" : "No closed vectors selected"));
    }
}

TEST_CASE("no kind feeds at a rate of 0, or crosses the stock before it has named a height")
{
    for (const QString& type : allTypes()) {
        CAPTURE(type.toStdString());
        // with() replaces the whole "speeds" value instead of merging into it, so the rates that
        // make() supplied are gone and both read as 0.
        const QJsonObject withoutSpeeds = with(suitableTool(type), {{"speeds", QJsonObject()}});
        CHECK(calculate(type, withoutSpeeds, hill())->message == "Feed Rate and Plunge Rate must be greater than 0");

        // After a tool change the cutter may rest on the stock.
        const ToolpathMoveList moves = movesOf(type, suitableTool(type), hill());
        // Skips the first two moves and then any feedrate settings, which do not move the cutter.
        // What follows is the first real travel and has to be a rapid at the clearance height.
        const auto first = std::ranges::find_if_not(moves.begin() + 2, moves.end(), [](const ToolpathMove& move) {
            return std::holds_alternative<MoveSetFeedrate>(move);
        });
        CHECK(std::holds_alternative<MoveRapidAtClearance>(*first));
    }
}

TEST_CASE("every kind keeps the cutter's centre in the current tile")
{
    for (const QString& type : allTypes()) {
        CAPTURE(type.toStdString());
        // Returns the bounds of the points that are fed to, which stay invalid if nothing is fed.
        // Rapids are left out, and so is the point where a feed begins, since that belongs to the
        // move before it.
        const auto feedsIn = [&](const Bounds2d& tile) {
            ToolpathInputs inputs = hill();
            inputs.tileBounds = tile;
            Bounds2d reached;
            const auto result = calculate(type, with(suitableTool(type), {{"length", 2}}), inputs);
            for (const ToolpathMove& move : result->moves) {
                if (const auto* feed = std::get_if<MovePolyline>(&move)) {
                    for (const Pointf& point : feed->points)
                        reached.Include(point.x, point.y);
                }
            }
            return reached;
        };
        // This tile ends at y = 18, in the middle of an outline that runs from 0 to 30, so each
        // kind has something to cut and something to leave. The extra 0.001 absorbs rounding of
        // the coordinates.
        const Bounds2d lower = feedsIn({{-20, -20}, {60, 18}});
        CHECK(lower.IsValid());
        CHECK(lower.max.y <= 18.001);
        // The relief ends at y = -10 + 200 * 0.25 = 40 and the outline at 30, so a tile that
        // starts at 100 has nothing to cut.
        CHECK_FALSE(feedsIn({{-20, 100}, {60, 200}}).IsValid());
    }
}

TEST_CASE("every stored key of every kind survives reading, cloning and writing")
{
    for (const QString& type : allTypes()) {
        CAPTURE(type.toStdString());
        QJsonObject json = make(type)->toJson();
        // These keys identify the toolpath and its format. Changing them would select another kind
        // or another way of reading, so they keep their values.
        const QStringList frame{"type", "version", "uuid"};
        // Counts up so that no two changed numbers or texts are alike, apart from the drill type.
        // Two keys that were swapped on the way would otherwise go unnoticed.
        double next = 2.0;
        for (const QString& key : json.keys()) {
            const QJsonValue value = json[key];
            if (frame.contains(key))
                continue;
            if (value.isBool())
                json[key] = !value.toBool();
            else if (value.isDouble())
                json[key] = key == "drill_type" ? 1.0 : next++;
            else if (value.isString())
                json[key] = "T/" + QString::number(next++);
        }
        // The comparison covers the uuid too: copy() keeps it, in contrast to duplicate(), which
        // makes toolpaths of their own.
        CHECK(toolpathFromJson(nullptr, json)->copy()->toJson() == json);
    }
}

TEST_CASE("older and incomplete stored toolpaths read with their own defaults")
{
    // Only the type and the given keys are present, so whatever else toJson() writes must come
    // from the defaults for reading. These are not taken from a new toolpath, as make() does.
    const auto read = [](const QString& type, const QJsonObject& keys = {}) {
        return toolpathFromJson(nullptr, with({{"type", type}}, keys))->toJson();
    };
    CHECK(read("contour")["ofset_dir"] == 0);
    CHECK(read("contour")["tab_height"] == 5);
    // The start depth is stored as text. A bare number in its place is not converted, and the
    // default "0" stands.
    CHECK(read("cutout", {{"start_depth", 2}})["start_depth"] == "0");
    CHECK(read("cutout")["ignore_tabs"] == true);
    CHECK(read("keyhole_toolpath")["angle"] == 0);
    CHECK(read("texture_toolpath")["min_length"] == 30);
    // Without a version the stored value is disregarded and reads as 0; from a record marked
    // version 2 it is kept.
    CHECK(read("finish_3d_toolpath", {{"stock_to_leave", 0.5}})["stock_to_leave"] == 0);
    CHECK(read("finish_3d_toolpath", {{"stock_to_leave", 0.5}, {"version", 2}})["stock_to_leave"] == 0.5);
    // An inlay with a gap of 0 is read as switched off, although the record says that it is
    // enabled.
    CHECK(read("vcarve_toolpath", {{"inlay_enabled", true}, {"inlay_gap", 0}})["inlay_enabled"] == false);
    CHECK(read("vcarve_toolpath")["stepdown_pocket"] == 1);
}

TEST_CASE("a cutout's depth follows the stock, and its record ignores mere rounding")
{
    const auto cutout = createCutoutToolpath(nullptr, "uuid");
    // The depth is an expression, so it has no value until there is a context. The one from
    // design() makes the thickness 10.
    cutout->setExpressionContext(design({}).expressionContext);
    CutoutParameters parameters = cutout->parameters();
    CHECK(parameters.cutDepth == JobThickness);

    parameters.cutDepth += 1e-9;
    cutout->setParameters(parameters);
    // The difference of 1e-9 was too small to be recorded, so the cutout still holds the old
    // depth. The comparison itself is exact and does see it.
    CHECK(cutout->parameters() != parameters);
    // The local depth is now 1.01e-7 away from the recorded one, since the first change was never
    // taken over. That is enough to be stored.
    parameters.cutDepth += 1e-7;
    cutout->setParameters(parameters);
    CHECK(cutout->parameters() == parameters);
}

TEST_CASE("the parts of a V-carving find each other, and are duplicated as a new pair")
{
    CADDoc doc;
    ToolpathManager& manager = *doc.toolpathManager();
    // A record of type "vcarve_toolpath" is read as an AdvancedVCarveToolpath. The cast is
    // unchecked and relies on that.
    const auto vee = std::static_pointer_cast<AdvancedVCarveToolpath>(toolpathFromJson(
        &doc,
        {{"type", "vcarve_toolpath"}, {"name", "Sign"}, {"pocket_enabled", true}, {"tool_pocket", endMill(4.0)}}));
    CHECK(vee->needsPocketPart());
    const auto pocket = vee->createPocketOp();
    CHECK(vee->displayName() == "[VEE] Sign");
    CHECK(pocket->displayName() == "[POCKET] Sign");
    CHECK(pocket->tool().diameter() == 4.0);

    manager.appendToolpath(vee);
    // The pocket part is not in the manager yet, so the pair is incomplete and nothing is
    // duplicated, rather than half of it.
    CHECK(vee->duplicate().isEmpty());
    manager.appendToolpath(pocket);
    CHECK(vee->getLinked() == pocket);
    // A V-carving that already has its pocket part must not create a second one, and this holds
    // for its copy as well.
    CHECK(std::static_pointer_cast<AdvancedVCarveToolpath>(vee->copy())->createPocketOp() == nullptr);

    const ToolpathList copies = vee->duplicate();
    REQUIRE(copies.size() == 2);
    CHECK(copies[0]->displayName() == "[POCKET] Sign");
    // The manager gets copies of the copies, so the link has to be found by uuid among the stored
    // toolpaths. That is why the uuids are compared below, not the pointers.
    for (const ToolpathPtr& copy : copies)
        manager.appendToolpath(copy->copy());
    CHECK(copies[0]->getLinked()->uuid() == copies[1]->uuid());
    // The original pair must still be linked to each other, not to the duplicates.
    CHECK(pocket->getLinked() == vee);
}
