/*
 * Times the nesting of fifty parts on a 600 by 600 sheet and reports how densely they were packed
 * and how much memory was used at the peak. Each round builds a new job, prepares it and then
 * searches.
 */
#include "editing/Nest.h"
#include "foundation/progress.h"
#include "support/NestShapes.h"
#include "support/PeakMemory.h"
#include "support/model/Vectors.h"

#include <benchmark/benchmark.h>

namespace {

/// Five copies of ten shapes, spread out beside the stock.
ElementList fiftyParts()
{
    ElementList elements;
    for (int copy = 0; copy < 5; ++copy) {
        // Copy 0 stands at x = -200 and copy 4 at -1000, with its ten shapes 200 apart in y.
        Point2d place(-200.0 * (copy + 1), 0.0);
        for (const shapes::Outlines& part : shapes::nestParts()) {
            for (CPolyline2d outline : part) {
                // The outlines of one part move by the same amount, so holes stay in place within
                // it.
                outline.Translate(place);
                elements.append(vectors::polyline(outline));
            }
            place.y += 200.0;
        }
    }
    return elements;
}

void nest(benchmark::State& state)
{
    const ElementList parts = fiftyParts();
    for (auto _ : state) {
        // The fixed seed lets runs be compared.
        NestJob job(parts, {.rotations = 4, .seed = 1}, 600.0, 600.0);
        job.prepare(kr::progress::Create());
        job.search(kr::progress::Create());
        // Leaving parts out would make the job easier, so such a round does not count.
        if (!job.warning().isEmpty())
            state.SkipWithError("some parts were left out");
        state.counters["density"] = job.density();
    }
    state.counters["peak_MiB"] = peakMebibytes();
}

} // namespace

BENCHMARK(nest)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
