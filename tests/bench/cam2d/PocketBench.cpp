/*
 * Times the clearing of a plate with islands, by offset rings at a narrow and a wide stepover and
 * by raster lines. A round that yields no paths marks the benchmark as failed, so that a quick
 * failure does not pass for a good time.
 */
#include "cam2d/OffsetPocket.h"
#include "cam2d/PocketRaster.h"
#include "support/Shapes.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double CutterRadius = 3.175 / 2.0;
constexpr double Stepover = 1.27;

void pocket_offset(benchmark::State& state)
{
    for (auto _ : state) {
        cam::OffsetPocket pocket;
        pocket.radius = CutterRadius;
        pocket.stepover = Stepover;
        pocket.tolerance = 0.01;
        // Built anew in each round, so its cost is part of the time; pocket_raster makes its
        // outlines once, before the loop.
        pocket.contours = shapes::plateWithIslands();
        if (!pocket.Calculate() || pocket.results.empty())
            state.SkipWithError("no paths");
    }
}

/// Rings further apart than the radius, which have to look for the material left between them.
void pocket_offset_wide(benchmark::State& state)
{
    for (auto _ : state) {
        cam::OffsetPocket pocket;
        pocket.radius = CutterRadius;
        // About 2.38 against a radius of 1.5875, yet still less than the cutter's diameter of
        // 3.175.
        pocket.stepover = 1.5 * CutterRadius;
        pocket.tolerance = 0.01;
        pocket.contours = shapes::plateWithIslands();
        if (!pocket.Calculate() || pocket.results.empty())
            state.SkipWithError("no paths");
    }
}

void pocket_raster(benchmark::State& state)
{
    const shapes::Outlines outlines = shapes::plateWithIslands();
    for (auto _ : state) {
        if (cam::PocketRaster(outlines, CutterRadius, Stepover, 0.0, true, false, kr::progress::Create()).empty())
            state.SkipWithError("no paths");
    }
}

} // namespace

BENCHMARK(pocket_offset)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(pocket_offset_wide)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(pocket_raster)->UseRealTime()->Unit(benchmark::kMillisecond);
