/*
 * Replays toolpath moves, arcs and single move records into an output that writes each call as
 * text, and compares that text with the expected calls. Fed points are also collected in a
 * polyline, which lets the arc test measure geometry instead of reading text. Every replay made
 * through the helper uses a clearance of 5 and must finish.
 */
#include "foundation/progress.h"
#include "geometry/CPolyline.h"
#include "machining/CMove.h"
#include "machining/COutput.h"
#include "machining/CTool.h"
#include "machining/ToolpathMove.h"

#include <doctest/doctest.h>
#include <fmt/format.h>

using doctest::Approx;

namespace {

/// Writes down every call.
class Transcript : public COutput {
public:
    using COutput::Comment;

    void Retract() override { text += "retract;"; }
    void Plunge(double z) override { text += fmt::format("plunge {};", z); }
    void Rapid(const Point& p) override { text += fmt::format("rapid {} {} {};", p.x, p.y, p.z); }
    void RapidXY(const Point& p) override { text += fmt::format("xy {} {};", p.x, p.y); }
    void RapidZ(double z) override { text += fmt::format("z {};", z); }
    void Linear(const Point& p) override
    {
        text += fmt::format("feed {} {} {};", p.x, p.y, p.z);
        fed.AddPoint(p);
    }
    void ArcXY(const Point& centre, const Point& start, const Point& end, bool counterClockwise) override
    {
        // The chords come back through Linear, so an arc ends up in both the text and the fed
        // points.
        LinearizeArcXY(*this, centre, start, end, counterClockwise);
    }
    void SetSpindleSpeed(int rpm) override { text += fmt::format("rpm {};", rpm); }
    // Plunge rates leave no trace in the text, so a replay that sets one reads the same as one
    // that does not.
    void SetPlungeRate(double) override {}
    void SetFeedRate(double rate) override { text += fmt::format("rate {};", rate); }
    void SetRetractHeight(double) override {}
    double GetRetractHeight() const override { return 0.0; }
    bool ToolChange(std::shared_ptr<CTool> tool) override
    {
        text += fmt::format("tool {};", tool->GetToolNumber());
        return true;
    }
    bool Comment(const char* comment) override
    {
        text += fmt::format("({});", comment);
        return true;
    }

    std::string text;
    CPolyline fed;
};

std::string replay(const ToolpathMoveList& moves, const Point& origin = {})
{
    Transcript output;
    REQUIRE(OutputToolpathMoves(moves, origin, 5.0, output, kr::progress::Create()));
    return output.text;
}

CPolyline arc(const Point& start, const Point& end, bool counterClockwise)
{
    Transcript output;
    CArcMoveXY({0, 0, -1}, Pointf(start), Pointf(end), counterClockwise).Output(output);
    return output.fed;
}

} // namespace

TEST_CASE("a replay measures from the origin and keeps rapids at or below the clearance")
{
    // The origin is subtracted first and the clearance applied after: 30 - (-5) = 35 is held to 5,
    // and -4 - (-5) gives 1. Returning to the clearance after a cut is a feed at the last XY, not
    // a rapid.
    CHECK(replay({MoveRapid(10, 20, 30), MoveZ(-4), MoveZ(1e6), MoveRapidXY(11, 22), MovePolyline{{{12, 20, -6}}},
                  MoveFeedToClearance{}, MoveRapidAtClearance(0, 0)},
                 {10, 20, -5}) == "rapid 0 0 5;z 1;z 5;xy 1 2;feed 2 0 -1;feed 2 0 5;rapid -10 -20 5;");
    // A tool change without a tool writes nothing.
    CHECK(replay({MoveComment{"a"}, MoveToolChange{}, MoveToolChange{MakeDefaultTool()}, MoveSetFeedrate(300)}) ==
          "(a);tool 102;rpm 5000;rate 300;");
}

TEST_CASE("a replay skips only a first point where the cutter is known to be, and never feeds to an unknown place")
{
    const MovePolyline feeds{{{0, 0, 5}, {1, 0, 5}, {1, 0, 5}}};
    // A retract settles only Z, so the first point is still fed although its height matches. After
    // the rapid the full position is known and (0, 0, 5) is dropped, but the repeated (1, 0, 5)
    // later in the polyline is kept.
    CHECK(replay({MoveRetract{}, feeds}) == "z 5;feed 0 0 5;feed 1 0 5;feed 1 0 5;");
    CHECK(replay({MoveRapidAtClearance(0, 0), feeds}) == "rapid 0 0 5;feed 1 0 5;feed 1 0 5;");
    // XY is still unknown here and the polyline has no points, so there is no place from which to
    // feed up to the clearance.
    CHECK(replay({MoveRetract{}, MovePolyline{}, MoveFeedToClearance{}}) == "z 5;");
}

TEST_CASE("a cancelled replay stops after the entry it is writing")
{
    Transcript output;
    const auto progress = kr::progress::Create();
    progress->Kill();
    // Progress is killed before the start, yet the first entry is written, so the check for
    // cancelling comes after an entry and not before it.
    CHECK_FALSE(OutputToolpathMoves({MoveZ(1), MoveZ(2)}, {}, 5.0, output, progress));
    CHECK(output.text == "z 1;");
}

TEST_CASE("an arc becomes chords from its start to its end, however short it is")
{
    const Point start(10, 0, -1);
    for (const double degrees : {0.01, 90.0, 180.0, 300.0}) {
        for (const double turn : {1.0, -1.0}) {
            const double radians = degrees * std::numbers::pi / 180.0;
            const Point end = start.RotatedZ(turn * radians);
            const CPolyline chords = arc(start, end, turn > 0.0);
            CHECK(chords.First() == start);
            CHECK(chords.Last() == end);
            // The length shows that the arc went the right way round: 300 degrees at radius 10
            // gives about 52.4, the short way only 10.5. At 180 degrees both ways are equally
            // long, so there it cannot tell them apart.
            CHECK(chords.Length() == Approx(10.0 * radians).epsilon(1e-4));
        }
    }
    // The start lies on the centre, so the radius is zero and no chord is written.
    CHECK(arc({0, 0, -1}, start, true).IsEmpty());
}

TEST_CASE("move records write themselves")
{
    Transcript output;
    CXYRapidMove({1, 2, 3}).Output(output);
    CDrillMove(-2).Output(output);
    CMultiLinearMove(CPolyline{{1, 2, -2}, {3, 2, -2}}).Output(output);
    CRetractMove().Output(output);
    CHECK(output.text == "xy 1 2;plunge -2;feed 1 2 -2;feed 3 2 -2;retract;");
}
