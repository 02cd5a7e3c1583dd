// A part must stay where it is for as long as the cutter works on it, and its tabs must outlast the job.

#include "Kinds.h"

using namespace kinds;
using doctest::Approx;
using shapes::disc;
using shapes::rectangle;
using shapes::square;

namespace {

constexpr double CutterRadius = 3.0;
constexpr double TabTop = -7.0;

const QJsonObject tabbed{{"ignore_tabs", false}, {"tab_width", 12}, {"tab_height", 3},
                         {"end_depth", "T"},     {"ofset_dir", 1},  {"path_type", 1}};

/// Where in the job, and which way round, the last pass runs along an outline.
struct FinishingCut {
    int firstMove = -1;
    int lastMove = -1;
    double turn = 0.0; ///< Positive for counter-clockwise.
};

FinishingCut cutAlong(const CPolyline2d& outline, const ToolpathMoveList& moves, double distance = CutterRadius)
{
    const Point2d centre = outline.GetBounds().Center();
    const auto isOnRing = [&](const Point& p) {
        return p.z == -JobThickness && std::abs(outline.Distance(p.XY()) - distance) < 0.05;
    };
    FinishingCut cut;
    int index = 0;
    Point from;
    for (const ToolpathMove& move : moves) {
        const auto* feed = std::get_if<MovePolyline>(&move);
        for (const Point to : feed ? feed->points : std::vector<Pointf>()) {
            if (isOnRing(from) && isOnRing(to)) {
                cut.firstMove = cut.firstMove < 0 ? index : cut.firstMove;
                cut.lastMove = index;
                cut.turn += (from.XY() - centre).Cross(to.XY() - centre);
            }
            from = to;
            ++index;
        }
    }
    REQUIRE(cut.firstMove >= 0);
    return cut;
}

} // namespace

TEST_CASE("a cutout finishes the holes of parts that lie close together before it frees either")
{
    const shapes::Outlines outlines{square({20, 20}, 40), disc({20, 20}, 8), square({68, 20}, 40), disc({68, 20}, 8)};
    const ToolpathMoveList moves = movesOf("cutout", {{"path_type", 1}}, design(outlines));
    for (const int part : {0, 2})
        CHECK(cutAlong(outlines[part + 1], moves).lastMove < cutAlong(outlines[part], moves).firstMove);
}

TEST_CASE("a cutout frees a part that lies in a hole before the waste that holds it")
{
    const shapes::Outlines outlines{square({}, 100), square({}, 80), square({}, 20)};
    const ToolpathMoveList moves = movesOf("cutout", {{"path_type", 2}}, design(outlines));
    CHECK(cutAlong(outlines[2], moves).lastMove < cutAlong(outlines[1], moves).firstMove);
    CHECK(cutAlong(outlines[2], moves).turn < 0.0);
    CHECK(cutAlong(outlines[1], moves).turn > 0.0);
}

TEST_CASE("a wide cutout cuts each wall last and in the same direction, whatever lies beside it")
{
    const auto checkWall = [](const CPolyline2d& wall, const ToolpathMoveList& moves, bool counterClockwise) {
        CHECK(cutAlong(wall, moves, 2.0 * CutterRadius).lastMove < cutAlong(wall, moves).firstMove);
        CHECK((cutAlong(wall, moves).turn > 0.0) == counterClockwise);
    };
    const CPolyline2d plate = square({}, 100);
    const CPolyline2d window = square({}, 30);
    const shapes::Outlines pinholes{plate, disc({0, 40}, 1), window, disc({0, -40}, 1)};
    checkWall(window, movesOf("cutout", {{"path_type", 2}}, design(pinholes)), true);

    const auto flipped = movesOf("cutout", {{"path_type", 2}, {"flip_inside_outside", true}}, design({plate, window}));
    checkWall(plate, flipped, true);
    checkWall(window, flipped, false);

    // Only the wider ring closes the mouth of this bay.
    const CPolyline2d bay{{0, 0},   {60, 0},  {60, 25}, {50, 25}, {50, 10}, {10, 10}, {10, 50},
                          {50, 50}, {50, 35}, {60, 35}, {60, 60}, {0, 60},  {0, 0}};
    checkWall(bay, movesOf("cutout", {{"path_type", 2}}, design({bay})), false);
}

TEST_CASE("a part too small for its tabs stays held")
{
    for (const char* type : {"cutout", "contour"}) {
        for (const double radius : {0.2, 4.0, 7.0}) {
            INFO(std::string(type), " radius ", radius);
            ToolpathInputs inputs = design({disc({}, radius)});
            inputs.tabs = {{radius, 0}, {0, radius}, {-radius, 0}, {0, -radius}};
            const Stock stock = machine(type, with(tabbed, {{"tab_width", radius < 1.0 ? 25 : 12}}), inputs);
            CHECK(stock.cutByRapids() == 0.0);
            CHECK(stock.heightAt(radius + CutterRadius, 0) == Approx(TabTop));
        }
    }
}

TEST_CASE("a hole near a tab is still cut through")
{
    ToolpathInputs inputs = design({rectangle(0, 0, 60, 40), disc({30, 4.5}, 3.5)});
    inputs.tabs = {{30, 0}};
    for (const int pathType : {1, 2}) {
        const Stock stock = machine("cutout", with(tabbed, {{"path_type", pathType}}), inputs);
        CHECK(stock.heightAt(30, -3) == Approx(TabTop));
        CHECK(stock.heightAt(30, 4.5) == -JobThickness);
    }
}

