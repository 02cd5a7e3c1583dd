/*
 * Drives a ToolpathManager through its timers and worker threads, with probe toolpaths standing
 * for real kinds. A test changes the document or a stored probe, lets Qt's event loop run until
 * the manager reacts, and then reads the outcome from the manager or its model. Meanwhile it
 * steers the worker through the probe's shared Runs. A hold must be set before the run starts and,
 * unless the run is killed, released before waitForCalculations(), which would otherwise wait for
 * a worker that never ends.
 */
#include "ProbeToolpath.h"

#include "foundation/Exception.h"
#include "support/FailingAllocations.h"
#include "support/model/Reliefs.h"

#include <QSignalSpy>

namespace {

/// Starts the toolpath and returns while its worker is held up.
void startHeld(ToolpathManager& manager, const ProbeToolpath& probe)
{
    // Runs from earlier in the test are already counted, so only a rise above this number proves
    // that a new one has begun.
    const int before = probe.runs->started;
    probe.runs->held = true;
    // Waiting keeps the event loop going, without which the manager's timers would not fire.
    // Because the hold is set first, the new run cannot finish before this returns.
    REQUIRE(QTest::qWaitFor([&] { return !manager.isUpToDate() && probe.runs->started > before; }, 60'000));
}

} // namespace

TEST_CASE_FIXTURE(ToolpathFixture, "a new toolpath is calculated by the timers alone, and its row shows the outcome")
{
    const auto probe = addProbe("a", {addCircle()});
    // 1.29 makes the probe feed 1290 mm at 100 mm a minute, which takes 12.9 minutes. The row
    // below shows 12, so the time is cut to whole minutes, not rounded.
    probe->setStepdown(1.29);
    const QModelIndex row = model.indexOf(probe.get());
    CHECK(row.data() == "a - EMPTY TOOLPATH");

    probe->runs->held = true;
    REQUIRE(QTest::qWaitFor([&] { return manager.toolpathsCalculating(); }, 60'000));
    CHECK(row.data() == "a - Calculating 0.0%");

    probe->runs->held = false;
    manager.waitForCalculations();
    CHECK(manager.result(probe.get()));
    CHECK_FALSE(manager.toolpathsCalculating());
    CHECK(row.data() == "a - 12 minutes");
    const QPolygonF outline = manager.renderContours(probe.get()).value(0);
    CHECK(outline.isClosed());
    // The circle has a radius of 5. Its preview is a polygon, whose width may differ slightly from
    // 10.
    CHECK(outline.boundingRect().width() == doctest::Approx(10.0).epsilon(0.02));
}

TEST_CASE_FIXTURE(ToolpathFixture, "a toolpath is calculated again exactly when something that it depends on changes")
{
    const DocElementExPtr used = addCircle();
    const DocElementExPtr other = addCircle(20.0);
    const auto plain = addProbe("a", {used});
    const auto onRelief = addProbe("b");
    onRelief->needsRelief = true;
    onRelief->runs->inspect = [](const ToolpathInputs& inputs) { CHECK(inputs.relief); };
    plain->runs->inspect = [](const ToolpathInputs& inputs) { CHECK_FALSE(inputs.relief); };
    const auto onLayer = addProbe("c");
    onLayer->setElementsAndLayers({{}, {doc.activeLayerId()}});

    // Waits until all is calculated, then names the probes that ran since the last call.
    // exchange(0) reads and clears the counter in one step, so each check below covers only the
    // change just before it. The names come from the test's own probes, which is why "a" remains
    // "a" after its stored copy is renamed.
    const auto restarted = [&] {
        REQUIRE(waitForToolpaths(doc));
        std::string names;
        for (const auto& probe : {plain, onRelief, onLayer}) {
            if (probe->runs->started.exchange(0) > 0)
                names += probe->name().toStdString();
        }
        return names;
    };
    CHECK(restarted() == "abc");

    edit(plain, [](ProbeToolpath& copy) { copy.setName("renamed"); });
    CHECK(restarted() == "");
    edit(plain, [](ProbeToolpath& copy) { copy.setStepdown(1.0); });
    CHECK(restarted() == "a");
    // A shift by nothing creates a new geometry object with the same content, which must not count
    // as a change.
    used->setGeometry(used->geometry()->translated({0.0, 0.0}));
    CHECK(restarted() == "");
    // The circle is selected directly by "a" and through its layer by "c", so both run again.
    used->setGeometry(used->geometry()->withTabs({{0.0, 0, Point2d(5.0, 0.0)}}));
    CHECK(restarted() == "ac");
    other->setGeometry(other->geometry()->translated({1.0, 0.0}));
    CHECK(restarted() == "c");
    // A new element on the layer concerns "c" alone, since "a" names its elements one by one.
    addCircle(40.0);
    CHECK(restarted() == "c");
    doc.artDoc()->addComponent(reliefs::funnel(Point2d(20.0, 20.0), 10.0, 3.0), vlArtDoc::Rebuild::Now);
    CHECK(restarted() == "b");
    // Thickness, retract height and tiles enter the inputs of each toolpath, so from here on all
    // three run again.
    doc.setThickness(9.0);
    CHECK(restarted() == "abc");
    doc.setRetract(3.0);
    CHECK(restarted() == "abc");
    doc.setTileSettings({.tile_height = 100.0, .tiling_enabled = true});
    CHECK(restarted() == "abc");
}

TEST_CASE_FIXTURE(ToolpathFixture, "the result of a superseded run is dropped, however late it arrives")
{
    const auto probe = addProbe("a");
    std::atomic<bool> mayFinish{false};
    // Unlike a hold, this wait does not end when the run is killed. It keeps the old run alive
    // until after its successor has delivered.
    probe->runs->inspect = [&](const ToolpathInputs&) { mayFinish.wait(false); };
    startHeld(manager, *probe);

    int results = 0;
    QObject::connect(&manager, &ToolpathManager::resultChanged, [&] { ++results; });
    edit(probe, [](ProbeToolpath& copy) {
        // With Runs of its own the changed copy is neither held nor made to wait, while the old
        // run keeps the former ones.
        copy.runs = std::make_shared<ProbeToolpath::Runs>();
        copy.setStepdown(1.0);
    });
    CHECK(waitForToolpaths(doc));

    mayFinish = true;
    mayFinish.notify_all();
    manager.waitForCalculations();
    // Only the new run may have announced a result. Its 1000 mm at 100 mm a minute give the 10
    // minutes checked next.
    CHECK(results == 1);
    CHECK(manager.machineTime(probe.get()) == doctest::Approx(10.0).epsilon(0.01));
}

TEST_CASE_FIXTURE(ToolpathFixture, "a cancelled toolpath offers no result and keeps the document from being up to date")
{
    const auto probe = addProbe("a", {addCircle()});
    REQUIRE(calculatedResult(doc, probe));
    edit(probe, [](ProbeToolpath& copy) { copy.setStepdown(1.0); });
    startHeld(manager, *probe);
    CHECK_FALSE(manager.result(probe.get()));
    // The outlines of the previous result stay available for display, although the result itself
    // is no longer offered.
    CHECK(manager.renderContours(probe.get()).size() == 1);

    SUBCASE("by cancelling everything")
    {
        QSignalSpy waits(&manager, &ToolpathManager::waitStarted);
        manager.cancelAll();
        manager.cancelAll();
        // The second call finds nothing left to cancel and must not announce another wait.
        CHECK(waits == QList<QVariantList>{{"Cancelling all toolpaths..."}});
        CHECK_FALSE(manager.toolpathsCalculating());
    }
    SUBCASE("by disabling it")
    {
        manager.setToolpathEnabled(probe.get(), false);
        // A disabled toolpath does not have to be calculated, so the document can be up to date
        // without it.
        CHECK(waitForToolpaths(doc));
        manager.setToolpathEnabled(probe.get(), true);
    }
    CHECK_FALSE(manager.result(probe.get()));
    CHECK(manager.progress(probe.get()) == 0.0);
    // The hold is shared with the stored copy, so the next run can finish. Until then the document
    // is still not up to date.
    probe->runs->held = false;
    CHECK_FALSE(manager.isUpToDate());
    CHECK(calculatedResult(doc, probe));
}

TEST_CASE_FIXTURE(ToolpathFixture, "a stale relief keeps its users from being up to date before any check is requested")
{
    addProbe("a")->needsRelief = true;
    REQUIRE(waitForToolpaths(doc));
    // With the document's signals blocked, the manager is not told of the change. isUpToDate() has
    // to find the stale relief by looking for itself.
    const QSignalBlocker unannounced(doc);
    doc.artDoc()->addComponent(reliefs::funnel(Point2d(20.0, 20.0), 10.0, 3.0), vlArtDoc::Rebuild::Later);
    CHECK_FALSE(manager.isUpToDate());
}

TEST_CASE_FIXTURE(ToolpathFixture, "nothing starts while the check is suspended")
{
    REQUIRE(waitForToolpaths(doc));
    manager.suspendRebuild();
    const auto probe = addProbe("a");
    CHECK_FALSE(manager.isUpToDate());
    CHECK_FALSE(manager.isCalculating(probe.get()));
    manager.resumeRebuild();
    CHECK(calculatedResult(doc, probe));
}

TEST_CASE_FIXTURE(ToolpathFixture, "whatever a calculation throws becomes the toolpath's error")
{
    // Each function is called on the worker, from within the probe's calculate(). The two that
    // make further allocations fail arm the failure immediately before they throw, so that it hits
    // the handling of the error.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { throw std::bad_alloc(); }, "Error: Not enough memory to calculate toolpath"},
        // Memory stays short while the failure is reported, and then while it is handed over.
        {[] {
             failNextAllocations(1);
             throw std::bad_alloc();
         },
         "Error: Not enough memory to calculate toolpath"},
        {[] {
             failNextAllocations(2);
             throw std::bad_alloc();
         },
         "Error: Not enough memory to calculate toolpath"},
        {[] { throw std::runtime_error("no room"); }, "Error: Could not calculate toolpath: no room"},
        {[] { throw 1; }, "Error: Could not calculate toolpath: unknown error"},
    };
    for (const auto& [fail, toolTip] : cases) {
        const auto probe = addProbe("a");
        // The copy keeps the function callable for as long as the probe lives, which is longer
        // than this loop and its table. The failed probes stay in the document, and a failure
        // counts as finished, so the next wait still succeeds.
        probe->runs->inspect = [fail = fail](const ToolpathInputs&) { fail(); };
        REQUIRE(waitForToolpaths(doc));
        CHECK(model.indexOf(probe.get()).data(Qt::ToolTipRole) == toolTip);
        CHECK(model.indexOf(probe.get()).data(Qt::BackgroundRole) == QColor("#FFFF00"));
    }
}

TEST_CASE_FIXTURE(ToolpathFixture, "a running calculation keeps the variables that it was started with")
{
    doc.setThickness(10.0);
    const auto probe = addProbe("a");
    double thickness = 0.0;
    probe->runs->inspect = [&](const ToolpathInputs& inputs) {
        inputs.expressionContext->variables.getVariable("tmm", thickness);
    };
    startHeld(manager, *probe);
    // Otherwise the new thickness would supersede the held run, and a fresh one would rightly
    // report 20.
    manager.suspendRebuild();
    doc.setThickness(20.0);
    probe->runs->held = false;
    // Also ensures that the worker has finished writing `thickness` before it is read here.
    manager.waitForCalculations();
    CHECK(thickness == 10.0);
}

TEST_CASE("closing a document stops its calculations")
{
    auto doc = std::make_unique<CADDoc>();
    const auto probe = addToolpath<ProbeToolpath>(*doc);
    // The hold is never released, so closing the document has to kill the run for the worker to
    // end.
    startHeld(*doc->toolpathManager(), *probe);
    doc.reset();
    QCoreApplication::processEvents();
    // Only this test's pointer may remain. A worker, manager or queued event that still owned the
    // probe would raise the count.
    CHECK(probe.use_count() == 1);
}
