/*
 * Times two edits on many outlines: joining 10,000 loose segments and offsetting the outlines of
 * 200 letters. The join goes through a document and its undo stack, while the offset works on the
 * elements alone.
 */
#include "document/CADDoc.h"
#include "editing/Join.h"
#include "editing/Offset.h"
#include "support/Shapes.h"
#include "support/model/Vectors.h"

#include <benchmark/benchmark.h>

namespace {

void edit_join(benchmark::State& state)
{
    // Shuffled, so that the join has to search for the neighbour of a segment instead of finding
    // it next in the list.
    const ElementList segments = vectors::shuffledSegments(shapes::disc({0, 0}, 1000, 10'000));
    CADDoc doc;
    doc.addElements(segments);
    for (auto _ : state) {
        doc.setSelection(segments);
        doc.pushUndo(createJoinAction(&doc, openPathElements(doc.selectedElements())));

        state.PauseTiming();
        // Read before the undo, which brings the loose segments back for the next round.
        state.counters["vectors"] = static_cast<double>(doc.elements().size());
        doc.undo();
        state.ResumeTiming();
    }
}

void edit_offset(benchmark::State& state)
{
    ElementList letters;
    for (const CPolyline2d& outline : shapes::letters(200, 25.0))
        letters.append(vectors::polyline(outline));
    for (auto _ : state)
        state.counters["outlines"] = static_cast<double>(offsetElements(letters, {1.0}, OffsetOutput::Bezier).size());
}

} // namespace

BENCHMARK(edit_join)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(edit_offset)->UseRealTime()->Unit(benchmark::kMillisecond);
