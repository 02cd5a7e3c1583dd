/*
 * Feeds one fixed job through the built-in post and the script definitions and compares the G-code
 * they produce, mostly character by character. runJob plays the same calls on whichever post it
 * gets, so the expected texts differ only where the dialects do. The metric header and the tool
 * change are shared strings, which the built-in post and the two Brantle definitions must both
 * reproduce. The last test sends values that cannot be written as coordinates and checks that a
 * post stops for good at the first one.
 */
#include "Jobs.h"
#include "output/CPostBrantle.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

/// Two cuts with one tool, and a third with another.
void runJob(PostProcessor& post)
{
    // The order of the calls matters, because posts leave out what has not changed: each expected
    // text depends on the position, feed rate and tool that the earlier calls left behind.
    beginJob(post);
    // The bracket and the line break would end the G-code comment early and turn M3 into a live
    // command. The Brantle dialect writes a dot for each, giving "(Toolpath: a..M3)".
    post.Comment(std::string("Toolpath: a)\nM3"));
    post.ToolChange(endMill(3, 6.35));
    post.Rapid({25.4, 50.8, 5});
    post.SetFeedRate(254);
    post.Linear({25.4, 50.8, -2.54});
    // A move to the present position must add no line.
    post.Linear({25.4, 50.8, -2.54});
    // At three decimals this Y rounds to zero. The built-in post writes Y0.000, while the script
    // definitions keep the sign and write Y-0.000.
    post.Linear({25.4, -0.0001, -2.54});
    post.RapidZ(5);
    // The same tool again: the Brantle dialect only restarts the spindle with M03S18000, and the
    // generic definitions write nothing.
    post.ToolChange(endMill(3, 6.35));
    // The tool number is still 3, but the diameter and the speed differ, so a full tool change is
    // due.
    post.ToolChange(endMill(3, 3.0, 9000));
    post.Linear({25.4, 0, 5});
    post.SetPlungeRate(127);
    // The plunge uses its own rate, F127.0, and the retract after it has to name F254.0 again.
    post.Plunge(-1.27);
    post.Retract();
}

const std::string MetricHeader = R"((Design File: sign .....vld)
(stockMin:0.00mm, 0.00mm, -12.70mm)
(stockMax:300.00mm, 200.00mm, 0.00mm)
(STOCK/BLOCK,300.00, 200.00, 12.70,0.00, 0.00, 12.70)
G90
G21
(Move to safe Z to avoid workholding)
G53G0Z-5.000
(Toolpath: a..M3)
M05
(TOOL/MILL,6.35, 0.00, 19.00, 0.00)
M6T3
M03S18000
)";

// Starts with the RapidZ(5) that precedes the tool change; the lone M03S18000 comes from selecting
// the same tool twice.
const std::string MetricToolChange = R"(G0Z5.000
M03S18000
M05
(Move to safe Z to avoid workholding)
G53G0Z-5.000
(TOOL/MILL,3.00, 0.00, 19.00, 0.00)
M6T3
M03S9000
)";

} // namespace

TEST_CASE("the built-in post writes its dialect, afresh for every run")
{
    const std::string expected = MetricHeader + R"((PREPOSITION BEFORE RAPID PLUNGE)
G0X25.400Y50.800
Z5.000
G1Z-2.540F254.0
Y0.000
)" + MetricToolChange + R"((PREPOSITION FOR LINEAR MOVE)
G0X25.400Y0.000
G1Z5.000F254.0
Z-1.270F127.0
Z5.000F254.0
M05
M02
)";
    const auto post = makeBuiltinPost(kr::Dimension::Millimetres);
    // The second run on the same object would show a tool, position or text carried over from the
    // first.
    for (int run = 0; run < 2; ++run) {
        runJob(*post);
        post->Finish();
        // After Finish the program is closed: a move adds nothing and a tool change returns false.
        post->Linear({1, 2, 3});
        CHECK_FALSE(post->ToolChange(endMill(1, 1.0)));
        CHECK(post->programText() == expected);
    }
}

