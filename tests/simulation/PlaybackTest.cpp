/*
 * Follows a job from recorded moves to what the user sees. `CutsimActionOutput` turns machine
 * calls into actions, `CutsimEngine` plays their points into a grid and hands out traced lines and
 * tile meshes, and `SimulationManager` runs both for a document and announces pictures. The tests
 * enter at each of these levels, mostly with jobs whose volume or area has a simple formula. An
 * engine needs both its actions and a grid, from `restart` or `createGrid`, before it can be
 * stepped.
 */
#include "simulation/CutsimActionOutput.h"
#include "simulation/TileMesh.h"
#include "support/CapturedLog.h"
#include "support/Stock.h"
#include "support/model/SimulatedJobs.h"

#include <QCoreApplication>
#include <doctest/doctest.h>

#include <cmath>
#include <thread>

using doctest::Approx;
using namespace simulated;

namespace {

const kr::Bounds StockBox({0, 0, -10}, {120, 30, 0});
const CPolyline Slot{{10, 15, -3}, {110, 15, -3}};

void load(CutsimEngine& engine, const SimulatedDocument& doc)
{
    // The sink has to see the whole replay before its actions are taken, as they are handed over
    // in one piece.
    CutsimActionOutput sink(doc.stock.max.z);
    sink.SetRetractHeight(doc.retractHeight);
    sink.SetFeedRate(100);
    doc.replay(sink, nullptr);
    engine.setActions(sink.takeActions());
    engine.restart(doc.stock.min, doc.stock.max, doc.cellBudget);
}

void playAll(CutsimEngine& engine, int pointsPerStep)
{
    while (!engine.isComplete())
        engine.step(pointsPerStep);
}

std::vector<tri_vec_ptr> meshesOf(CutsimEngine& engine)
{
    std::vector<tri_vec_ptr> meshes;
    // Meshing writes a line to the log, which is caught here to keep it out of the test's output.
    capturedLog([&] { REQUIRE(engine.tileMeshes(meshes)); });
    return meshes;
}

} // namespace

TEST_CASE("the sink records each move under the tool and toolpath in force")
{
    CutsimActionOutput sink(10);
    sink.SetRetractHeight(5);
    sink.SetFeedRate(200);
    // No tool is loaded yet, so this move is not recorded, but its depth of -3 is remembered for
    // the rapid that follows the tool change.
    sink.Linear({1, 2, -3});
    sink.SetOperationIndex(4);
    sink.ToolChange(flat(6));
    sink.RapidXY({5, 5, 99});
    sink.Retract();
    sink.ToolChange(ball(3));
    sink.Plunge(-1);

    const auto actions = sink.takeActions();
    REQUIRE(actions.size() == 2);
    REQUIRE(actions[0].points.size() == 2);
    // A rapid in the plane ignores the 99 and stays at -3. The retract then goes to 15, which is
    // the 10 given to the sink plus the retract height of 5.
    CHECK(actions[0].points[0].position() == Point(5, 5, -3));
    CHECK(actions[0].points[1].position() == Point(5, 5, 15));
    CHECK_FALSE(actions[0].points[1].isCutting());
    CHECK(actions[1].toolpathIndex == 4);
    CHECK(actions[1].shape.radius == 1.5);
    CHECK(actions[1].points.at(0).feed == 200);
}

TEST_CASE("the grid spends its budget on the stock's shape")
{
    struct Case {
        double width, height;
        int budget, nx, ny;
    };
    constexpr int high = SimulatedDocument::HighResolutionCells;
    CutsimEngine engine;
    for (const Case& c :
         {Case{300, 200, high, 2508, 1671}, Case{20, 10, high, 724, 362},
          Case{300, 200, SimulatedDocument::LowResolutionCells, 1064, 709}, Case{1024, 0.1, high, 2048, 2}}) {
        REQUIRE(engine.restart({0, 0, -1}, {c.width, c.height, 0}, c.budget));
        CHECK(engine.grid()->nx == c.nx);
        CHECK(engine.grid()->ny == c.ny);
    }
    // A stock without any extent cannot be given a grid.
    CHECK_FALSE(engine.restart({}, {}, high));
}

TEST_CASE("a step plays its share of the points and reports the end once")
{
    CutsimEngine engine;
    // 250 points in all, and an action without any, whose index of 3 still makes the list of
    // volumes four long.
    engine.setActions({{0, {}, std::vector<CutsimPoint>(150)}, {3, {}, {}}, {1, {}, std::vector<CutsimPoint>(100)}});
    engine.restart(StockBox.min, StockBox.max, 100);
    // A step of 0 still moves on, here by 100 of the 250 points. Two more steps reach the end: the
    // first stops at 200, the second plays the last 50 and returns true.
    CHECK_FALSE(engine.step(0));
    CHECK(engine.progress() == 0.4);
    CHECK_FALSE(engine.step(100));
    CHECK(engine.step(100));
    CHECK_FALSE(engine.step(100));
    CHECK(engine.toolpathVolumes().size() == 4);
    CHECK(engine.toolMesh() == engine.toolMesh());
}

