// Each kind of toolpath, judged by the material that it leaves.

#include "Kinds.h"

#include <QJsonDocument>

#include <numbers>
#include <random>

using namespace kinds;
using doctest::Approx;

namespace {

// Spans x 0 to 40 and y 0 to 30. The probe points below rely on these edges: y = 33 is 3 beyond
// the top edge and y = -3 is 3 beyond the bottom one.
const shapes::Outlines plate{shapes::rectangle(0, 0, 40, 30)};

// Compact JSON keeps the keys on one line when CAPTURE prints them with a failed check.
std::string textOf(const QJsonObject& keys)
{
    return QJsonDocument(keys).toJson(QJsonDocument::Compact).toStdString();
}

// Returns the distance between the height found and the expected one, not a yes or no. The caller
// has to compare it with a tolerance of its own.
double heightWithin(const Stock& stock, double x, double y, double expected)
{
    return std::abs(stock.heightAt(x, y) - expected);
}

// Counts the MoveRapid entries alone, so MoveRapidAtClearance moves do not add to the figure.
std::ptrdiff_t lowRapids(const ToolpathMoveList& moves)
{
    return std::ranges::count_if(moves,
                                 [](const ToolpathMove& move) { return std::holds_alternative<MoveRapid>(move); });
}

/// Cuts the pocket into a block, with `cutter` in the shape of the pocket's tool.
Stock pocketWith(const Cutter& cutter, const shapes::Outlines& outlines, const QJsonObject& keys)
{
    // The moves come from the tool named in `keys`, while the stock is cut with `cutter`. The two
    // must describe the same shape, or the heights and the rapid check mean nothing.
    const ToolpathInputs inputs = design(outlines);
    Stock stock = Stock::around(inputs.outlines, cutter);
    stock.run(movesOf("pocket_toolpath", keys, inputs), JobClearance);
    return stock;
}

// Centred on the origin with a radius of 15. The qualifier on the right is needed, because the
// plain name would already mean the constant being defined.
const shapes::Outlines disc{shapes::disc({0, 0}, 15)};
/// Rows 5 apart, in levels 2 deep down to 6.
const QJsonObject wideRows{{"use_parallel", true}, {"stepover", 5.0}, {"stepdown", 2.0}, {"end_depth", "6"}};

/// The moves after the comment and the tool change.
ToolpathMoveList travelOf(const ToolpathMoveList& moves)
{
    // The list must hold at least two moves, since the iterator steps over them without a check.
    return {moves.begin() + 2, moves.end()};
}

} // namespace

// Runs each set of keys on each shape. The checks hold the result from both sides: nothing cut
// outside or below -5, and nothing left standing above -4.999 where the cutter can go.
TEST_CASE("a pocket clears all that the cutter can reach and nothing else")
{
    const shapes::Outlines islands{shapes::rectangle(0, 0, 50, 30), shapes::disc({14, 15}, 4),
                                   shapes::square({34, 15}, 8)};
    // The empty object stands for a job with no keys of its own; the others vary the ramp, the
    // cutting direction and the pattern of rows.
    const std::vector<QJsonObject> ways{
        {},
        {{"enable_ramping", true}, {"climb", true}},
        {{"enable_ramping", true}, {"ramp_angle", 90}},
        {{"use_parallel", true}, {"angle", 30}},
        {{"use_parallel", true}, {"enable_ramping", true}},
    };
    for (const shapes::Outlines& outlines : {plate, islands, shapes::narrowNeck(7.0), shapes::ringWithIsland()}) {
        for (const QJsonObject& keys : ways) {
            CAPTURE(textOf(keys));
            CAPTURE(outlines.size());
            const Stock stock = machine("pocket_toolpath", keys, design(outlines));
            CHECK(stock.cutByRapids() == 0.0);
            CHECK(stock.cutOutside(outlines) == 0.0);
            CHECK(stock.lowestHeight() == -5.0);
            CHECK(stock.leftInside(outlines, -4.999, 0.9) == 0.0);
        }
    }
}

