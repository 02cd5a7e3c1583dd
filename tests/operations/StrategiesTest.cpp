/*
 * Runs whole cutting strategies on simple shapes and judges them by the result. A Job pairs a
 * surface with its stock, an operation calculates moves for it, and Recording collects the cuts.
 * Many tests then replay those cuts on a simulated Stock and measure what was gouged or left over,
 * while others compare the points with a radius, height or length worked out by geometry. The last
 * tests cover steps that could never finish and cancelling part way.
 */
#include "Jobs.h"

#include <atomic>
#include <numbers>

#include "foundation/Exception.h"
#include "support/Stock.h"

namespace {

constexpr double DomeRadius = 6.0;
constexpr double ModelTop = 7.0;
constexpr double ToolRadius = JobToolDiameter / 2.0;
/// The tolerance of the net, that of simplifying, and the depth of the mesh's facets inside the true shape.
constexpr double AllowedError = 0.08;

const Job& domeJob()
{
    // Built on first use and then shared by the tests, so it is const; a test that needs another
    // origin changes a copy.
    static const Job job(surfaces::dome(Job::Centre, DomeRadius), ModelTop);
    return job;
}

Stock machine(const Recording& recording, const Cutter& cutter)
{
    Stock stock({0, 0}, {Job::StockSide, Job::StockSide}, cutter, 0.2, ModelTop);
    for (const CPolyline& cut : recording.cuts)
        stock.cut(cut);
    return stock;
}

/// Measured square to the surface; negative inside the dome or below its floor.
double heightOverDome(const Point2d& place, double z)
{
    // The smaller of the height over the floor and the distance from the dome's sphere. Above the
    // centre at z = 6.5 that is min(6.5, 6.5 - 6) = 0.5; far from the dome the plain height
    // decides.
    return std::min(z, Point(place, z).Distance(Point(Job::Centre)) - DomeRadius);
}

double gougedArea(const Stock& stock, double stockToLeave = 0.0)
{
    // Stock to leave raises the limit: with 0.3 a place counts as gouged once it is below 0.3 -
    // 0.08 = 0.22.
    return stock.areaWhere(
        [&](const Point2d& place, double z) { return heightOverDome(place, z) < stockToLeave - AllowedError; });
}

/// Away from the sides of the box, the area on which more than `thickness` is left.
double areaLeft(const Stock& stock, double thickness)
{
    return stock.areaWhere([&](const Point2d& place, double z) {
        return place.Distance(Job::Centre) < 10.0 && heightOverDome(place, z) > thickness;
    });
}

/// A block 4 mm high with vertical walls, on a floor when `floor` is set.
std::shared_ptr<kr::cl_geometry> block(bool floor)
{
    std::vector<kr::cl_geometry::Triangle> mesh;
    // Each square is two triangles sharing a diagonal, wound anticlockwise seen from above. No
    // triangles are added for the walls: the side of the block is just the jump from z = 4 to
    // whatever lies beneath.
    const auto addSquare = [&](double low, double high, double z) {
        mesh.push_back({Point(low, low, z), Point(high, low, z), Point(high, high, z)});
        mesh.push_back({Point(low, low, z), Point(high, high, z), Point(low, high, z)});
    };
    addSquare(8.0, 16.0, 4.0);
    if (floor)
        addSquare(0.0, Job::StockSide, 0.0);
    return kr::cl_geometry::FromMesh(mesh, kr::progress::Create());
}

kr::Bounds boundsOf(const Recording& recording)
{
    kr::Bounds bounds;
    for (const CPolyline& cut : recording.cuts)
        bounds.Include(cut.GetBounds());
    return bounds;
}

} // namespace

TEST_CASE("roughing clears round a dome and leaves its stock")
{
    for (const bool follow : {false, true}) {
        for (const bool rings : {false, true}) {
            for (const bool ramps : {false, true}) {
                INFO(follow, rings, ramps);
                const Settings settings{{"stepover", 1.4},     {"stepdown", 2.0},      {"stockToLeave", 0.3},
                                        {"conformal", follow}, {"contourPath", rings}, {"enableRamping", ramps},
                                        {"entryAngle", 15.0}};
                const Recording moves = domeJob().run(operation("parallelrough", settings, endMill()));
                const Stock stock = machine(moves, Cutter::flat(JobToolDiameter));
                CHECK(gougedArea(stock, 0.3) == 0.0);
                // The limit is a little above the stepdown of 2, which allows for the steps that
                // the levels leave on the flank of the dome.
                CHECK(areaLeft(stock, 2.2) == 0.0);
                REQUIRE(moves.comments.size() == 5);
                CHECK(moves.comments.back() == "Roughing Level Depth: 0.320");
            }
        }
    }
}

