#include "support/ui/RunningProgram.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

/// From the start of the process to its first painted window.
void startup(benchmark::State& state)
{
    for (auto _ : state) {
        std::optional<RunningProgram> program(std::in_place);
        if (!program->waitForWindow()) {
            state.SkipWithError("the program showed no window");
            break;
        }
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(startup)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
