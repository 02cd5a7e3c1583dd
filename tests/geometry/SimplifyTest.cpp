#include "Checks.h"
#include "foundation/progress.h"
#include "geometry/Pointf.h"
#include "geometry/RemoveDuplicates.h"

TEST_CASE("all kinds of polyline simplify alike and stay within the tolerance")
{
    const CPolyline2d original = shapes::disc({3, 4}, 20, 1001);
    CPolyline2d flat = original;
    CPolyline spatial(original);
    std::vector<Pointf> compact = original.ToPointfList();

    const int removed = flat.Simplify(0.05);
    CHECK(removed > 900);
    CHECK(original.MaxDistance(flat) <= 0.05);
    CHECK(flat.IsClosed());
    CHECK(spatial.Simplify(0.05) == removed);
    CHECK(SimplifyPointf(compact, 0.05) == removed);
}

TEST_CASE("simplifying counts what it removes, except exact repeats")
{
    struct Case {
        CPolyline line;
        int counted;
        int left;
    };
    for (auto [line, counted, left] :
         {Case{{{0, 0, 0}, {5, 0.1, 0}, {10, 0, 0}}, 1, 2}, Case{{{0, 0, 0}, {5, 0.11, 0}, {10, 0, 0}}, 0, 3},
          Case{{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1, 2}, Case{{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, 0, 1}}) {
        CHECK(line.Simplify(0.1) == counted);
        CHECK(line.Size() == left);
    }
    CPolyline2d speck{{0, 0}, {0.2, 0.01}, {0.4, 0}};
    CHECK(speck.Simplify(0.5) == 2);
}

TEST_CASE("a plunge and retract survives in a very long polyline")
{
    CPolyline line;
    for (int i = 0; i < 120'000; ++i) {
        line.AddPoint(i * 0.01, 0, 0);
        if (i == 60'000)
            line.Append(i * 0.01, 0, -5).Append(i * 0.01, 0, 0);
    }
    line.Simplify(0.001);
    CHECK(line.GetBounds().min.z == -5);
    CHECK(line.Size() == 5);
}

TEST_CASE("chunks keep their ends, and a cancelled run changes nothing")
{
    CPolyline line;
    for (int i = 0; i < 10; ++i)
        line.AddPoint(i, 0, 0);
    const auto cancelled = kr::progress::Create();
    cancelled->Kill();
    CHECK(line.SimplifyChunked(1, cancelled, 4) == 0);
    CHECK(line.Simplify(1, cancelled) == 0);
    CHECK(line.SimplifyChunked(1, kr::progress::Create(), 4) == 4);
    CHECK(samePoints(line, {{0, 0, 0}, {3, 0, 0}, {4, 0, 0}, {7, 0, 0}, {8, 0, 0}, {9, 0, 0}}));
}

TEST_CASE("only true copies count as duplicates")
{
    const auto survivors = [](const shapes::Outlines& outlines) {
        std::vector<CPolyline> list = shapes::atHeight(outlines);
        RemoveDuplicates(list, 0.01);
        return list.size();
    };
    const CPolyline2d square = shapes::rectangle(0, 0, 10, 10);
    CPolyline2d resampled = shapes::rectangle(0.001, 0, 10, 10);
    resampled.Subdivide(0.7, true);
    resampled.Reverse();

    CHECK(survivors({square, resampled, square, {}}) == 1);
    CHECK(survivors({square, {}}) == 2);
    CHECK(survivors({square, {{0, 0}, {10, 0}, {10, 10}, {0, 0}}}) == 2);
    CHECK(survivors({square, {{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}}}) == 2);

    std::vector<CPolyline> stacked{CPolyline(square, 0), CPolyline(square, -1)};
    RemoveDuplicates(stacked, 0.01, false);
    CHECK(stacked.size() == 2);
    RemoveDuplicates(stacked, 0.01);
    CHECK(stacked.size() == 1);
}
