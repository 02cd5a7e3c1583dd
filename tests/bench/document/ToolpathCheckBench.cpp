/*
 * Times the check for outdated toolpaths in the case where it finds nothing to do. The toolpaths
 * are calculated before the loop; after that a round only requests the check and makes sure that
 * the manager still counts as up to date.
 */
#include "elements/CircleGeometry.h"
#include "elements/NewElements.h"
#include "support/model/Toolpaths.h"
#include "toolpaths/kinds/DrillingToolpath.h"

#include <benchmark/benchmark.h>

namespace {

/// The check that follows every edit, when none of 50 toolpaths on 5,000 circles has changed.
void toolpath_check(benchmark::State& state)
{
    constexpr int toolpaths = 50;
    constexpr int circlesPerToolpath = 100;
    CADDoc doc;
    for (int row = 0; row < toolpaths; ++row) {
        ElementList circles;
        // At 12 apart with a radius of 5, the circles keep a gap of 2 along and between rows.
        for (int i = 0; i < circlesPerToolpath; ++i)
            circles.append(makeElement(newUuid(), CircleGeometry::create(Point2d(12.0 * i, 12.0 * row), 5.0)));
        doc.addElements(circles);
        addToolpath<DrillingToolpath>(doc, circles)->setEndDepth(Parameter(3.0));
    }
    if (!waitForToolpaths(doc))
        return state.SkipWithError("the toolpaths were not calculated");

    for (auto _ : state) {
        doc.toolpathManager()->requestCheck();
        // Had the check started a toolpath, the round would measure calculation as well, so the
        // run is marked as failed.
        if (!doc.toolpathManager()->isUpToDate())
            state.SkipWithError("an unchanged toolpath was started");
    }
}

} // namespace

BENCHMARK(toolpath_check)->UseRealTime()->Unit(benchmark::kMillisecond);
