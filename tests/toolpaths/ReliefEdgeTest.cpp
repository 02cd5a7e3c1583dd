// The 3-D kinds where their area reaches past the stock, and past the relief with it.

#include "Kinds.h"

using namespace kinds;

namespace {

constexpr double Width = 100.0;
constexpr double Depth = 60.0;
constexpr double Thickness = 12.0;
constexpr double Cell = 0.25;

/// The relief 9 mm high at the stock's edge, with a hollow in the middle.
double reliefHeight(const Point2d& place)
{
    return 9.0 - 4.0 * std::exp(-place.DistanceSquared({50, 30}) / 150.0);
}

/// A relief over the stock, sampled as the document samples it: the last sample lies one cell short of the far edge.
ToolpathInputs onTheStock(shapes::Outlines outlines, double (*height)(const Point2d&) = reliefHeight)
{
    ToolpathInputs inputs = design(std::move(outlines));
    auto context = std::make_shared<ExpressionContext>();
    context->variables.addVariable("t", "Thickness", Thickness);
    inputs.expressionContext = context;
    inputs.thickness = Thickness;
    inputs.reliefGrid = art::ReliefGrid(Cell, 1.0, int(Width / Cell), int(Depth / Cell));
    auto relief = std::make_shared<art::relief>(inputs.reliefGrid.countX, inputs.reliefGrid.countY, 0.0f);
    for (int y = 0; y < relief->height(); ++y) {
        for (int x = 0; x < relief->width(); ++x)
            relief->set(x, y, static_cast<float>(height({x * Cell, y * Cell})));
    }
    inputs.relief = relief;
    return inputs;
}

bool onStock(const Point2d& place)
{
    return place.x > 0.0 && place.x < Width && place.y > 0.0 && place.y < Depth;
}

/// The area of the stock cut deeper than `margin` above the relief, and the deepest such cut.
std::pair<double, double> gouges(const Stock& stock, double (*height)(const Point2d&), double margin)
{
    double deepest = 0.0;
    const double area = stock.areaWhere([&](const Point2d& place, double cut) {
        if (!onStock(place))
            return false;
        const double depth = height(place) - Thickness + margin - cut;
        deepest = std::max(deepest, depth);
        return depth > 0.0;
    });
    return {area, deepest};
}

const shapes::Outlines PastTheStock{shapes::rectangle(-10, -10, 120, 80)};

} // namespace

TEST_CASE("3-D roughing and finishing past the stock leave the relief's edge standing")
{
    Stock roughed({-20, -20}, {120, 80}, Cutter::flat(6.0));
    roughed.run(movesOf("rough_3d_toolpath", {{"stock_to_leave", 0.0}}, onTheStock(PastTheStock)), JobClearance);
    const auto [roughArea, roughDepth] = gouges(roughed, reliefHeight, -0.06);
    INFO("roughing cut ", roughArea, " mm2 of the stock too deep, by up to ", roughDepth, " mm");
    CHECK(roughed.cutByRapids() == 0.0);
    CHECK(roughArea == 0.0);
    CHECK(roughed.heightAt(50, 30) < reliefHeight({50, 30}) - Thickness + 1.0);

    // A flat end rests on the samples, and so lies a little below the hollow between them.
    for (const auto& [tool, cutter, margin] :
         {std::tuple(ballMill(3.0), Cutter::ball(3.0), 0.03), std::tuple(endMill(3.0), Cutter::flat(3.0), 0.06)}) {
        Stock finished({-20, -20}, {120, 80}, cutter);
        finished.run(movesOf("finish_3d_toolpath", {{"tool", tool}, {"stepover", 0.5}, {"stock_to_leave", 0}},
                             onTheStock(PastTheStock)),
                     JobClearance);
        const auto [area, depth] = gouges(finished, reliefHeight, -margin);
        INFO("finishing cut ", area, " mm2 of the stock too deep, by up to ", depth, " mm");
        CHECK(finished.cutByRapids() == 0.0);
        CHECK(area == 0.0);
        CHECK(finished.heightAt(50, 30) == doctest::Approx(reliefHeight({50, 30}) - Thickness).epsilon(0.01));
    }
}

TEST_CASE("a projected engraving follows the relief's edge, and never goes below the stock")
{
    const auto flat = [](const Point2d&) { return 9.0; };
    const shapes::Outlines frame{shapes::rectangle(10, -5, 80, 70)};
    const QJsonObject keys{{"cut_depth", 0.5}, {"fill_enable", false}, {"project_toolpath", true}};
    for (const auto& [tool, cutter] :
         {std::pair(endMill(2.0), Cutter::flat(2.0)), std::pair(veeBit(), Cutter::vee(12.0, 45.0))}) {
        Stock stock({-20, -20}, {120, 80}, cutter);
        stock.run(movesOf("engrave", with(keys, {{"tool", tool}}), onTheStock(frame, flat)), JobClearance);
        const auto [area, depth] = gouges(stock, flat, -0.52);
        INFO("engraving cut ", area, " mm2 of the stock too deep, by up to ", depth, " mm");
        CHECK(stock.cutByRapids() == 0.0);
        CHECK(area == 0.0);
        CHECK(stock.lowestHeight() == doctest::Approx(9.0 - Thickness - 0.5).epsilon(0.02));
    }

    // Where the relief is empty the engraving meets the bottom of the stock, and goes no further.
    const auto halfEmpty = [](const Point2d& place) { return place.x < 50.0 ? 9.0 : art::relief::Empty; };
    Stock stock({-20, -20}, {120, 80}, Cutter::flat(2.0));
    stock.run(movesOf("engrave", with(keys, {{"tool", endMill(2.0)}}), onTheStock(frame, halfEmpty)), JobClearance);
    CHECK(stock.lowestHeight() == -Thickness);
    CHECK(stock.heightAt(90, 30) == -Thickness);
}