TEST_CASE("a pocket keeps the cutter low between levels, and a ramp too steep to be one is a plunge")
{
    const ToolpathMoveList plunged = movesOf("pocket_toolpath", {}, design(plate));
    // Wraps the given move in a ToolpathMove, so that it matches only entries of the same kind
    // with equal values.
    const auto count = [](const ToolpathMoveList& moves, auto move) {
        return std::ranges::count(moves, ToolpathMove(move));
    };
    CHECK(std::ranges::count_if(plunged, [](auto& move) { return std::holds_alternative<MoveRapid>(move); }) == 5);

    // A width of 7 leaves a cutter of diameter 6 only 1 mm of sideways travel, so the ramp must
    // also work where there is hardly any room for it.
    for (const double width : {30.0, 7.0}) {
        const ToolpathInputs inputs = design({shapes::rectangle(0, 0, 40, width)});
        const auto ramped = [&](int angle) {
            return movesOf("pocket_toolpath", {{"enable_ramping", true}, {"ramp_angle", angle}}, inputs);
        };
        // The pocket has three levels, at -2, -4 and -5, so one ramp into each gives three changes
        // to the ramp's feed rate of 400. At 90 degrees the same three entries must use the plunge
        // rate of 300 instead.
        CHECK(count(ramped(20), MoveSetFeedrate(400)) == 3);
        CHECK(count(ramped(90), MoveSetFeedrate(300)) == 3);
    }
}

TEST_CASE("a pocket's rapids miss the pillars that a wide stepover leaves")
{
    // With square corners, a ring 5.5 further in reaches back along the diagonal only to 5.5 - 3 /
    // sqrt(2) = 3.38 on each axis, while the ring outside it clears up to 3. The bit between them
    // stays standing, and a low rapid across it would hit material.
    for (const double stepover : {4.0, 5.5}) {
        for (const double island : {3.0, 5.0, 7.0}) {
            const ToolpathInputs inputs = design({shapes::rectangle(0, 0, 55, 47), shapes::square({30, 25}, island)});
            CHECK(machine("pocket_toolpath", {{"stepover", stepover}}, inputs).cutByRapids() == 0.0);
        }
    }
}

TEST_CASE("a flat end travels between a pocket's levels a quarter millimetre above the level cut before")
{
    // Levels at -2, -4 and -5: the last level's own figure lies above the level before it.
    for (const ToolpathMove& move : movesOf("pocket_toolpath", {}, design(plate))) {
        if (const auto* rapid = std::get_if<MoveRapid>(&move)) {
            CAPTURE(rapid->z);
            // Three of the figures are a level plus 0.25: -2, -4 and -5 give -1.75, -3.75 and
            // -4.75. The fourth is the last level's own figure, -5 + 2 + 0.25 = -2.75. Quarters
            // are exact in a float, so plain equality is enough here.
            CHECK((rapid->z == -1.75f || rapid->z == -2.75f || rapid->z == -3.75f || rapid->z == -4.75f));
        }
    }
}

TEST_CASE("a ball mill's rapids between a pocket's paths pass over the ridges that it leaves")
{
    // Ridges 1.2 high between rows 5 apart; and rings whose link passes beside a ridge higher than those between
    // neighbouring rings, under the ball's flank.
    std::mt19937 random(112);
    // The generator starts from a fixed seed, so the same numbers, and with them the same outline,
    // come back on each run.
    const shapes::Outlines blob = shapes::randomPlate(random, 6, true);
    // The ball's radius is 3.175. Halfway between rows 5 apart its surface has risen by 3.175 -
    // sqrt(3.175² - 2.5²) = 1.22, which is the ridge that a rapid has to clear.
    const QJsonObject ball{{"tool", ballMill(6.35)}};
    const QJsonObject rings{{"stepover", 4.0}, {"stepdown", 1.8}, {"end_depth", "6"}};
    for (const auto& [outlines, keys] : {std::pair{disc, with(wideRows, ball)}, std::pair{blob, with(rings, ball)}}) {
        CAPTURE(textOf(keys));
        const Stock stock = pocketWith(Cutter::ball(6.35), outlines, keys);
        CHECK(stock.cutByRapids() == 0.0);
        CHECK(stock.lowestHeight() == Approx(-6.0));
        // Without this, a job that went up to the clearance height between its paths would pass
        // the rapid check without having crossed a ridge at all.
        CHECK(lowRapids(movesOf("pocket_toolpath", keys, design(outlines))) > 0);
    }
}

TEST_CASE("a V-bit's rapids between a pocket's paths pass over the ridges that it leaves")
{
    // A 90 degree bit leaves ridges 2.5 high between rows 5 apart, higher than a level.
    const QJsonObject keys = with(wideRows, {{"tool", veeBit()}});
    for (const shapes::Outlines& outlines : {disc, plate}) {
        const Stock stock = pocketWith(Cutter::vee(12.0, 45.0), outlines, keys);
        CHECK(stock.cutByRapids() == 0.0);
        // The point falls between the samples.
        CHECK(stock.lowestHeight() < -5.9);
    }
}

