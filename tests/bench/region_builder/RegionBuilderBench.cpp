#include "region_builder/RegionMap.h"
#include "support/RegionInput.h"

#include <benchmark/benchmark.h>

namespace {

/// 100 by 100 crossing lines, turned by the argument in degrees; all faces are picked and outlined.
void region_builder(benchmark::State& state)
{
    const auto lines = shapes::crossingLines(100, static_cast<double>(state.range(0)));
    for (auto _ : state) {
        select_areas::RegionMap map;
        map.build(lines, {});
        for (select_areas::FaceId id = 0; id < map.faceCount(); ++id)
            map.selectFace(id);
        state.counters["faces"] = static_cast<double>(map.faceCount());
        state.counters["outlines"] = static_cast<double>(map.selectedOutlines().size());
    }
}

} // namespace

BENCHMARK(region_builder)->Arg(0)->Arg(31)->UseRealTime()->Unit(benchmark::kMillisecond);
