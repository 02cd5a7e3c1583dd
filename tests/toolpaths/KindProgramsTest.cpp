// From each kind of toolpath through each post-processor to a real interpreter, and into the stock.

#include "Kinds.h"
#include "foundation/Dimension.h"
#include "output/CPostJavaScript.h"
#include "output/PostProcessorList.h"
#include "support/model/Rs274.h"

using namespace kinds;
using doctest::Approx;

namespace {

// Each program comes from a post-processor loaded afresh, so no state carries over from one
// definition or unit to the next. The stock is described with its top at Z 0 and its underside at
// -JobThickness, the frame in which the checks below read negative heights as depth.
std::string programOf(const ToolpathMoveList& moves, const QString& definition, int units)
{
    const auto post = loadPostProcessor(definition, units);
    REQUIRE(post);
    post->Begin();
    post->SetStock(Point(0, 0, -JobThickness), Point(40, 30, 0));
    post->SetSourceFilename("sign.vld");
    post->SetRetractHeight(JobClearance);
    post->Open();
    OutputToolpathMoves(moves, {}, JobClearance, *post, kr::progress::Create());
    post->Retract();
    // Close tells by its return value whether the program is complete, so the text is fetched only
    // after it has succeeded.
    REQUIRE_MESSAGE(post->Close(), post->errorText());
    return post->programText();
}

} // namespace

TEST_CASE("every kind makes the same safe cut through every definition in both units" * rs274::needed())
{
    // `depth` is the lowest that the cut may go, and half of it is the least that it must reach.
    // `cutter` shapes the simulated stock only, so it has to agree with the tool in `keys`.
    struct Job {
        const char* type;
        QJsonObject keys;
        double depth;
        Cutter cutter = Cutter::flat(6.0);
    };
    // The cutout goes through 10 mm of stock and 0.5 beyond, hence 10.5; the end depth of 5 that
    // make() sets does not hold it back. The relief is at most 7 mm down, which bounds the
    // finishing cut. The V-carving with link type 2 is the pocket part and therefore cuts with the
    // flat default cutter.
    const std::vector<Job> jobs{
        {"contour", {{"enable_ramping", true}}, 5.0},
        {"cutout", {{"break_through", "0.5"}, {"ignore_tabs", false}}, 10.5},
        {"drilling_toolpath", {{"drill_type", 1}}, 5.0},
        {"engrave", {{"cut_depth", 1}, {"fill_stepover", 4}}, 1.0},
        {"facing_toolpath", {}, 5.0},
        {"keyhole_toolpath", {}, 5.0},
        {"pocket_toolpath", {{"enable_ramping", true}}, 5.0},
        {"texture_toolpath", {{"tool", ballMill(6.0)}, {"max_depth", "2"}, {"min_depth", "0"}}, 2.0, Cutter::ball(6.0)},
        {"advanced_vcarve_toolpath",
         {{"tool", veeBit()}, {"tool_pocket", endMill(6.0)}, {"stepover", 0.5}},
         5.0,
         Cutter::vee(12.0, 45.0)},
        {"advanced_vcarve_toolpath", {{"tool", veeBit()}, {"tool_pocket", endMill(6.0)}, {"link_type", 2}}, 5.0},
        {"rough_3d_toolpath", {}, 6.5},
        {"finish_3d_toolpath", {{"tool", ballMill(6.0)}, {"stock_to_leave", 0}}, 7.0, Cutter::ball(6.0)},
    };
    const QList<PostProcessorInfo> definitions = postProcessorList({BuiltinPostsFolder});
    // Without this count, a folder that yields no definitions would leave the inner loop empty and
    // the test would pass unchecked.
    REQUIRE(definitions.size() == 4);
    ToolpathInputs inputs = hill();
    inputs.tabs = {{20, 0}};
    // Programs hold rounded decimals, so a depth may come out slightly too low. The slack is a
    // little more than 0.0001 inch, which is 0.00254 mm.
    constexpr double printedPrecision = 0.003;

    for (const Job& job : jobs) {
        CAPTURE(std::string(job.type));
        // The blank reaches 12 mm past the 40 by 30 outline on each side, so that cuts made
        // outside the outline also meet material.
        const Stock blank({-12, -12}, {52, 42}, job.cutter, 0.25);
        const ToolpathMoveList moves = movesOf(job.type, job.keys, inputs);
        Stock intended = blank;
        intended.run(moves, JobClearance);
        // Guards the comparisons below: two untouched stocks would agree perfectly. A job 5 mm
        // deep must get below -2.5.
        REQUIRE(intended.lowestHeight() < -job.depth / 2.0);

        for (const PostProcessorInfo& definition : definitions) {
            for (const int units : {kr::Dimension::Millimetres, kr::Dimension::Inches}) {
                CAPTURE(definition.name.toStdString());
                CAPTURE(units);
                const rs274::Run run = rs274::interpret(programOf(moves, definition.path, units));
                REQUIRE_MESSAGE(run.accepted, run.complaint);
                Stock stock = blank;
                run.cut(stock);
                CHECK(stock.cutByRapids() == 0.0);
                CHECK(stock.lowestHeight() >= -job.depth - printedPrecision);
                const double differing = stock.areaWhere([&](const Point2d& place, double height) {
                    return std::abs(height - intended.heightAt(place.x, place.y)) > 0.05;
                });
                // Allows for cells along steep walls, where a tiny shift changes the height a lot.
                // With 1200 square mm cleared, 6 may differ.
                CHECK(differing <= 0.005 * intended.clearedArea());
                // Catches what the area check lets through: an error of 0.04 mm all over a cut 1
                // mm deep stays under its 0.05 limit, yet changes the volume by 4 percent.
                CHECK(stock.removedVolume() == Approx(intended.removedVolume()).epsilon(0.005));
            }
        }
    }
}