TEST_CASE("rest machining takes the corners that a larger tool has left")
{
    const QJsonObject small{{"tool", endMill(2.0)}, {"stepover", 0.8}, {"enable_rest", true}, {"rest_diameter", 6.0}};
    // The first job clears the plate with the larger tool. The small cutter then works on the same
    // stock, so that only the corners can be left for it.
    Stock stock = machine("pocket_toolpath", {}, design(plate));
    stock.setCutter(Cutter::flat(2.0));
    stock.run(movesOf("pocket_toolpath", small, design(plate)));
    CHECK(stock.cutByRapids() == 0.0);
    CHECK(stock.cutOutside(plate) == 0.0);
    // A round cutter of radius r leaves (1 - pi / 4) r² in a square corner. Over four corners that
    // is (4 - pi) r², or 0.86 for the small tool of radius 1. Had the corners not been worked
    // again, the radius of 3 would have left 7.73.
    CHECK(stock.leftInside(plate, -4.999) == Approx(4.0 - std::numbers::pi).epsilon(0.15));
    // On an uncut block the same job must leave the middle of the plate at full height, which
    // shows that it skips what the larger tool would have taken.
    CHECK(machine("pocket_toolpath", small, design(plate), Cutter::flat(2.0)).heightAt(20, 15) == 0.0);
}

TEST_CASE("a contour keeps to its side, and to its tabs unless it ignores them")
{
    ToolpathInputs inputs = design(plate);
    // The tab sits in the middle of the bottom edge, so the probes at the top edge see the plain
    // cut and those at the bottom edge see the tab.
    inputs.tabs = {{20, 0}};

    const Stock outside =
        machine("contour", {{"ofset_dir", 1}, {"enable_ramping", true}, {"stock_to_leave", 0.5}}, inputs);
    CHECK(outside.cutByRapids() == 0.0);
    CHECK(outside.cutInside(plate) == 0.0);
    // The pass leaves 0.5 beside the part, so its slot runs from y = 30.5 to 36.5. The point 0.3
    // from the edge is still whole, and the one at 33 is cut.
    CHECK(outside.heightAt(20, 30.3) == 0.0);
    CHECK(outside.heightAt(20, 33) == -5.0);
    // The tab's top lies 3 above the floor of this cut: -5 + 3 = -2.
    CHECK(outside.heightAt(20, -3) == Approx(-2.0));

    // Without `ofset_dir` the pass runs inside the outline. The point (20, 3) lies right beside
    // the tab and must still be cut to the floor, because tabs are ignored.
    const Stock inside = machine("contour", {{"ignore_tabs", true}}, inputs);
    CHECK(inside.cutOutside(plate) == 0.0);
    CHECK(inside.heightAt(20, 3) == -5.0);

    // A cutter of radius 3 centred on the edge at y = 30 clears 27 to 33. Both probes lie 0.1
    // within that band, so a shift by the 1.0 of `stock_to_leave` to either side would leave one
    // of them standing.
    const Stock onTheLine = machine("contour", {{"ofset_dir", 5}, {"stock_to_leave", 1.0}}, inputs);
    CHECK(onTheLine.heightAt(20, 27.1) == -5.0);
    CHECK(onTheLine.heightAt(20, 32.9) == -5.0);
}

TEST_CASE("a cutout goes through the stock beside the part, wider when the slot is deep, and leaves its tabs")
{
    ToolpathInputs inputs = design(plate);
    inputs.tabs = {{20, 0}};
    // The block reaches 15 beyond the plate, which leaves room for the widened slot. Each job
    // starts on a fresh block, so that no cut can hide behind the one before.
    const auto cutOut = [&](const QJsonObject& keys) {
        Stock stock({-15, -15}, {55, 45}, Cutter::flat(6.0));
        stock.run(movesOf("cutout", keys, inputs));
        CHECK(stock.cutByRapids() == 0.0);
        return stock;
    };

    const Stock normal = cutOut({{"break_through", "2"}, {"start_depth", " "}});
    CHECK(normal.cutInside(plate) == 0.0);
    // The slot runs 2 below the 10 of stock. The tab's place is cut through as well: a cutout
    // keeps tabs only when `ignore_tabs` is false, whereas the contour above kept its tab without
    // that key.
    CHECK(normal.heightAt(20, -3) == -12.0);
    CHECK(normal.heightAt(20, 37) == 0.0);

    // A quarter of the thickness of 10 is 2.5, so this cut ends at -12.5. That is only 0.5 deeper
    // than the one before, yet here the slot reaches y = 38.5, where the other left y = 37 whole.
    const Stock wide = cutOut({{"break_through", "T/4"}, {"ignore_tabs", false}, {"tab_height", 3.0}});
    CHECK(wide.cutInside(plate) == 0.0);
    CHECK(wide.heightAt(20, 38.5) == -12.5);
    // The tab must span the slot from the part to its far side. Its height counts from the
    // underside of the stock, -10 + 3 = -7, and not from the deeper floor of the cut at -12.5.
    for (const double y : {-0.5, -4.0, -8.5})
        CHECK(wide.heightAt(20, y) == Approx(-7.0));

    CHECK(cutOut({{"flip_inside_outside", true}}).cutOutside(plate) == 0.0);
}

