#include "support/PeakMemory.h"
#include "support/model/Reliefs.h"

#include <benchmark/benchmark.h>

namespace {

/// Ten components on 300 by 300 mm at four million cells: merged, meshed and drawn.
void relief_rebuild(benchmark::State& state)
{
    using namespace reliefs;
    const auto doc = vlArtDoc::create();
    doc->initializeDocument(300, 300, art::DocResolution::FourMillion);
    const art::ComponentList components{
        slab(*doc, shapes::rectangle(5, 5, 290, 290), 4),
        waves(*doc, shapes::rectangle(10, 10, 280, 130), 512),
        hemisphere(*doc, {150, 150}, 100),
        raised(*doc, {shapes::star({60, 240}, 50, 20)}, {.shapeType = art::ShapeType::Angle}),
        raised(*doc, shapes::letters(25, 50), {.shapeType = art::ShapeType::Round}),
        wedge(*doc, 200, 200, 0.4, {.angle = 30, .offsetX = 230, .offsetY = 230}),
        pill({30, 30, 0}, {270, 60, 5}, 20, 10),
        pill({30, 280, 0}, {270, 280, 0}, 12, 12),
        ramp(shapes::rectangle(200, 20, 90, 200), 0.02),
        funnel({80, 80}, 70, 10),
    };
    doc->setComponents(components, vlArtDoc::Rebuild::Later);

    for (auto _ : state) {
        doc->rebuildCompositeModel();
        if (!waitForComposite(*doc))
            state.SkipWithError("the rebuild did not finish");
    }
    state.counters["process_peak_MiB"] = peakMebibytes();
}

} // namespace

BENCHMARK(relief_rebuild)->UseRealTime()->Unit(benchmark::kMillisecond);