TEST_CASE("a helix in the open turns the way that the mill type says")
{
    const Job job([](double, double) { return 0.0; }, 1.0, Job::StockSide);
    for (const double millType : {0.0, 1.0}) {
        const Settings settings{
            {"stepdown", 2.0}, {"contourPath", true}, {"enableRamping", true}, {"millType", millType}};
        // With at(0), an operation that makes no cut fails with an exception instead of reading
        // past the end.
        const CPolyline cut = job.run(operation("parallelrough", settings, endMill())).cuts.at(0);
        // The cross product of two successive segments is positive for a left turn, so mill type 0
        // must run anticlockwise and type 1 clockwise.
        const double turn = (cut[2] - cut[1]).XY().Cross((cut[3] - cut[2]).XY());
        CHECK(cut[2].DistanceXY(cut[0]) == doctest::Approx(0.45 * JobToolDiameter).epsilon(0.001));
        CHECK((turn > 0.0) == (millType == 0.0));
    }
}

TEST_CASE("no finishing pass or link cuts into a dome")
{
    struct Case {
        std::string kind;
        Settings settings;
        double mostLeft; ///< the area with more than 0.7 mm on it; the ball leaves 0.6 mm in a square corner
    };
    // Passes that skip some slopes are given an area they may leave. For scale, the circle of 10
    // mm that areaLeft looks at covers about 314 mm², of which the dome takes 113 and the floor
    // 201. Only the cases that should reach all of it are held to zero.
    const Case cases[] = {
        {"parallelfinish", {{"stepover", 0.8}, {"direction", 2.0}}, 0.0},
        {"parallelfinish", {{"stepover", 0.8}, {"limitSurfaceAngle", true}, {"maxAngle", 40.0}}, 100.0},
        {"waterline", {{"stepdown", 0.5}, {"minAngle", 10.0}}, 150.0},
        {"waterline", {{"stepdown", 0.5}, {"depthFirst", false}}, 200.0},
        {"pencil", {}, 250.0},
        {"compositefinish", {{"stepover", 0.8}, {"stepdown", 0.5}}, 0.0},
    };
    for (const Case& tried : cases) {
        INFO(tried.kind, " ", tried.mostLeft);
        const Stock stock =
            machine(domeJob().run(operation(tried.kind, tried.settings)), Cutter::ball(JobToolDiameter));
        CHECK(gougedArea(stock) == 0.0);
        CHECK(areaLeft(stock, 0.7) <= tried.mostLeft);
    }
}

TEST_CASE("waterlines on a cone are circles of the closed-form radius")
{
    constexpr double Slope = 2.0;
    constexpr double Apex = 10.0;
    const Job job([](double x, double y) { return std::max(0.0, Apex - Slope * Job::Centre.DistanceTo(x, y)); }, 8.5,
                  0.125);
    const Recording loops = job.run(operation("waterline", {{"stepdown", 2.0}, {"fullRetractsOnly", true}}));
    REQUIRE(loops.cuts.size() == 4);
    for (int level = 0; level < 4; ++level) {
        const CPolyline& loop = loops.cuts[level];
        // The first level is one stepdown below the top, 8.5 - 2 = 6.5, and the others follow at
        // 4.5, 2.5 and 0.5.
        const double z = 6.5 - 2.0 * level;
        // The ball's centre is ToolRadius above its tip and keeps that distance from the sloping
        // side, which raises it by ToolRadius * hypot(1, Slope) over the cone. Solving for the
        // radius at z = 6.5 with a ball radius of 1.5 gives (10 - 6.5 - 1.5 + 3.354) / 2 = 2.677.
        const double radius = (Apex - z - ToolRadius + ToolRadius * std::hypot(1.0, Slope)) / Slope;
        CHECK(loop.IsClosed());
        CHECK(loop.Orientation() == -1);
        for (const Point& point : loop) {
            CHECK(point.z == z);
            CHECK(std::abs(point.XY().Distance(Job::Centre) - radius) < Tolerance);
        }
    }

    // Without full retracts the loops of neighbouring levels are linked, so twice as many levels
    // still make at most two cuts.
    CHECK(job.run(operation("waterline", {{"stepdown", 1.0}})).cuts.size() <= 2);
    // A slope of 2 is about 63 degrees, less than the minimum of 80, so nothing qualifies.
    CHECK(job.run(operation("waterline", {{"stepdown", 2.0}, {"minAngle", 80.0}})).cuts.empty());
}