TEST_CASE("drilling pecks, and lifts by the tool's radius from the bottom or from the start")
{
    // The hole is drilled at the middle of the vector's bounds, so the line from (0, 0) to (20,
    // 10) gives (10, 5).
    const ToolpathInputs inputs = design({{{0, 0}, {20, 10}}});
    const auto down = [](float z) { return MovePolyline{{{10, 5, z}}}; };
    // Levels at -2, -4 and -5. After a lift the drill returns quickly to 0.25 above the bottom it
    // has reached, and feeds from there.
    const auto pecks = [&](double firstLift, double secondLift) {
        return ToolpathMoveList{MoveSetFeedrate(300),
                                MoveRapidAtClearance(10, 5),
                                MoveZ(0.25),
                                down(-2),
                                MoveZ(firstLift),
                                MoveZ(-1.75),
                                down(-4),
                                MoveZ(secondLift),
                                MoveZ(-3.75),
                                down(-5),
                                MoveRetract()};
    };
    // Type 1 lifts by the radius of 3 from the bottom just reached: -2 + 3 = 1 and -4 + 3 = -1.
    // Type 7 lifts by it from the start at 0, which gives 3 both times.
    CHECK(travelOf(movesOf("drilling_toolpath", {{"drill_type", 1}}, inputs)) == pecks(1, -1));
    CHECK(travelOf(movesOf("drilling_toolpath", {{"drill_type", 7}}, inputs)) == pecks(3, 3));
    // A peck distance of 0 means one plunge. The drill starts to feed 0.25 above the start depth,
    // at -0.75, while the end stays at -5: it is measured from the surface and not from the start.
    CHECK(travelOf(movesOf("drilling_toolpath", {{"start_depth", "1"}, {"peck_distance", 0}}, inputs)) ==
          ToolpathMoveList{MoveSetFeedrate(300), MoveRapidAtClearance(10, 5), MoveZ(-0.75), down(-5), MoveRetract()});
}

// A keyhole cutter's head is wider than its neck, so it can lift only where it went in. The path
// therefore runs 12 out to x = 62 and back to 50 at full depth before it retracts. It enters at
// the plunge rate and cuts the slot at the higher feed rate.
TEST_CASE("a keyhole leaves by the hole through which it came")
{
    CHECK(
        travelOf(movesOf("keyhole_toolpath", {{"angle", 0}, {"length", 12}}, design({shapes::square({50, 50}, 10)}))) ==
        ToolpathMoveList{MoveRapidAtClearance(50, 50), MoveZ(0.25), MoveSetFeedrate(300), MovePolyline{{{50, 50, -5}}},
                         MoveSetFeedrate(1200), MovePolyline{{{62, 50, -5}, {50, 50, -5}}}, MoveRetract()});
}

TEST_CASE("facing levels the whole area")
{
    const Stock stock =
        machine("facing_toolpath", {{"end_depth", "-2.5"}, {"stepdown", 1}, {"angle", 15}}, design(plate));
    CHECK(stock.cutByRapids() == 0.0);
    CHECK(stock.lowestHeight() == -2.5);
    CHECK(stock.leftInside(plate, -2.499) == 0.0);
    // The cutter may overrun the edge by its radius of 3, with 0.02 to spare.
    CHECK(stock.cutOutside(plate, 3.02) == 0.0);
}

