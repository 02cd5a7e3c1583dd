/*
 * Times the calculation of a pocket toolpath for a plate with islands, with the tool and cutting
 * settings made once before the loop.
 */
#include "foundation/progress.h"
#include "support/Shapes.h"
#include "toolpaths/ToolpathInputs.h"
#include "toolpaths/ToolpathResult.h"
#include "toolpaths/kinds/PocketToolpath.h"

#include <benchmark/benchmark.h>

namespace {

/// The work of `pocket_offset` at five depths, with the test of every link.
void pocket_toolpath(benchmark::State& state)
{
    PocketToolpath pocket(nullptr, "pocket");
    pocket.toolRef()->setDiameter(3.175);
    pocket.setStepover(1.27);
    pocket.setStepdown(1.0);
    pocket.setEndDepth(Parameter(5.0));

    ToolpathInputs inputs;
    inputs.outlines = shapes::plateWithIslands();
    inputs.retractHeight = 5.0;
    for (auto _ : state) {
        // An empty result is reported as an error, so that a calculation without moves does not
        // pass for a fast one.
        if (pocket.calculate(inputs, kr::progress::Create())->moves.empty())
            state.SkipWithError("no moves");
    }
}

} // namespace

BENCHMARK(pocket_toolpath)->UseRealTime()->Unit(benchmark::kMillisecond);
