#include "Checks.h"
#include "geometry/FitCurve.h"
#include "geometry/IsCircle.h"
#include "geometry/JoinOpenVectors.h"

using doctest::Approx;

namespace {

struct Joined {
    std::vector<CPolyline> open;
    std::vector<CPolyline> closed;
};

Joined join(const shapes::Outlines& strokes)
{
    Joined result{shapes::atHeight(strokes), {}};
    JoinOpenVectors(result.open, result.closed, 0.001);
    return result;
}

} // namespace

TEST_CASE("a fitted chain is unbroken and passes near every point")
{
    CPolyline2d spur{{0, 0}, {0, 0}, {5, 0}, {0, 0}, {0, 5}, {0, 5}};
    for (const CPolyline2d& run : {shapes::ellipse({}, 20, 8), shapes::star({}, 10, 4), spur}) {
        const std::vector<Point2d> chain = FitCurve(run.Points(), 0.05);
        REQUIRE(chain.size() % 4 == 0);
        CPolyline2d curve{run.First()};
        for (std::size_t i = 0; i < chain.size(); i += 4) {
            CHECK(chain[i] == curve.Last());
            for (int step = 1; step <= 200; ++step)
                curve.AddPoint(EvaluateBezier(3, {&chain[i], 4}, step / 200.0));
        }
        CHECK(curve.Last() == run.Last());
        CHECK(run.MaxDistance(curve) < 0.051);
    }
    CHECK(FitCurve(shapes::disc({}, 10).Points(), 0.05).size() <= 4 * 12);
    CHECK(FitCurve({{0, 0}, {3, 0}}, 0.1) == std::vector<Point2d>{{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    CHECK(FitCurve({{1, 1}, {1, 1}, {1, 1}}, 0.1).empty());
}

TEST_CASE("only a whole round outline is a circle")
{
    Point2d centre;
    double radius = 0;
    const auto isCircle = [&](const CPolyline2d& outline) { return IsCircle(CPolyline(outline), 0.1, centre, radius); };
    CPolyline2d disc = shapes::disc({3, 4}, 10, 64);
    REQUIRE(isCircle(disc));
    CHECK(centre == Point2d(3, 4));
    CHECK(radius == Approx(10));

    CHECK_FALSE(isCircle(shapes::disc({}, 10, 14)));
    CHECK_FALSE(isCircle(shapes::ellipse({}, 10, 9.5, 64)));
    CPolyline2d notched = disc;
    notched[8] = centre + (disc[8] - centre) * 0.94;
    CHECK_FALSE(isCircle(notched));
    disc.Trim(49);
    CHECK_FALSE(isCircle(disc));
}

TEST_CASE("outlines cut into shuffled segments are put together again")
{
    const shapes::Outlines letters = shapes::letters(12);
    std::mt19937 random(9);
    shapes::Outlines segments;
    double area = 0;
    for (const CPolyline2d& outline : letters) {
        area += outline.Area();
        for (int i = 1; i < outline.Size(); ++i) {
            segments.push_back({outline[i - 1] + Point2d(0.0003, 0), outline[i]});
            if (random() % 2)
                segments.back().Reverse();
            if (random() % 5 == 0)
                segments.push_back(CPolyline2d(segments.back()));
        }
    }
    std::ranges::shuffle(segments, random);

    const Joined joined = join(segments);
    CHECK(joined.open.empty());
    CHECK(joined.closed.size() == letters.size());
    double joinedArea = 0;
    for (const CPolyline& outline : joined.closed) {
        CHECK(outline.IsClosed());
        joinedArea += CPolyline2d(outline).Area();
    }
    CHECK(joinedArea == Approx(area).epsilon(1e-3));
}

TEST_CASE("an arc joins its chord, but a stroke does not join one that runs along it")
{
    CPolyline2d arc = shapes::disc({}, 10, 32);
    arc.Trim(17);
    const Joined shapeOfD = join({arc, {arc.First(), arc.Last()}});
    CHECK(shapeOfD.open.empty());
    CHECK(shapeOfD.closed.size() == 1);

    CHECK(join({{{0, 0}, {10, 0}}, {{10, 0}, {4, 0.002}}}).open.size() == 2);
    CHECK(join({{{0, 0}, {10, 0}}, {{10.002, 0}, {20, 0}}}).open.size() == 2);
    CHECK(join({{{0, 0}, {0.0005, 0}}}).open.size() == 1);
    const Joined corner = join({{{10, 10}, {10, 0}}, {{0, 0}, {10, 0}}});
    CHECK(samePoints(corner.open.at(0), {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}));
}

TEST_CASE("a very short stroke closes its outline, but a stray speck on a corner stays out of it")
{
    const auto segmentsOf = [](const CPolyline2d& outline) {
        shapes::Outlines segments;
        for (int i = 1; i < outline.Size(); ++i)
            segments.push_back({outline[i - 1], outline[i]});
        return segments;
    };
    const CPolyline2d chamfered{{0.005, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0.005}, {0.005, 0}};
    for (const CPolyline2d& outline : {chamfered, shapes::disc({}, 1, 1000)}) {
        const Joined joined = join(segmentsOf(outline));
        CHECK(joined.open.empty());
        REQUIRE(joined.closed.size() == 1);
        CHECK(joined.closed[0].Length() == Approx(outline.Length()).epsilon(1e-3));
    }

    shapes::Outlines specked = segmentsOf(shapes::rectangle(0, 0, 10, 10));
    specked.push_back({{0, 0}, {-0.005, 0}});
    const Joined joined = join(specked);
    CHECK(joined.open.size() == 1);
    CHECK(joined.closed.size() == 1);
}