TEST_CASE("an engraving follows the vectors once, fills the closed ones, and can lie on the relief")
{
    const QJsonObject keys{
        {"tool", ballMill(1.0)}, {"cut_depth", -1}, {"fill_stepover", 0.4}, {"num_outline_paths", 3}};
    const shapes::Outlines square{shapes::square({10, 10}, 10)};
    // Two vectors in one job: a closed square, which gets filled, and an open line, which does
    // not.
    const Stock filled = machine("engrave", keys, design({square[0], {{20, 5}, {30, 5}, {30, 15}}}), Cutter::ball(1.0));
    CHECK(filled.cutByRapids() == 0.0);
    CHECK(filled.lowestHeight() == Approx(-1.0).epsilon(0.01));
    // Passes 0.4 apart with a ball of radius 0.5 leave ridges of 0.5 - sqrt(0.5² - 0.2²) = 0.04,
    // so a clean fill stays well below -0.9.
    CHECK(filled.leftInside(square, -0.9) == 0.0);
    CHECK(filled.heightAt(25, 5) < -0.9);
    // The point is 0.6 from the open line and the ball's radius is 0.5. A second pass beside the
    // line would cut here, despite the three outline paths asked for.
    CHECK(filled.heightAt(25, 5.6) == 0.0);

    const Stock lower = machine("engrave", with(keys, {{"start_depth", -2}}), design(square), Cutter::ball(1.0));
    // The cut depth counts from the start depth: 2 + 1 = 3.
    CHECK(lower.lowestHeight() == Approx(-3.0).epsilon(0.01));

    ToolpathInputs inputs = hill();
    inputs.outlines = {{{0, 15}, {40, 15}}};
    const Stock projected = machine("engrave", with(keys, {{"project_toolpath", true}}), inputs, Cutter::ball(1.0));
    CHECK(projected.cutByRapids() == 0.0);
    for (const double x : {2.0, 12.0, 20.0, 27.0})
        CHECK(heightWithin(projected, x, 15, hillHeight(projected.sampleAt(x, 15)) - 1.0) < 0.06);
}

TEST_CASE("a texture stays between its depths, and is the same every time")
{
    const QJsonObject keys{{"tool", ballMill(6.0)}, {"start_depth", "-1"}, {"max_depth", "3"}, {"min_depth", "0"}};
    const Stock stock = machine("texture_toolpath", keys, design(plate), Cutter::ball(6.0));
    CHECK(stock.cutByRapids() == 0.0);
    // The maximum of 3 counts from the surface. Were it added to the start depth of 1, the cutter
    // could reach -4.
    CHECK(stock.lowestHeight() >= -3.0);
    CHECK(stock.lowestHeight() < -2.0);
    CHECK(stock.cutOutside(plate, 3.02) == 0.0);
    // Two separate calculations must agree move for move, so any random choice in the texture has
    // to be repeatable.
    CHECK(travelOf(movesOf("texture_toolpath", keys, design(plate))) ==
          travelOf(movesOf("texture_toolpath", keys, design(plate))));
}

TEST_CASE("the two parts of a V-carving leave sloping walls and flat bottoms")
{
    // One area for both tools, one whose bottom only the V-bit can reach, one without a bottom, and an island.
    const shapes::Outlines outlines{shapes::rectangle(0, 0, 30, 20), shapes::rectangle(0, 22, 30, 8),
                                    shapes::rectangle(0, 32, 30, 4), shapes::disc({15, 10}, 1.5, 48)};
    const auto wallDistance = [&](const Point2d& place) {
        double distance = 1e9;
        for (const CPolyline2d& outline : outlines)
            distance = std::min(distance, outline.Distance(place));
        return distance;
    };
    const QJsonObject keys{{"tool", veeBit()}, {"tool_pocket", endMill(4.0)}, {"end_depth", "3"},
                           {"stepover", 0.2},  {"stepover_pocket", 1.5},      {"stepdown_pocket", 2}};
    // Link type 2 selects the pocket tool's part of the job and type 1, further down, the V-bit's.
    // The cutter on the stock has to be changed to match before each run.
    Stock stock =
        machine("advanced_vcarve_toolpath", with(keys, {{"link_type", 2}}), design(outlines), Cutter::flat(4.0));
    // The pocket tool has a radius of 2 and must keep clear of the slopes, so its centre stays 3 +
    // 2 = 5 from the walls. It gets to (6, 10), but finds no room in the strip around (15, 26).
    CHECK(stock.heightAt(6, 10) == -3.0);
    CHECK(stock.heightAt(15, 26) == 0.0);

    stock.setCutter(Cutter::vee(12.0, 45.0));
    stock.run(movesOf("advanced_vcarve_toolpath", with(keys, {{"link_type", 1}}), design(outlines)));
    CHECK(stock.cutByRapids() == 0.0);
    CHECK(stock.cutOutside(outlines, 0.03) == 0.0);
    CHECK(stock.lowestHeight() == Approx(-3.0));
    const auto isInside = [&](const Point2d& place) {
        // Inside exactly one outline means material to carve. A point on the island is inside two,
        // the rectangle and the disc, and counts as outside.
        return std::ranges::count_if(outlines, [&](const CPolyline2d& o) { return o.WindingNumber(place) != 0; }) == 1;
    };
    CHECK(stock.areaWhere([&](const Point2d& place, double height) {
        // With flanks at 45 degrees the depth wanted equals the distance to the nearest wall, up
        // to 3: a point 1.2 from a wall should lie at -1.2. Cutting too deep is allowed 0.03,
        // leaving material 0.2, as the passes leave small ridges.
        const double wanted = isInside(place) ? -std::min(3.0, wallDistance(place)) : 0.0;
        return height < wanted - 0.03 || height > wanted + 0.2;
    }) == 0.0);
}

