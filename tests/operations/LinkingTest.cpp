/*
 * Checks how separate cutting paths become one toolpath. Paths go into a MoveLinker, directly or
 * through an ArcFitter that replaces points with arcs, and the link methods added to the linker
 * decide which gaps may be bridged. The finished moves are read back through Recording, where the
 * tests count cuts and arcs. One test calls the link methods directly to see how high each crosses
 * a dome.
 */
#include "Jobs.h"

#include <numbers>

#include "operations/ArcFitter.h"
#include "operations/DropContext.h"

namespace {

constexpr double ArcTolerance = 0.01;

Recording finish(MoveLinker& linker)
{
    MoveList moves;
    linker.GetMoves(moves);
    return Recording(moves);
}

/// Starts at angle 0 round the origin, with a point every degree; negative turns run clockwise.
CPolyline circle(double radius, double turns, double rise = 0.0)
{
    CPolyline path;
    const int steps = static_cast<int>(std::abs(turns) * 360.0);
    for (int i = 0; i <= steps; ++i)
        path.AddPoint(Point(radius, 0.0, rise * i / steps).RotatedZ(2.0 * std::numbers::pi * turns * i / steps));
    return path;
}

} // namespace

TEST_CASE("paths are joined nearest first, and chains end to start")
{
    // The third path starts 1 mm from the end of the first, and ends 1 mm in XY but 5 mm in height
    // from the start of the second, so nearest first gives the order first, third, second. A
    // height limit of 1 refuses the last gap and -1 lets it through: 10 + 1 + 10 + 1 + 10 = 32.
    const auto cutsWith = [](const std::shared_ptr<link_method>& method) {
        MoveLinker linker;
        linker.AddLinkMethod(method);
        linker.AddPath({{0, 0, 0}, {10, 0, 0}});
        linker.AddPath({{0, 2, 5}, {10, 2, 5}});
        linker.AddPath({{10, 1, 0}, {0, 1, 0}});
        return finish(linker).cuts;
    };
    CHECK(cutsWith(std::make_shared<NoLinker>()).size() == 3);
    CHECK(cutsWith(MakeDirectLinker(1.5, 1.0)).size() == 2);
    const auto joined = cutsWith(MakeDirectLinker(1.5, -1.0));
    REQUIRE(joined.size() == 1);
    CHECK(joined[0].LengthXY() == doctest::Approx(32.0));
}

TEST_CASE("links pass over the model or not at all")
{
    const Job job(surfaces::dome(Job::Centre, 4.0), 8.0);
    const cam::DropContext context{job.model, job.region, {}, job.box, surfaces::ballCutter(1.5), Tolerance, 0.3};
    const Point from(4, 12, 0);
    const Point to(20, 12, 0);
    // Gives the top of the link, or nothing when the method refuses; a refusal must also leave the
    // polyline empty.
    const auto highestOf = [&](const std::shared_ptr<link_method>& method, const Point& end) {
        CPolyline link;
        const bool linked = method->Link(from, end, link);
        CHECK(linked != link.IsEmpty());
        return linked ? std::optional(link.GetBounds().max.z) : std::nullopt;
    };
    CHECK_FALSE(highestOf(MakeClearanceLinker(context, 3.0), to));
    CHECK(highestOf(MakeClearanceLinker(context, 5.0), to) == 5.0);
    CHECK_FALSE(highestOf(MakeClearanceLinker(context, 9.0), to));
    // The ends are 16 mm apart, so a limit of 20 admits this link and one of 10 refuses it.
    CHECK(highestOf(MakeParallelPathLinker(context, 20.0, 1.0), to).value() == doctest::Approx(4.0).epsilon(0.01));
    CHECK_FALSE(highestOf(MakeParallelPathLinker(context, 10.0, 1.0), to));

    // This end is 3.5 mm from the start, on the side away from the dome, so neither distance nor
    // the model explains the refusal.
    const Point outside(0.5, 12, 0);
    CHECK_FALSE(highestOf(MakeClearanceLinker(context, 5.0), outside));
    CHECK_FALSE(highestOf(MakeParallelPathLinker(context, 20.0, 1.0), outside));
}

TEST_CASE("fitted arcs stay within the tolerance of their points")
{
    CPolyline straight;
    CPolyline rough = circle(10.0, 0.5);
    for (int i = 0; i < rough.Size(); ++i) {
        straight.AddPoint(0.1 * i, 0.05 * i, 0.0);
        // The radius of 10 wanders by at most 10 * 0.0003 = 0.003 mm, inside the tolerance of
        // 0.01, so one arc must still fit.
        rough[i] *= 1.0 + 0.0003 * std::sin(7.0 * i);
    }
    CPolyline hook{{10, -20, 0}};
    hook.Append(circle(10.0, 0.25)).Append(-20, 10, 0);

    const std::tuple<const char*, CPolyline, int> cases[] = {{"full circle", circle(10.0, 1.0), 2},
                                                             {"clockwise", circle(10.0, -0.75), 1},
                                                             {"rough", rough, 1},
                                                             {"between lines", hook, 1},
                                                             {"straight", straight, 0},
                                                             {"helix", circle(10.0, 0.5, 1.0), 0},
                                                             {"too few points", circle(10.0, 0.025), 0},
                                                             {"more than a lap", circle(10.0, 1.05), 2}};
    for (const auto& [name, path, arcs] : cases) {
        INFO(std::string(name));
        MoveLinker linker;
        ArcFitter(ArcTolerance, ArcTolerance, 1e-8, 1.5, linker).AddPath(path);
        const Recording fitted = finish(linker);
        CHECK(fitted.arcs == arcs);
        REQUIRE(fitted.cuts.size() == 1);
        // Both directions are needed: half a circle lies wholly on the full one, so a single
        // measure could miss a part left out.
        CHECK(path.MaxDistance(fitted.cuts[0], 0.0) <= ArcTolerance);
        CHECK(fitted.cuts[0].MaxDistance(path, 0.0) <= ArcTolerance);
    }
}

TEST_CASE("a link takes the cutter all the way to an arc that opens the next path")
{
    MoveLinker linker;
    linker.AddLinkMethod(MakeDirectLinker(2.0, -1.0));
    ArcFitter fitter(ArcTolerance, ArcTolerance, 1e-8, 1.5, linker);
    fitter.AddPath({{20, 0, 0}, {11, 0, 0}});
    fitter.AddPath(circle(10.0, 0.25));
    const Recording linked = finish(linker);
    CHECK(linked.cuts.size() == 1);
    CHECK(linked.arcs == 1);
}