TEST_CASE("a tab stays in a corner that the cutter cannot reach")
{
    ToolpathInputs inputs = design({rectangle(0, 0, 60, 40)});
    inputs.tabs = {{1, 0}};
    for (const char* type : {"cutout", "contour"}) {
        CAPTURE(std::string(type));
        const Stock stock = machine(type, with(tabbed, {{"ofset_dir", -1}, {"flip_inside_outside", true}}), inputs);
        CHECK(stock.heightAt(5, 3) == Approx(TabTop));
        CHECK(stock.heightAt(30, 3) == -JobThickness);
    }
}

TEST_CASE("a tab that reaches into a tile from the next one stays")
{
    ToolpathInputs inputs = design({rectangle(0, 0, 40, 60)});
    inputs.tabs = {{0, 32}};
    inputs.tileBounds = {{-20, -20}, {60, 30}};
    for (const char* type : {"cutout", "contour"}) {
        CAPTURE(std::string(type));
        const Stock stock = machine(type, with(tabbed, {{"enable_ramping", true}}), inputs);
        CHECK(stock.cutByRapids() == 0.0);
        CHECK(stock.heightAt(-3, 26.5) == Approx(TabTop));
        CHECK(stock.heightAt(-3, 25.5) == -JobThickness);
    }
}

TEST_CASE("a contour cuts the hole of a part before it cuts round the part")
{
    const shapes::Outlines washer{disc({}, 30), disc({}, 10)};
    const ToolpathMoveList moves = movesOf("contour", tabbed, design(washer));
    CHECK(cutAlong(washer[1], moves).lastMove < cutAlong(washer[0], moves).firstMove);
}

TEST_CASE("a tab beside a narrow notch stays, whichever wall of the notch a pass follows")
{
    // The tab is on the left wall of a notch a little wider than the cutter, so that the pass along the right wall
    // runs farther from the tab than the pass it belongs to, but still reaches into it. A wide tab is raised over
    // from the left wall round the bottom of the notch, and the rest of the right wall reaches into it as well.
    constexpr double ToolDiameter = 5.0;
    for (const auto& [notchWidth, tabWidth] : {std::pair{6.0, 4.0}, {8.0, 4.0}, {6.0, 12.0}}) {
        const double right = 17.0 + notchWidth;
        ToolpathInputs inputs =
            design({{{0, 0}, {40, 0}, {40, 30}, {right, 30}, {right, 10}, {17, 10}, {17, 30}, {0, 30}, {0, 0}}});
        inputs.tabs = {{17, 20}};
        const QJsonObject keys = with(tabbed, {{"tool", endMill(ToolDiameter)}, {"tab_width", tabWidth}});
        for (const char* type : {"cutout", "contour"}) {
            CAPTURE(std::string(type));
            CAPTURE(notchWidth);
            CAPTURE(tabWidth);
            const Stock stock = machine(type, keys, inputs, Cutter::flat(ToolDiameter));
            CHECK(stock.cutByRapids() == 0.0);
            CHECK(stock.cutInside(inputs.outlines) == 0.0);
            const auto cutIntoTab = [&](const Point2d& place, double height) {
                const bool inTab = place.x > 17.1 && place.x < 17.0 + ToolDiameter - 0.1 &&
                                   std::abs(place.y - 20.0) < tabWidth / 2.0 - 0.1;
                return inTab && height < TabTop - 0.01;
            };
            CHECK(stock.areaWhere(cutIntoTab) == 0.0);
            const double besideTab = std::min(29.5, 20.0 + tabWidth / 2.0 + ToolDiameter);
            CHECK(stock.heightAt(17.0 + notchWidth / 2.0, besideTab) == -JobThickness);
        }
    }
}

TEST_CASE("a tab beside a gap too narrow for the cutter keeps only what the cutter would cut from its wall")
{
    // An island leaves a gap of 4 to the right wall, narrower than the cutter, so that the pass turns away from the
    // wall 4.66 below the tab on it and comes no nearer to that tab than 5.54: farther than a tab reaches. A tab
    // that ends short of the place where the cutter meets the wall raises nothing on the right; a wider one reaches
    // past it, and stands there. The pass cannot reach into the top left corner either, but there it follows the
    // corner's own walls, and the tab in it stays however narrow.
    ToolpathInputs inputs = design({rectangle(0, 0, 40, 40), disc({30, 21}, 6)});
    inputs.tabs = {{40, 20}, {0, 39.5}};
    const auto partlyCutOnTheRight = [](const Point2d& place, double height) {
        return place.x > 20.0 && height > -JobThickness + 0.01 && height < -0.01;
    };
    for (const double tabWidth : {4.0, 8.0, 12.0}) {
        CAPTURE(tabWidth);
        const Stock stock = machine("contour", with(tabbed, {{"ofset_dir", -1}, {"tab_width", tabWidth}}), inputs);
        CHECK(stock.heightAt(1.5, 38.5) == Approx(TabTop));
        if (tabWidth < 2.0 * 4.66) {
            CHECK(stock.heightAt(38.5, 10) == -JobThickness);
            CHECK(stock.areaWhere(partlyCutOnTheRight) == 0.0);
        } else {
            CHECK(stock.heightAt(39, 14.5) == Approx(TabTop));
        }
    }
}