TEST_CASE("of two waterlines on one level the inner is cut first")
{
    // A ring-shaped ridge 4 mm high at 6 mm from the centre. The single level, 5 - 4 = 1, meets it
    // on both sides and gives one loop inside the ridge and one outside; the shorter must come
    // first.
    const Job job(
        [](double x, double y) { return std::max(0.0, 4.0 - 3.0 * std::abs(Job::Centre.DistanceTo(x, y) - 6.0)); },
        5.0);
    const Recording loops = job.run(operation("waterline", {{"stepdown", 4.0}}));
    REQUIRE(loops.cuts.size() == 2);
    CHECK(loops.cuts[0].Length() < loops.cuts[1].Length());
}

TEST_CASE("the pencil follows the bottom of a V groove")
{
    for (const Point2d across : {Point2d(1, 0), Point2d(0, 1), Point2d(1, -1) / std::numbers::sqrt2}) {
        // Distance from the middle line of the groove. Since across has length 1, the surface
        // rises 1 mm per mm, which makes both sides 45 degrees.
        const auto aside = [&](const Point2d& place) { return std::abs((place - Job::Centre).Dot(across)); };
        const Job job([&](double x, double y) { return std::min(aside({x, y}), 5.0); }, 6.0, 1.0);
        double length = 0.0;
        for (const CPolyline& cut : job.run(operation("pencil", {{"fullRetractsOnly", true}})).cuts) {
            length += cut.Length();
            for (const Point& point : cut) {
                CHECK(aside(point.XY()) < Tolerance);
                // Between two 45 degree sides the ball's centre rests at ToolRadius * sqrt(2)
                // above the bottom, and its tip one radius lower: about 0.62 for a radius of 1.5.
                CHECK(std::abs(point.z - ToolRadius * (std::numbers::sqrt2 - 1.0)) < Tolerance);
            }
        }
        // The sum is checked because the groove may be cut in several pieces, and without it an
        // empty result would pass.
        CHECK(length > 21.0);
    }
}

TEST_CASE("a cutout-only pencil runs round the model's edge and skips its corners")
{
    const auto cutout = operation("pencil", {{"cutoutOnly", true}});
    // With a floor all round, the foot of the block is an inside corner and not an edge of the
    // model, so there is nothing to cut out.
    CHECK(Job(block(true), ModelTop).run(cutout).cuts.empty());
    const Recording edge = Job(block(false), ModelTop).run(cutout);
    REQUIRE(edge.cuts.size() == 1);
    // Four sides of 8 mm make 32, and going round the four corners at one tool radius adds a full
    // circle, pi times the diameter.
    CHECK(edge.cuts[0].LengthXY() == doctest::Approx(32.0 + std::numbers::pi * JobToolDiameter).epsilon(0.02));
}

TEST_CASE("what a parallel finish leaves out is not bridged through a wall")
{
    const Settings steep{{"stepover", 1.0}, {"limitSurfaceAngle", true}, {"maxAngle", 70.0}};
    const Recording shallow = Job(block(true), ModelTop).run(operation("parallelfinish", steep));
    // Shows that the top of the block really was cut, so the measurement below is not made on an
    // empty result.
    CHECK(machine(shallow, Cutter::ball(JobToolDiameter)).heightAt(12, 12) < 4.1);

    // The harm would be narrower than a cell of the stock, so measure from the ball's centre to the block.
    double nearest = ToolRadius;
    for (const CPolyline& cut : shallow.cuts) {
        for (int i = 1; i < cut.Size(); ++i) {
            for (double share = 0.0; share <= 1.0; share += 0.05) {
                const Point centre = cut[i - 1] + (cut[i] - cut[i - 1]) * share + Point(0, 0, ToolRadius);
                // The nearest point of the block to the ball's centre. Height is limited only from
                // above, so the block counts as reaching down without end. A centre at (7, 12, 3)
                // gives (8, 12, 3), a distance of 1; a ball of radius 1.5 would then be 0.5 mm
                // inside the wall.
                const Point onBlock(std::clamp(centre.x, 8.0, 16.0), std::clamp(centre.y, 8.0, 16.0),
                                    std::min(centre.z, 4.0));
                nearest = std::min(nearest, centre.Distance(onBlock));
            }
        }
    }
    // The search starts from ToolRadius, so cuts that stay clear of the block give a depth of 0.
    CHECK(ToolRadius - nearest < 1.5 * Tolerance);

    // The job's top is now level with the block's, so the stock above the block must keep its full
    // height.
    const Recording offTheTop = Job(block(true), 4.0).run(operation("parallelfinish", {{"dontMachineTop", true}}));
    CHECK(machine(offTheTop, Cutter::ball(JobToolDiameter)).heightAt(12, 12) == ModelTop);
}