TEST_CASE("an inlay plug goes deeper by the start depth; equal depths carve nothing")
{
    const QJsonObject keys{{"tool", veeBit()}, {"pocket_enabled", false}, {"start_depth", "-1"}, {"end_depth", "-3"}};
    const auto carve = [&](const QJsonObject& more) {
        return machine("advanced_vcarve_toolpath", with(keys, more), design(plate), Cutter::vee(12.0, 45.0));
    };
    CHECK(carve({}).lowestHeight() == Approx(-3.0).epsilon(0.02));
    // The pocket is switched off, so the V-bit works along the walls and the middle of the plate
    // keeps its full height.
    CHECK(carve({}).heightAt(20, 15) == 0.0);
    // As an inlay the start depth of 1 is added to the end depth of 3. Without it the end depth
    // alone sets the floor.
    CHECK(carve({{"inlay_enabled", true}}).lowestHeight() == Approx(-4.0).epsilon(0.02));
    CHECK(carve({{"start_depth", "3"}}).clearedArea() == 0.0);
}

TEST_CASE("roughing leaves its margin above the relief, and finishing takes it")
{
    // Gives the area that lies lower than the relief raised by `offset`. With a negative offset it
    // finds gouges; with a small positive one it measures how much has been finished.
    const auto areaBelow = [](const Stock& stock, double offset) {
        return stock.areaWhere(
            [&](const Point2d& place, double height) { return height < hillHeight(place) + offset; });
    };
    Stock stock = machine("rough_3d_toolpath", {{"stock_to_leave", 0.5}}, hill());
    CHECK(stock.cutByRapids() == 0.0);
    CHECK(areaBelow(stock, 0.4) == 0.0);
    // Shows that the roughing has really gone down, since an untouched block would pass the two
    // checks above.
    CHECK(stock.heightAt(5, 5) < -4.0);

    stock.setCutter(Cutter::ball(3.0));
    stock.run(
        movesOf("finish_3d_toolpath", {{"tool", ballMill(3.0)}, {"stepover", 0.5}, {"stock_to_leave", 0}}, hill()));
    CHECK(stock.cutByRapids() == 0.0);
    CHECK(areaBelow(stock, -0.03) == 0.0);
    // The relief covers 40 by 30, so the whole of it has to come within 0.08 of its true height.
    // Together with the check above, that fixes the surface from both sides.
    CHECK(areaBelow(stock, 0.08) >= 40.0 * 30.0);
}

TEST_CASE("a bull nose shapes the relief as a bull nose, not as a ball of its diameter")
{
    // Its rim reaches lower than a ball's on the hill's flanks.
    const auto areaBelow = [](const Stock& stock, double offset) {
        return stock.areaWhere(
            [&](const Point2d& place, double height) { return height < hillHeight(place) + offset; });
    };
    const Cutter cutter = Cutter::bull(6.0, 1.0);
    const QJsonObject tool{{"tool", bullNose(6.0, 1.0)}};
    const Stock roughed = machine("rough_3d_toolpath", with(tool, {{"stock_to_leave", 0.5}}), hill(), cutter);
    CHECK(roughed.cutByRapids() == 0.0);
    CHECK(areaBelow(roughed, 0.45) == 0.0);

    const QJsonObject finish = with(tool, {{"stepover", 0.5}, {"stock_to_leave", 0}});
    const Stock finished = machine("finish_3d_toolpath", finish, hill(), cutter);
    CHECK(finished.cutByRapids() == 0.0);
    // This is the check that fails when the passes are worked out for a ball: the bull nose would
    // then dig its rim into the flanks.
    CHECK(areaBelow(finished, -0.03) == 0.0);
    // Nine tenths of the relief are enough here, whereas the small ball mill above has to finish
    // the whole of it.
    CHECK(areaBelow(finished, 0.08) >= 40.0 * 30.0 * 0.9);

    ToolpathInputs inputs = hill();
    inputs.outlines = {{{0, 15}, {40, 15}}};
    const Stock engraved =
        machine("engrave", with(tool, {{"cut_depth", 1}, {"project_toolpath", true}}), inputs, cutter);
    CHECK(engraved.cutByRapids() == 0.0);
    CHECK(areaBelow(engraved, -1.03) == 0.0);
    CHECK(heightWithin(engraved, 20, 15, hillHeight(engraved.sampleAt(20, 15)) - 1.0) < 0.03);
}

