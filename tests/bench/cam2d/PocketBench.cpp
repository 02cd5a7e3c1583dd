#include "cam2d/OffsetPocket.h"
#include "cam2d/PocketRaster.h"
#include "support/Shapes.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kRadius = 3.175 / 2.0;
constexpr double kStepover = 1.27;

/// A plate of 600 by 400 with 200 round islands of three sizes.
shapes::Outlines plateWithIslands()
{
    shapes::Outlines outlines{shapes::rectangle(0, 0, 600, 400)};
    for (int i = 0; i < 200; ++i)
        outlines.push_back(shapes::disc({15.0 + i % 20 * 30.0, 20.0 + i / 20 * 40.0}, 6.0 + i % 3, 64));
    return outlines;
}

void pocket_offset(benchmark::State& state)
{
    for (auto _ : state) {
        cam::OffsetPocket pocket;
        pocket.radius = kRadius;
        pocket.stepover = kStepover;
        pocket.tolerance = 0.01;
        pocket.contours = plateWithIslands();
        if (!pocket.Calculate() || pocket.results.empty())
            state.SkipWithError("no paths");
    }
}

void pocket_raster(benchmark::State& state)
{
    const shapes::Outlines outlines = plateWithIslands();
    for (auto _ : state) {
        if (cam::PocketRaster(outlines, kRadius, kStepover, 0.0, true, false, kr::progress::Create()).empty())
            state.SkipWithError("no paths");
    }
}

} // namespace

BENCHMARK(pocket_offset)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(pocket_raster)->UseRealTime()->Unit(benchmark::kMillisecond);
