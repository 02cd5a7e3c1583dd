#include "support/PeakMemory.h"
#include "support/model/SimulatedJobs.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int PointsPerRow = 1250;
constexpr double Stepover = 0.25;
constexpr int FastForwardPoints = 2000;

/// A 6.35 mm ball finishes waves on 300 by 200 mm at high resolution; a million moves cover the whole stock.
/// Every fast-forward tick is followed by a snapshot with its tile meshes, which is the most that a playback asks.
void simulate(benchmark::State& state)
{
    const int rows = int(state.range(0)) / PointsPerRow;
    const CPolyline path =
        simulated::raster({{0, 0, 0}, {300, rows * Stepover, 0}}, PointsPerRow, rows,
                          [](double x, double y) { return 2 * std::sin(x / 9) * std::cos(y / 7) - 3; });
    SimulationManager manager(nullptr,
                              simulated::job({{0, 0, -12}, {300, 200, 0}}, SimulatedDocument::HighResolutionCells,
                                             {{simulated::ball(6.35), {path}}}));
    SimulationDataPtr shown;
    QObject::connect(&manager, &SimulationManager::dataReady, [&](SimulationDataPtr data) { shown = std::move(data); });

    for (auto _ : state) {
        manager.buildActions(nullptr);
        manager.restart();
        while (!manager.isComplete()) {
            manager.step(FastForwardPoints);
            manager.render();
        }
    }
    state.counters["process_peak_MiB"] = peakMebibytes();
}

} // namespace

BENCHMARK(simulate)->Arg(100'000)->Arg(1'000'000)->UseRealTime()->Unit(benchmark::kMillisecond);
