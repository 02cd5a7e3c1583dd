/*
 * Times what a user waits for when making a large array: planning it, painting its preview, adding
 * the copies and painting the result. Document and view are set up once, and an undo brings each
 * round back to the single circle.
 */
#include "document/CADDoc.h"
#include "editing/Arrays.h"
#include "support/model/Vectors.h"
#include "view/CADView.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

/// Previews 100 by 100 circles and then adds them, with the view painted after each.
void edit_array(benchmark::State& state)
{
    CADDoc doc;
    CADView view(&doc);
    view.resize(1200, 800);
    view.fitToJob();
    const ElementList sources{vectors::circle({1, 1}, 0.75)};
    doc.addElements(sources);
    QCoreApplication::processEvents();
    // The first painting happens before the timing starts, so its one-off costs stay out of the
    // result.
    view.grab();

    for (auto _ : state) {
        // With steps of 2.0 and circles 1.5 across, the copies lie 0.5 apart.
        const ArrayPlan plan = planLinearArray(sources, {100, 100, 2.0, 2.0, 0.0, 0.0, false, {}});
        auto preview = view.addTempItem(arrayPreview(plan), Qt::blue);
        view.grab();
        preview.reset();
        doc.pushUndo(createArrayAction(&doc, plan));
        QCoreApplication::processEvents();
        view.grab();

        // The undo is only there to restore the start, so the clock stands still for it.
        state.PauseTiming();
        state.counters["vectors"] = static_cast<double>(doc.elements().size());
        doc.undo();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(edit_array)->UseRealTime()->Unit(benchmark::kMillisecond);
