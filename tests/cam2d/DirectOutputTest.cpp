/*
 * Sends operations straight to an output that cuts a simulated stock, and compares the result with
 * the stored moves or with the depths set. The operation writes coordinates relative to Origin and
 * StockOutput adds Origin back, so that both ways of cutting meet in design coordinates.
 */
#include "cam2d/ContourOp.h"
#include "cam2d/TextureOp.h"
#include "foundation/progress.h"
#include "machining/COutput.h"
#include "support/Shapes.h"
#include "support/Stock.h"

#include <doctest/doctest.h>

using doctest::Approx;

namespace {

constexpr double Clearance = 15.0;
const Point Origin(10, 20, -10);

/// Cuts a stock that lies in design coordinates.
struct StockOutput : COutput {
    // Heights arrive relative to Origin too, so the clearance of 15 becomes 15 - 10 = 5 in design
    // coordinates.
    void Retract() override { RapidZ(Clearance); }
    void Plunge(double z) override { stock.feed(Point(stock.position().XY(), z + Origin.z)); }
    void Rapid(const Point& to) override { stock.rapid(to + Origin); }
    // Keeps the present height and leaves out the one in the target.
    void RapidXY(const Point& to) override { stock.rapid(Point((to + Origin).XY(), stock.position().z)); }
    void RapidZ(double z) override { stock.rapid(Point(stock.position().XY(), z + Origin.z)); }
    void Linear(const Point& to) override { stock.feed(to + Origin); }
    void ArcXY(const Point&, const Point&, const Point&, bool) override { FAIL("no arcs expected"); }
    void SetSpindleSpeed(int speed) override { rpm = speed; }
    void SetPlungeRate(double) override {}
    void SetFeedRate(double) override {}
    void SetRetractHeight(double) override {}
    double GetRetractHeight() const override { return Clearance; }

    Stock stock{{-6, -6}, {46, 36}, Cutter::flat(3.175), 0.2};
    int rpm = 0;
};

} // namespace

TEST_CASE("a contour written straight to an output cuts what its stored moves cut")
{
    ContourOp op;
    op.SetOffsetDirection(ContourOp::OffsetDirection::Outside);
    op.SetEnableRamping(true);
    op.AddClosedContour(shapes::rectangle(0, 0, 40, 30));
    op.AddTab({20, 0});
    op.Calculate(kr::progress::Create());

    StockOutput direct;
    // Copied before anything is cut, so both runs start from the same block.
    Stock stored = direct.stock;
    ToolpathMoveList moves;
    REQUIRE(op.WriteMoves(moves, kr::progress::Create()));
    stored.run(moves);

    REQUIRE(op.Output(Origin, Clearance, direct, kr::progress::Create()));
    CHECK(direct.rpm == op.speeds.rpm);
    CHECK(direct.stock.cutByRapids() == 0.0);
    CHECK(direct.stock.heightAt(20, -1) == Approx(-5));
    CHECK(direct.stock.removedVolume() == Approx(stored.removedVolume()).epsilon(0.001));
}

TEST_CASE("a texture written straight to an output lies below its start depth")
{
    TextureOp op;
    op.SetStartDepth(3);
    op.SetMaxDepth(4);
    op.AddContour(shapes::rectangle(0, 0, 40, 30));
    op.Calculate(kr::progress::Create());

    StockOutput direct;
    REQUIRE(op.Output(Origin, Clearance, direct, kr::progress::Create()));
    CHECK(direct.stock.cutByRapids() == 0.0);
    CHECK(direct.stock.clearedArea(-2.999) == direct.stock.clearedArea());
    // The tolerance is 0.021 * (1 + depth), about 0.1, so the lowest point may lie from about -3.8
    // down to the maximum depth of -4.
    CHECK(direct.stock.lowestHeight() == Approx(-3.9).epsilon(0.021));
    // The allowance of 1.6 is just over the cutter's radius of 1.5875, so its centre may run on
    // the outline but not beyond.
    CHECK(direct.stock.cutOutside({shapes::rectangle(0, 0, 40, 30)}, 1.6) == 0.0);
}
