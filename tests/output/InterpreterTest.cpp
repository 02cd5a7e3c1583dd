/*
 * Writes the same job of two slots through several posts, in millimetres and in inches, and has a
 * G-code interpreter run the resulting programs. The interpreted moves cut a simulated stock,
 * whose depth, volume and final tool position must match the slots whatever the dialect or unit.
 * The last test makes sure that the interpreter and the stock do notice bad programs.
 */
#include "Jobs.h"
#include "foundation/progress.h"
#include "output/CPostBrantle.h"
#include "support/model/Rs274.h"

#include <numbers>

using doctest::Approx;

namespace {

constexpr double Clearance = 5.0;

void addSlot(ToolpathMoveList& moves, std::shared_ptr<CTool> tool, float y, float depth)
{
    moves.push_back(MoveComment{"Toolpath: Slot (é)"});
    moves.emplace_back(MoveToolChange{std::move(tool)});
    moves.emplace_back(MoveRapidAtClearance(10, y));
    moves.emplace_back(MoveZ(0.25));
    // 762 mm/min is exactly 30 inches/min, so the rate survives the change of units. It also
    // differs from the 100 set by beginJob, which shows that the move's own rate is used.
    moves.emplace_back(MoveSetFeedrate(762));
    moves.emplace_back(MovePolyline{{{10, y, -depth}, {40, y, -depth}}});
    moves.emplace_back(MoveRetract{});
}

void writeTwoSlots(PostProcessor& post)
{
    ToolpathMoveList moves;
    addSlot(moves, endMill(201, 6.0), 10, 2);
    addSlot(moves, endMill(102, 3.0, 12000), 20, 1);
    beginJob(post);
    OutputToolpathMoves(moves, {}, Clearance, post, kr::progress::Create());
    post.Retract();
}

void checkTwoSlots(const std::string& program)
{
    const rs274::Run run = rs274::interpret(program);
    REQUIRE_MESSAGE(run.accepted, run.complaint);

    Stock stock({-5, -5}, {50, 30}, Cutter::flat(1.0));
    run.cut(stock, {{201, Cutter::flat(6.0)}, {102, Cutter::flat(3.0)}});
    // A straight slot of 30 mm with a half circle at each end: 208.27 mm² for 6 mm and 97.07 mm²
    // for 3 mm. At depths of 2 and 1 the volume is about 513.6 mm³; the slots do not overlap, so
    // they simply add up.
    const auto slotArea = [](double width) { return 30.0 * width + std::numbers::pi * width * width / 4.0; };
    CHECK(stock.cutByRapids() == 0.0);
    CHECK(stock.lowestHeight() == Approx(-2.0).epsilon(0.001));
    CHECK(stock.removedVolume() == Approx(2.0 * slotArea(6.0) + slotArea(3.0)).epsilon(0.005));
    CHECK(stock.position().z == Approx(Clearance).epsilon(0.001));

    for (const rs274::Move& move : run.moves) {
        if (!move.rapid) {
            CHECK(move.feedRate == Approx(762.0));
            CHECK(move.spindleSpeed == (move.tool == 201 ? 18000 : 12000));
        }
    }
}

} // namespace

TEST_CASE("a real interpreter makes the same cut from every post in both units" * rs274::needed())
{
    for (const int units : {kr::Dimension::Millimetres, kr::Dimension::Inches}) {
        CAPTURE(units);
        for (const std::string name : {"basic-gcode", "grbl", "tessmar", "velliq"}) {
            CAPTURE(name);
            const auto post = definition(QString::fromStdString(name), units);
            writeTwoSlots(*post);
            REQUIRE(post->Close());
            checkTwoSlots(post->programText());
        }
        const auto builtin = makeBuiltinPost(units);
        writeTwoSlots(*builtin);
        builtin->Finish();
        checkTwoSlots(builtin->programText());
    }
}

TEST_CASE("the judge refuses bad programs, and sees a rapid through the stock" * rs274::needed())
{
    // In turn: a feed move without a feed rate, a coordinate that is not a number, and a program
    // without an end.
    for (const char* program : {"G21\nG1X1\nM02\n", "G21\nG0XNaN\nM02\n", "G21\nG0X1\n"})
        CHECK_FALSE_MESSAGE(rs274::interpret(program).accepted, program);

    // G53 holds for its own line only, while G0 stays in force, so Z-1 is a rapid into the stock.
    // A 3 mm cutter going 1 mm deep removes about 7 mm³.
    const rs274::Run run = rs274::interpret("G21\nG53G0Z-5\nG0X5Y5\nZ-1\nM02\n");
    REQUIRE(run.moves.size() == 3);
    CHECK(run.moves.front().to.z == Approx(rs274::HomeHeight - 5.0));
    Stock stock({0, 0}, {10, 10}, Cutter::flat(3.0));
    run.cut(stock);
    CHECK(stock.cutByRapids() > 5.0);
}