TEST_CASE("a V-carving takes outlines that overlap, or lie on each other, as one")
{
    const auto carved = [](const shapes::Outlines& outlines) {
        // The block has the same size for each set of outlines, so the volumes come from the same
        // samples and can be compared directly.
        Stock stock({-1, -1}, {31, 5}, Cutter::vee(12.0, 45.0));
        stock.run(movesOf("advanced_vcarve_toolpath", {{"tool", veeBit()}}, design(outlines)));
        return stock.removedVolume();
    };
    const CPolyline2d bar = shapes::rectangle(0, 0, 30, 4);
    // If the outlines were merely counted for insides and outsides, the second bar would turn the
    // first into an island and nothing would be carved.
    CHECK(carved({bar, bar}) == Approx(carved({bar})));
    // The two bars share x from 10 to 20 and together cover 0 to 30, the same ground as the single
    // bar.
    CHECK(carved({shapes::rectangle(0, 0, 20, 4), shapes::rectangle(10, 0, 20, 4)}) == Approx(carved({bar})));
}

TEST_CASE("an island is an island in every tile")
{
    // The two islands overlap, but in this tile one lies within the other; and the last one fills a tile.
    ToolpathInputs inputs =
        design({shapes::square({30, 30}, 60), shapes::rectangle(10, 10, 40, 25), shapes::rectangle(20, 15, 20, 35)});
    // The tile ends at y = 30. Cut off there, the second island spans x 20 to 40 and y 15 to 30,
    // wholly within the first. Judged by nesting inside the tile, it would become a pocket again
    // and (30, 22) would be cut.
    inputs.tileBounds = {{-10, -10}, {70, 30}};
    CHECK(machine("pocket_toolpath", {}, inputs).heightAt(30, 22) == 0.0);

    inputs.outlines.pop_back();
    // This tile lies wholly within the remaining island, which spans 10 to 50 by 10 to 35. There
    // is nothing to clear, so the job must have no moves at all.
    inputs.tileBounds = {{15, 15}, {45, 30}};
    CHECK(calculate("pocket_toolpath", {}, inputs)->moves.empty());
}

TEST_CASE("a pocket's rapids do not squeeze through a neck as wide as the cutter")
{
    // Rings and rows link their paths in different ways, so both are tried on the same letter.
    for (const bool rows : {false, true}) {
        const QJsonObject keys{{"use_parallel", rows}};
        CHECK(machine("pocket_toolpath", keys, design(shapes::letter(1, {}, 30))).cutByRapids() == 0.0);
    }
}

TEST_CASE("a stroke exactly as wide as the V-bit at full depth is carved")
{
    const Stock stock = machine("advanced_vcarve_toolpath", {{"tool", veeBit()}, {"end_depth", "3"}},
                                design(shapes::letter(1, {}, 30)), Cutter::vee(12.0, 45.0));
    // At 45 degrees and a depth of 3 the bit is 6 wide at the surface. In a stroke of that width
    // its centre has a single line to follow, with no room to either side, and rounding must not
    // make that line vanish.
    CHECK(heightWithin(stock, 15, 3, -3.0) < 0.1);
    CHECK(stock.lowestHeight() >= -3.0);
}