TEST_CASE("a finish keeps to its own boundaries, which move with the origin")
{
    Job job = domeJob();
    job.origin = {100, 0, 0};
    for (const char* kind : {"parallelfinish", "pencil", "waterline"}) {
        const auto limited = operation(kind);
        // The boundary spans x from 100 to 112, which the origin at 100 turns into 0 to 12.
        limited->AddBoundaries(regionOf(shapes::rectangle(100, 0, 12, 24)));
        const kr::Bounds cut = boundsOf(job.run(limited));
        // An empty or tiny result would meet the next check as well, so some width is required
        // first.
        CHECK(cut.Size().x > 5.0);
        CHECK(cut.max.x < 12.001);
    }
}

TEST_CASE("a 2D composite finish forgets the parallel passes of an earlier 3D one")
{
    const auto finish = operation("compositefinish");
    const Recording whole = domeJob().run(finish);
    CHECK(whole.comments ==
          std::vector<std::string>{"Finish Operation", "Waterline Finish", "Parallel Finish", "Pencil Finish"});
    CHECK(boundsOf(whole).Size().x > 21.0);
    // The same object is used again on purpose: a new one would have no earlier passes to forget.
    // The parallel passes span the whole box, while what remains stays close to the dome.
    configure(*finish, {{"finishType", 1.0}});
    CHECK(boundsOf(domeJob().run(finish)).Size().x < 16.0);
}

TEST_CASE("steps with which a cut would never end make no level, or are refused")
{
    for (const char* kind : {"parallelrough", "waterline"}) {
        // 1e-30 is positive, but taking it from a height such as 7 gives 7 again in double
        // precision, so the level would never go down.
        for (const double stepdown : {0.0, -1.0, 1e-30})
            CHECK(domeJob().run(operation(kind, {{"stepdown", stepdown}})).cuts.empty());
    }
    for (const bool rings : {false, true})
        CHECK_THROWS_AS(domeJob().calculate(*operation("parallelrough", {{"stepover", 0.0}, {"contourPath", rings}})),
                        kr::Exception);
    CHECK_THROWS_AS(domeJob().calculate(*operation("parallelfinish", {{"stepover", 0.0}})), kr::Exception);
}

TEST_CASE("a cancelled operation stays marked for recalculation")
{
    /// Cancels at a chosen drop, so that the calculation is cut short at a known stage.
    struct Cancelling : kr::cl_geometry {
        explicit Cancelling(const kr::cl_geometry& model) : kr::cl_geometry(model) {}
        bool Drop(kr::cl_point& point, const kr::drop_cutter& cutter) const override
        {
            // Each call gets its own number from the atomic increment, even if drops run on
            // several threads, so the kill happens once. Counting starts at 1, so a cancelAt of 0
            // never matches.
            if (++drops == cancelAt)
                progress->Kill();
            return cl_geometry::Drop(point, cutter);
        }
        mutable std::atomic<long> drops = 0;
        long cancelAt = 0;
        std::shared_ptr<kr::progress> progress = kr::progress::Create();
    };

    for (const std::string kind : {"parallelrough", "parallelfinish", "waterline", "pencil", "compositefinish"}) {
        INFO(kind);
        const auto cancelled = operation(kind, {{"stepdown", 2.0}});
        const auto counting = std::make_shared<Cancelling>(*block(true));
        // A full run first counts the drops, from which the points for cancelling are chosen.
        REQUIRE(Job(counting, ModelTop).calculate(*cancelled));

        const long all = counting->drops;
        for (const long cancelAt : {1L, all / 2, kind == "pencil" ? all * 3 / 4 : all}) {
            const auto model = std::make_shared<Cancelling>(*block(true));
            model->cancelAt = cancelAt;
            // Cleared each time, so that the mark seen afterwards can only have been set by the
            // cancelled calculation.
            cancelled->ClearDirty();
            CHECK_FALSE(Job(model, ModelTop).calculate(*cancelled, model->progress));
            CHECK(cancelled->IsDirty());
        }
    }
}
