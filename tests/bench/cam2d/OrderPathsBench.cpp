/*
 * Times the ordering of short, randomly placed paths at counts on both sides of a limit in the
 * algorithm.
 */
#include "cam2d/OrderPaths.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

void order_paths(benchmark::State& state)
{
    // Keeps its default seed, so each run orders the same paths.
    std::mt19937 random;
    std::uniform_real_distribution<double> place(0.0, 600.0);
    std::uniform_real_distribution<double> reach(-5.0, 5.0);
    std::vector<CPolyline> paths;
    for (int i = 0; i < state.range(0); ++i) {
        const Point start{place(random), place(random), 0.0};
        paths.push_back({start, start + Point{reach(random), reach(random), 0.0}});
    }

    for (auto _ : state) {
        // OrderPaths works in place, so each round needs the unordered paths again; the copy is
        // part of the time.
        std::vector<CPolyline> ordered = paths;
        cam::OrderPaths(ordered);
        benchmark::DoNotOptimize(ordered);
    }
}

// 1999 paths are the most that still get the genetic search.
BENCHMARK(order_paths)->Arg(1999)->Arg(2000)->Arg(20000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