TEST_CASE("a spike however narrow is V-carved to the depth that its width allows")
{
    // A square with a spike 15 mm long on its right side, as wide at its root as its angle makes it.
    const auto squareWithSpike = [](double spikeDegrees) {
        // Half the root's width follows from the length and half the angle: 15 * tan(1.5°) = 0.39
        // for the narrowest spike and 15 * tan(7°) = 1.84 for the widest.
        const double halfRoot = 15.0 * std::tan(spikeDegrees / 2.0 * std::numbers::pi / 180.0);
        return shapes::Outlines{
            {{0, 0}, {20, 0}, {20, 10 - halfRoot}, {35, 10}, {20, 10 + halfRoot}, {20, 20}, {0, 20}, {0, 0}}};
    };
    for (const double spikeDegrees : {3.0, 6.0, 14.0}) {
        CAPTURE(spikeDegrees);
        const shapes::Outlines outlines = squareWithSpike(spikeDegrees);
        const QJsonObject keys{{"tool", veeBit()}, {"pocket_enabled", false}, {"end_depth", "3"}};
        const Stock stock = machine("advanced_vcarve_toolpath", keys, design(outlines), Cutter::vee(12.0, 45.0));
        CHECK(stock.cutByRapids() == 0.0);
        CHECK(stock.cutOutside(outlines, 0.03) == 0.0);

        // With flanks at 45 degrees the carving is as deep as the wall is near, down to the depth.
        const auto amiss = [&](const Point2d& place, double height) {
            // Leaves out the first and last half millimetre, at the root and at the tip.
            const bool inSpike = place.x > 20.5 && place.x < 34.5 && outlines[0].WindingNumber(place) != 0;
            const double wanted = -std::min(3.0, outlines[0].Distance(place));
            return inSpike && (height < wanted - 0.03 || height > wanted + 0.1);
        };
        CHECK(stock.areaWhere(amiss) == 0.0);
        for (const double fromTip : {2.0, 7.0, 13.0}) {
            // Takes the place of the sample near the axis, so that depth and wall distance belong
            // to the same point. In the 3 degree spike, 2 from the tip, the wall is only about
            // 0.05 away, and a small sideways error would matter.
            const Point2d onAxis = stock.sampleAt(35.0 - fromTip, 10.0);
            CHECK(heightWithin(stock, onAxis.x, onAxis.y, -outlines[0].Distance(onAxis)) < 0.03);
        }
    }
}

TEST_CASE("a V-carving's flat bottom keeps no fin where two areas of the pocket tool all but meet")
{
    // Two rooms joined by a doorway between the points of two notches. The pocket tool cannot pass through it: from
    // each side it reaches to `gap` / 2 from the doorway's middle, where only the V-bit can take the strip between.
    constexpr double Depth = 3.0;
    constexpr double PocketRadius = 3.0;
    constexpr double Stepover = 0.4;
    for (const auto& [angle, gap] : {std::pair{45.0, 0.15}, std::pair{30.0, 0.3}}) {
        CAPTURE(angle);
        const double reach = Depth * std::tan(angle * std::numbers::pi / 180.0);
        // The pocket tool's centre must stay reach + radius from the notch points, which is 6 at
        // 45 degrees. On the line y = 0 it should stop at radius + gap / 2 = 3.075 from the
        // middle. Pythagoras then gives the half width of the doorway: sqrt(36 - 9.46) = 5.15.
        const double doorway = std::sqrt(std::pow(reach + PocketRadius, 2) - std::pow(PocketRadius + gap / 2, 2));
        const shapes::Outlines rooms{{{-15, -10},
                                      {-1, -10},
                                      {0, -doorway},
                                      {1, -10},
                                      {15, -10},
                                      {15, 10},
                                      {1, 10},
                                      {0, doorway},
                                      {-1, 10},
                                      {-15, 10},
                                      {-15, -10}}};
        const QJsonObject keys{{"tool", tool(vlTool::Type::Vee, 12.0, angle)},
                               {"tool_pocket", endMill(2 * PocketRadius)},
                               {"end_depth", QString::number(Depth)},
                               {"stepover", Stepover},
                               {"stepover_pocket", 2.0},
                               {"tolerance", 0.01}};
        const ToolpathInputs inputs = design(rooms);
        Stock stock = Stock::around(rooms, Cutter::vee(12.0, angle), 0.05);
        stock.setCutter(Cutter::flat(2 * PocketRadius));
        // The pocket tool goes first, with the flat cutter set on the stock. The V-bit then has to
        // take what remains, including the strip in the doorway.
        stock.run(movesOf("advanced_vcarve_toolpath", with(keys, {{"link_type", 2}}), inputs), JobClearance);
        stock.setCutter(Cutter::vee(12.0, angle));
        stock.run(movesOf("advanced_vcarve_toolpath", with(keys, {{"link_type", 1}}), inputs), JobClearance);
        CHECK(stock.cutByRapids() == 0.0);
        CHECK(stock.cutOutside(rooms, 0.03) == 0.0);

        // Where the V-bit's tip can go to full depth without touching a wall, at most the ridges between its passes
        // may stand: the flanks of a cone that cuts a stepover apart.
        const double ridge = Stepover / std::tan(angle * std::numbers::pi / 180.0);
        CHECK(stock.areaWhere([&](const Point2d& place, double height) {
            // Looks only at places further from the walls than the slopes reach, with 0.05 to
            // spare. The middle of the doorway is among them: at 45 degrees it is 5.15 from the
            // notch points, and the slopes end at 3.
            return rooms[0].WindingNumber(place) != 0 && rooms[0].Distance(place) > reach + 0.05 &&
                   height > -Depth + ridge;
        }) == 0.0);
    }
}
