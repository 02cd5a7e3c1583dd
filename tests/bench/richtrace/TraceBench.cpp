/*
 * Runs a whole tracing chain on a generated bitmap: outlines are traced, turned into points,
 * simplified and, where that succeeds, fitted with curves. The bitmap is made once, and each
 * iteration traces a copy.
 */
#include "richtrace/Trace.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

/// Random values on a coarse grid, blended smoothly and cut at their mean.
RichTrace::Image smoothedNoise(int size, int cell)
{
    // A pixel reads the knot of its cell and the next one. For size 4000 and cell 14 there are 285
    // + 2 = 287 knots; pixel 3999 is in cell 285 and reads knot 286, the last.
    const int knots = size / cell + 2;
    std::mt19937 random(1);
    std::uniform_real_distribution<double> level(-1.0, 1.0);
    std::vector<double> levels(static_cast<std::size_t>(knots) * knots);
    for (double& each : levels)
        each = level(random);

    const auto blend = [cell](double a, double b, int position) {
        const double t = static_cast<double>(position % cell) / cell;
        // The weight has zero slope at both ends, so cells meet without a crease; t = 0.25 gives
        // 0.15625.
        return std::lerp(a, b, t * t * (3.0 - 2.0 * t));
    };
    RichTrace::Image image;
    image.Create(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double* corner = &levels[y / cell * knots + x / cell];
            image.Set(x, y, blend(blend(corner[0], corner[1], x), blend(corner[knots], corner[knots + 1], x), y) > 0.0);
        }
    }
    return image;
}

void trace(benchmark::State& state)
{
    const RichTrace::Image noise = smoothedNoise(4000, 14);
    const std::atomic<bool> cancelled = false;
    for (auto _ : state) {
        RichTrace::Image image = noise;
        const std::vector<RichTrace::Outline> outlines = RichTrace::TraceAll(image, 1, cancelled);
        for (const RichTrace::Outline& outline : outlines) {
            RichTrace::Polygon polygon = RichTrace::ToPoints(outline);
            if (RichTrace::SimplifyPolygon(polygon, {}))
                benchmark::DoNotOptimize(RichTrace::FitCurves(polygon, {}));
        }
        state.counters["outlines"] = static_cast<double>(outlines.size());
    }
}

} // namespace

BENCHMARK(trace)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