TEST_CASE("a rapid cuts only where it runs into the stock")
{
    CutsimEngine engine;
    // Points without a fourth value are rapids. The last one drops the cutter 1 deep into the
    // stock, and with a radius of 1 that removes pi.
    engine.setActions({{0, {}, {{0, 5, 5}, {50, 5, 5}, {50, 5, -1}}}});
    engine.restart(StockBox.min, StockBox.max, 100'000);
    engine.step(2);
    CHECK(engine.volumes()[0] == 0.0);
    engine.step(1);
    CHECK(engine.volumes()[0] == Approx(std::numbers::pi).epsilon(0.05));
    CHECK(engine.cutLines().empty());
    CHECK(engine.rapidLines().size() == 1);
}

TEST_CASE("a job ends at the same heights at any speed, and at those of an independent model")
{
    const CPolyline waves =
        raster({{5, 5, 0}, {35, 15, 0}}, 60, 8, [](double x, double y) { return std::sin(x + y) - 2; });
    const CPolyline groove{{3, 18, -0.5}, {20, 3, -2.5}, {37, 17, -1}};
    const CPolyline ramp{{2, 2, 0}, {38, 12, -4}};
    const auto doc =
        job({{0, 0, -10}, {40, 20, 0}}, 40'000, {{ball(3), {waves}}, {vee(12, 45), {groove}}, {flat(2), {ramp}}});
    CutsimEngine slow;
    CutsimEngine fast;
    load(slow, doc);
    load(fast, doc);
    playAll(slow, 1);
    playAll(fast, 2000);

    const CutsimGrid& grid = *fast.grid();
    // Starting half a cell before the origin puts the grid's first point half a cell inside the
    // model's corner. The cuts below must use the same tools in the same order as the job.
    Stock stock({-grid.cell / 2, -grid.cell / 2}, {41, 21}, Cutter::ball(3), grid.cell);
    stock.cut(waves);
    stock.setCutter(Cutter::vee(12, 45));
    stock.cut(groove);
    stock.setCutter(Cutter::flat(2));
    stock.cut(ramp);

    int unequal = 0;
    double worst = 0.0;
    for (int y = 0; y < grid.ny; ++y) {
        for (int x = 0; x < grid.nx; ++x) {
            const float z = grid.heights.data.GetData(x, y).z;
            // Compared exactly: the number of points in a step must not change a single bit of the
            // heights.
            unequal += z != slow.grid()->heights.data.GetData(x, y).z;
            worst = std::max(worst, std::abs(z - stock.heightAt(x * grid.cell, y * grid.cell)));
        }
    }
    CHECK(unequal == 0);
    CHECK(worst < 0.01);
    CHECK(slow.volumes()[1] == Approx(fast.volumes()[1]));
}

TEST_CASE("a long run is traced without gaps, in pieces that later snapshots share")
{
    const CPolyline path = raster({{0, 0, 0}, {100, 9, 0}}, 1001, 10, [](double, double) { return -1.0; });
    CutsimEngine engine;
    load(engine, job(StockBox, 100, {{flat(1), {path}}}));
    engine.step(5000);
    const PlayedPolylines early = engine.cutLines();
    const int earlySize = early.back()->Size();
    playAll(engine, 5000);

    double length = 0.0;
    for (const auto& piece : engine.cutLines())
        length += piece->Length();
    // The pieces add up to the path and the 6 of the drop into it. A gap where one piece ends and
    // the next begins would make the sum shorter.
    CHECK(length == Approx(6 + path.Length()));
    // The same pointer, so the finished piece was shared and not copied.
    CHECK(engine.cutLines().front() == early.front());
    // The snapshot's last piece was still growing when it was taken. The engine must not append to
    // it afterwards, since whoever holds the snapshot may still be reading it.
    CHECK(early.back()->Size() == earlySize);
}

TEST_CASE("only changed tiles are meshed again, and uncut rows are single quads")
{
    CutsimEngine engine;
    engine.setActions({{0, {}, {{30, 10, 1, 1}, {30, 10, -1, 1}}}});
    engine.createGrid(1000, 600, 0.1, 0, -10, {0, 0}, 0.005);
    std::vector<tri_vec_ptr> before;
    CHECK(capturedLog([&] { engine.tileMeshes(before); }) == "Info: Cutsim 12 tiles dirty of 12.\n");
    // The 1000 by 600 cells make 4 by 3 tiles. Tile 5 is an inner one with 251 rows, each of them
    // a quad of two triangles.
    CHECK(before[5]->size() == 2 * 251);
    CHECK(meshesOf(engine) == before);

    engine.step(2);
    const auto after = meshesOf(engine);
    // The cut is at cell (300, 100), in the second column of the first row, so tile 1 alone gets a
    // new mesh. The others keep their pointers.
    for (std::size_t tile = 0; tile < after.size(); ++tile)
        CHECK((after[tile] != before[tile]) == (tile == 1));
}

TEST_CASE("a cut to within a skin of the bottom leaves a walled hole")
{
    CutsimEngine engine;
    // The cut ends 0.02 above the bottom at -4, and what is left counts as cut through. A floor
    // there would fill the hole's area in again.
    engine.setActions({{0, {.radius = 5}, {{10, 10, 1, 1}, {10, 10, -3.98f, 1}}}});
    engine.createGrid(201, 201, 0.1, 0, -4, {0, 0}, 0.005);
    engine.step(2);

    double topArea = 0.0;
    double wallArea = 0.0;
    const tri_vec_ptr mesh = meshesOf(engine).at(0);
    for (const auto& [a, b, c] : *mesh) {
        const Pointf normal = (b - a).Cross(c - a);
        (normal.z == 0 ? wallArea : topArea) += normal.Length() / 2;
    }
    // Flat quads overlap on both sides, so their sum is scaled back first. The stock's top is 20
    // by 20, less a hole of radius 5.
    CHECK(topArea / (1 + 2 * FlatQuadOverlap) == Approx(400 - 25 * std::numbers::pi).epsilon(0.01));
    // The walls are 4 high and run around the stock's edge of 80 and the hole's rim of 10 pi.
    CHECK(wallArea == Approx(4 * (80 + 10 * std::numbers::pi)).epsilon(0.03));
}

TEST_CASE("the manager reports what each toolpath removed, until it is restarted or reset")
{
    // The slot is 100 long and 3 deep. The flat tool removes 6 * 3 * 100 + 27 pi = 1884.8, the
    // ball half a cylinder and half a ball, 450 pi + 18 pi = 1470.3.
    for (const auto& [tool, expected] : {std::pair{flat(6), 1884.8}, std::pair{ball(6), 1470.3}}) {
        // The first toolpath has no moves, but it is still listed, with a volume of zero.
        SimulationManager manager(nullptr, job(StockBox, 400'000, {{flat(1), {}}, {tool, {Slot}}}));
        REQUIRE(manager.buildActions(nullptr));
        manager.restart();
        CHECK(capturedLog([&] { manager.step(1000); }).starts_with("Info: Toolpath 0 -> 0 ml,  0 in3\n"));
        const auto volumes = manager.volumes();
        REQUIRE(volumes.size() == 2);
        CHECK(volumes[1].name == "Toolpath 1");
        CHECK(volumes[1].volume == Approx(expected).epsilon(0.02));

        manager.restart();
        CHECK(manager.volumes().empty());
        CHECK_FALSE(manager.isComplete());
        manager.reset();
        CHECK(manager.isComplete());
    }
}

TEST_CASE("a cancelled replay leaves nothing to play")
{
    SimulatedDocument doc = job(StockBox, 100, {{flat(6), {Slot}}});
    // The real replay runs to its end before the result is turned round, so there are recorded
    // moves to discard. `whole` copies the old function before the assignment; a reference to
    // `doc.replay` would make it call itself.
    doc.replay = [whole = doc.replay](COutput& output, const auto& progress) { return !whole(output, progress); };
    SimulationManager manager(nullptr, doc);
    CHECK_FALSE(manager.buildActions(nullptr));
    CHECK(manager.isComplete());
}

TEST_CASE("a worker's picture arrives on the manager's thread, unless a restart or the manager's end overtakes it")
{
    auto manager = std::make_unique<SimulationManager>(nullptr, job(StockBox, 1000, {{flat(6), {Slot}}}));
    std::vector<SimulationDataPtr> shown;
    QObject::connect(manager.get(), &SimulationManager::dataReady, [&](auto data) { shown.push_back(data); });
    const auto playOnWorker = [&] {
        // The join ends the worker before the test goes on, so nothing runs in parallel. What the
        // worker made is then waiting in the event queue of the manager's thread.
        std::jthread([&] {
            manager->step(100);
            manager->render();
        }).join();
    };
    manager->buildActions(nullptr);
    manager->render();
    // There is no grid before the first restart, and so no picture.
    CHECK(shown.empty());

    manager->restart();
    playOnWorker();
    // This one comes from the restart itself. The worker's picture appears when this thread
    // processes its events.
    CHECK(shown.size() == 1);
    QCoreApplication::processEvents();
    REQUIRE(shown.size() == 2);
    CHECK(shown.back()->cutLines.size() == 1);

    playOnWorker();
    // The worker's picture is still in the queue and shows the job before the restart. If it were
    // delivered, the last picture would have cut lines.
    manager->restart();
    QCoreApplication::processEvents();
    CHECK(shown.back()->cutLines.empty());

    shown.clear();
    playOnWorker();
    // Destroys the manager, unlike `manager->reset()`, while a picture is still on its way to it.
    manager.reset();
    QCoreApplication::processEvents();
    CHECK(shown.empty());
}
