/*
 * Measures two costs of relief work: rebuilding the composite of a document with many kinds of
 * component, and passing a height map through a compressed stream and back. The first asks for a
 * rebuild and waits for it in each iteration. The second times saving and opening with separate
 * stopwatches inside one iteration, and reports each as a mean.
 */
#include "foundation/BinaryFileCompressed.h"
#include "foundation/Stopwatch.h"
#include "relief/ReliefPayload.h"
#include "support/PeakMemory.h"
#include "support/model/Reliefs.h"

#include <benchmark/benchmark.h>

#include <cmath>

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
    // The loop below asks for each rebuild itself.
    doc->setComponents(components, vlArtDoc::Rebuild::Later);

    for (auto _ : state) {
        doc->rebuildCompositeModel();
        if (!waitForComposite(*doc))
            state.SkipWithError("the rebuild did not finish");
    }
    state.counters["process_peak_MiB"] = peakMebibytes();
}

/// Hills on a round plate, empty outside it: what a component's own map holds.
art::relief plate(int side)
{
    art::relief map(side, side, art::relief::Empty);
    const double centre = side / 2.0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The test is strict: with a side of 4000 the cell (0, 2000) is exactly 2000 from the
            // centre and stays empty, while (1, 2000) gets a height. Heights lie between 2 and 8.
            if (std::hypot(x - centre, y - centre) < centre)
                map.set(x, y, float(5.0 + 3.0 * std::sin(x / 70.0) * std::cos(y / 50.0)));
        }
    }
    return map;
}

/// A 4,000 by 4,000 map written into the compressed stream of a saved design, and read back.
void relief_payload(benchmark::State& state)
{
    const art::relief map = plate(4000);
    double saving = 0.0;
    double opening = 0.0;
    std::size_t stored = 0;
    for (auto _ : state) {
        const kr::Stopwatch saveTime;
        kr::binary_file_writer_compressed writer;
        if (!art::WriteRelief(writer, map))
            state.SkipWithError("the map was not written");
        std::string bytes = std::move(writer.Data());
        saving += saveTime.Seconds();
        // The size has to be read before the string is moved into the reader, which leaves its
        // content unspecified.
        stored = bytes.size();

        const kr::Stopwatch openTime;
        kr::binary_file_reader_compressed reader(std::move(bytes));
        const art::ReliefPtr read = art::ReadRelief(reader);
        opening += openTime.Seconds();
        if (!read || read->width() != map.width())
            state.SkipWithError("the map was not read back");
    }
    // The stopwatches add up over all iterations: 1.5 seconds in 10 iterations is reported as 150
    // ms.
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["save_ms"] = 1000.0 * saving / iterations;
    state.counters["open_ms"] = 1000.0 * opening / iterations;
    // This is the stream of the last iteration, in units of 1024 * 1024 bytes.
    state.counters["stored_MiB"] = stored / 1048576.0;
}

} // namespace

// Wall-clock time includes waiting and work on other threads, which the CPU time of this thread
// would miss.
BENCHMARK(relief_rebuild)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(relief_payload)->UseRealTime()->Unit(benchmark::kMillisecond);
