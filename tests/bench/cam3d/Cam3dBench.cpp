/*
 * Times the 3-D machining of wavy surfaces: single cutter drops on a relief and on a mesh, and
 * whole finishing and roughing runs on a deeper relief. Targets are built before the loops and
 * shared by the rounds, while the engines are made anew in each. Both drop benchmarks go through
 * dropRows, so they differ only in the target and in the use of threads.
 */
#include <benchmark/benchmark.h>

#include "cam3d/Finish3D.h"
#include "cam3d/ParallelRough3D.h"
#include "foundation/ThreadPool.h"
#include "machining/CTool.h"
#include "support/Shapes.h"
#include "support/Surfaces.h"

namespace {

// At 0.1 mm apart, 1000 drops make up the 100 mm side of the surface.
constexpr int DropsPerSide = 1000;
constexpr double StockSide = 300.0;

/// Drops a 3 mm ball along some of the rows that cover 100 by 100 mm.
void dropRows(const cam::DropCutterTarget& target, int first, int end)
{
    const kr::drop_cutter ball = surfaces::ballCutter(1.5);
    for (int row = first; row < end; ++row) {
        // The 0.3 keeps the drops off the corners of the 0.2 mm grid: they fall at 0.03, 0.13,
        // 0.23 and so on up to 99.93 mm.
        for (int column = 0; column < DropsPerSide; ++column)
            benchmark::DoNotOptimize(target.DropAt(Point2d(column + 0.3, row + 0.3) * 0.1, ball, 0.0));
    }
}

/// The waves, 20 mm from crest to trough, on the grid of a resolution preset.
std::shared_ptr<art::ArtDropCutterTarget> deepRelief(int preset)
{
    // Preset 0 gives 1000 cells a side of 0.3 mm each. Any other gives 4473 a side, the root of 20
    // million rounded up, or about 0.067 mm each.
    const double cells = preset == 0 ? 1e6 : 20e6;
    // A height of 2 becomes 0 and a span of 6 becomes 20.
    const auto height = [](double x, double y) { return (surfaces::waves(x, y) - 2.0) * 20.0 / 6.0; };
    return surfaces::relief(height, StockSide, StockSide / std::ceil(std::sqrt(cells)));
}

void drop_cutter(benchmark::State& state)
{
    const auto target = surfaces::relief(surfaces::waves, 100.0, 0.2);
    for (auto _ : state)
        dropRows(*target, 0, DropsPerSide);
    state.SetItemsProcessed(state.iterations() * DropsPerSide * DropsPerSide);
}

void mesh_drop(benchmark::State& state)
{
    const auto target = surfaces::mesh(surfaces::waves, 100.0, 0.2);
    kr::ThreadPool pool(8);
    // The pool hands out ranges of rows, with end not included, and the threads share one target
    // that they only read.
    for (auto _ : state)
        kr::parallel_for(pool, DropsPerSide, [&](int first, int end) { dropRows(*target, first, end); });
    state.SetItemsProcessed(state.iterations() * DropsPerSide * DropsPerSide);
}

void finish3d(benchmark::State& state)
{
    const auto target = deepRelief(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        cam::Finish3D engine({shapes::rectangle(0, 0, StockSide, StockSide)},
                             {.stepover = 0.3, .cutter = surfaces::ballCutter(3.175 / 2.0)}, kr::progress::Create());
        benchmark::DoNotOptimize(engine.Calculate(target));
    }
}

void rough3d(benchmark::State& state)
{
    const auto target = deepRelief(0);
    for (auto _ : state) {
        cam::ParallelRough3D engine;
        engine.tool = CTool::CreateFlat(1, 6.35, 25.0, 6.35, 60.0, 2);
        engine.stepover = 3.0;
        engine.stepdown = 2.0;
        engine.stockToLeave = 0.5;
        engine.topZ = 20.0;
        engine.boundaries = {shapes::rectangle(0, 0, StockSide, StockSide)};
        engine.progress = kr::progress::Create();
        benchmark::DoNotOptimize(engine.Calculate(target));
    }
}

BENCHMARK(drop_cutter)->UseRealTime()->Unit(benchmark::kMillisecond);
// Measured by the clock, as processor time of the main thread would leave out the work of the
// pool.
BENCHMARK(mesh_drop)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(finish3d)->ArgName("preset")->Arg(0)->Arg(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(rough3d)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