TEST_CASE("the built-in post converts lengths and feeds, but not speeds or tool numbers")
{
    const auto post = makeBuiltinPost(kr::Dimension::Inches);
    runJob(*post);
    // The job is given in millimetres, so 25.4 becomes X1.0000, the feed rate 254 becomes F10.0
    // and the 5 mm height becomes 0.197. T3 and S18000 pass through unchanged.
    for (const char* line : {"(stockMin:0.000in, 0.000in, -0.500in)\n", "G20\n", "G53G0Z-0.197\n", "M6T3\nM03S18000\n",
                             "(TOOL/MILL,0.250, 0.000, 0.748, 0.00)\n", "G0X1.0000Y2.0000\n", "G1Z-0.1000F10.0\n"})
        CHECK_MESSAGE(post->programText().find(line) != std::string::npos, line);

    // With input and output both in inches nothing is scaled: the height of 5 stays Z5.0000. No
    // tool was loaded in this job, so no M05 comes before M02.
    post->setInputUnits(kr::Dimension::Inches);
    beginJob(*post);
    post->Retract();
    post->Finish();
    CHECK(post->programText().ends_with("G0X0.0000Y0.0000\nG1Z5.0000F100.0\nM02\n"));
}

TEST_CASE("the definitions of Brantle's machines write the built-in dialect, prepositioning at the feed rate")
{
    const std::string expected = MetricHeader + R"((PREPOSITION FOR RAPID PLUNGE)
G0X25.400Y50.800
Z5.000
G1Z-2.540F254.0
Y-0.000
)" + MetricToolChange + R"((PREPOSITION FOR PLUNGE)
G1X25.400Y0.000F254.0
Z5.000
Z-1.270F127.0
Z5.000F254.0
M05
M02
)";
    for (const char* name : {"tessmar", "velliq"}) {
        const auto post = definition(name);
        runJob(*post);
        CHECK(post->Close());
        CHECK(post->programText() == expected);
    }
}

// The second, identical ToolChange leaves no trace here. After the real one, the next G1 names X,
// Y and Z, although Z5.000 was already written before the pause.
TEST_CASE("the generic definitions pause for a tool, rise before they travel, and then name every axis again")
{
    for (const char* name : {"basic-gcode", "grbl"}) {
        const auto post = definition(name);
        runJob(*post);
        CHECK(post->Close());
        CHECK(post->programText() == R"(G90
G21
(Toolpath:...)
M05
M0 ;T3
M03S18000
G0Z5.000
X25.400Y50.800
G1Z-2.540F254.0
Y-0.000
G0Z5.000
M05
M0 ;T3
M03S9000
G1X25.400Y0.000Z5.000F254.0
Z-1.270F127.0
Z5.000F254.0
M05
M02
)");
    }
}

TEST_CASE("no post writes a number beyond the coordinate range: it fails, says so, and writes nothing more")
{
    constexpr double infinite = std::numeric_limits<double>::infinity();
    const std::pair<const char*, std::function<void(PostProcessor&)>> moves[] = {
        {"a feed to infinity",
         [](PostProcessor& post) {
             post.Linear({infinite, 0, 0});
         }},
        {"a rapid to NaN",
         [](PostProcessor& post) {
             post.Rapid({0, std::nan(""), 0});
         }},
        {"a rapid far away",
         [](PostProcessor& post) {
             // This value is finite and would even fit a 64-bit integer, so a check for infinity
             // and NaN alone would let it through.
             post.RapidXY({0, -9.2e18, 0});
         }},
        {"a plunge to the depths", [](PostProcessor& post) { post.Plunge(-1e300); }},
        {"an infinite feed rate", [](PostProcessor& post) { post.SetFeedRate(infinite); }},
        {"a tool as wide as the world", [](PostProcessor& post) { post.ToolChange(endMill(4, 1e300)); }},
        {"infinite stock", [](PostProcessor& post) { post.SetStock(Point(), Point(0, infinite, 0)); }},
    };
    // One native post and one script definition, the latter converting to inches, so both ways of
    // formatting numbers are covered.
    const std::shared_ptr<PostProcessor> posts[] = {makeBuiltinPost(kr::Dimension::Millimetres),
                                                    definition("grbl", kr::Dimension::Inches)};
    for (const auto& post : posts) {
        for (const auto& [name, move] : moves) {
            CAPTURE(name);
            beginJob(*post);
            post->ToolChange(endMill(3, 6.35));
            // Taken after a valid tool change, so the comparison shows that neither part of the
            // faulty line nor the ordinary move after it was written.
            const std::string before = post->programText();
            move(*post);
            post->Linear({10, 10, -1});
            CHECK(post->errorText().find("infinite or too large") != std::string::npos);
            CHECK(post->programText() == before);
        }
    }
}
