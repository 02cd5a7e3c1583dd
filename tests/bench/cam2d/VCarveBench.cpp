/*
 * Times the V-carving of 500 letters, which are made once before the loop and copied into a new
 * engine each round.
 */
#include "cam2d/VCarve2D.h"
#include "support/Shapes.h"

#include <benchmark/benchmark.h>

namespace {

void vcarve(benchmark::State& state)
{
    const shapes::Outlines letters = shapes::letters(500, 20.0);
    for (auto _ : state) {
        cam::VCarve2D carve;
        carve.maxDepth = 10.0;
        carve.contours = letters;
        benchmark::DoNotOptimize(carve.Calculate());
    }
}

BENCHMARK(vcarve)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
