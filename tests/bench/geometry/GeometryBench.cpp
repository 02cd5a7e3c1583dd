/*
 * Times the joining of loose two-point segments into outlines and the building of regions from
 * letters inside a border. Each benchmark makes its input once, ahead of the timed loop. The sizes
 * of the results are published as counters, so a change in outcome shows beside the time.
 */
#include "foundation/progress.h"
#include "geometry/JoinOpenVectors.h"
#include "geometry/Regions.h"
#include "support/Shapes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

/// Half of the segments make one long outline, the rest many short ones.
std::vector<CPolyline> shuffledSegments(int count)
{
    constexpr int ShortOutline = 50;
    shapes::Outlines outlines{shapes::disc({}, count / 10.0, count / 2)};
    // With a count of 5,000 this adds 2500 / 50 = 50 small outlines in two rows of 25. A radius of
    // 5 at a spacing of 12 keeps neighbours 2 apart, so no two of them share a point.
    for (int i = 0; i < count / 2 / ShortOutline; ++i)
        outlines.push_back(shapes::disc({i % 25 * 12.0, i / 25 * 12.0}, 5.0, ShortOutline));

    std::mt19937 random(1);
    std::vector<CPolyline> segments;
    for (const CPolyline& outline : shapes::atHeight(outlines)) {
        for (int i = 1; i < outline.Size(); ++i) {
            segments.push_back({outline[i - 1], outline[i]});
            if (random() % 2 == 0)
                segments.back().Reverse();
        }
    }
    std::ranges::shuffle(segments, random);
    return segments;
}

void join_open_vectors(benchmark::State& state)
{
    const std::vector<CPolyline> segments = shuffledSegments(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The counters read both vectors after the call, so each iteration starts from a fresh
        // copy and an empty result; the copy is part of the measured time.
        std::vector<CPolyline> open = segments;
        std::vector<CPolyline> closed;
        JoinOpenVectors(open, closed, 0.001);
        state.counters["open"] = static_cast<double>(open.size());
        state.counters["closed"] = static_cast<double>(closed.size());
    }
}

void make_regions(benchmark::State& state)
{
    const shapes::Outlines outlines = shapes::withBorder(shapes::letters(2000), 10.0);
    for (auto _ : state) {
        const auto regions = MakeRegions(outlines, RegionMerge::Merge, 0.001, kr::progress::Create());
        state.counters["regions"] = static_cast<double>(regions.size());
    }
}

} // namespace

BENCHMARK(join_open_vectors)->Arg(5'000)->Arg(50'000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(make_regions)->UseRealTime()->Unit(benchmark::kMillisecond);
