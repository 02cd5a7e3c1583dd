/*
 * Records a document's moves in the engine, plays them on request and publishes pictures of the
 * result through signals. Calls that touch the document, the engine or the volumes first take a
 * turn, which serialises them. A picture is gathered under that turn, parked in m_posted under a
 * second mutex, and emitted later on the thread that owns the object. buildActions() has to come
 * before restart(), and step() then advances the playback.
 */
#include "simulation/SimulationManager.h"

#include "foundation/Log.h"
#include "simulation/CutsimActionOutput.h"

#include <fmt/format.h>

#include <utility>

namespace {

/// Any positive feed makes the moves before a toolpath's first rate count as cuts.
constexpr double InitialFeed = 100.0;
constexpr double CubicMillimetresPerMillilitre = 1000.0;
constexpr double CubicInchesPerMillilitre = 0.06102374;

} // namespace

SimulationManager::SimulationManager(QObject* parent, SimulatedDocument doc) : QObject(parent), m_doc(std::move(doc))
{
    qRegisterMetaType<SimulationDataPtr>("SimulationDataPtr");
    qRegisterMetaType<tri_vec_ptr>("tri_vec_ptr");
}

/// With one mutex alone, a playback that steps without pause would take it again before the picture or the
/// interface thread ever got it.
std::unique_lock<std::mutex> SimulationManager::takeTurn() const
{
    // The queue lock is released on return, when m_mutex is already held. So at most one caller
    // waits at m_mutex and the others wait behind it.
    const std::lock_guard next(m_queue);
    return std::unique_lock(m_mutex);
}

bool SimulationManager::buildActions(const std::shared_ptr<kr::progress>& progress)
{
    const auto turn = takeTurn();
    CutsimActionOutput sink(m_doc.stock.Max().z);
    sink.SetRetractHeight(m_doc.retractHeight);
    sink.SetFeedRate(InitialFeed);
    // The old moves go before the replay starts, so a failed or cancelled one cannot leave them
    // playable.
    m_engine.clearActions();
    if (!m_doc.replay || !m_doc.replay(sink, progress))
        return false;
    m_engine.setActions(sink.takeActions());
    return true;
}

void SimulationManager::step(int count)
{
    const auto turn = takeTurn();
    if (m_engine.step(count))
        logVolumes();
}

void SimulationManager::render()
{
    postRenderData(takeTurn());
}

double SimulationManager::progress() const
{
    const auto turn = takeTurn();
    return m_engine.progress();
}

bool SimulationManager::isComplete() const
{
    const auto turn = takeTurn();
    return m_engine.isComplete();
}

std::vector<ToolpathVolume> SimulationManager::volumes() const
{
    const auto turn = takeTurn();
    return m_volumes;
}

void SimulationManager::setDoc(SimulatedDocument doc)
{
    const auto turn = takeTurn();
    m_doc = std::move(doc);
    clear();
}

void SimulationManager::reset()
{
    const auto turn = takeTurn();
    clear();
}

void SimulationManager::restart()
{
    auto turn = takeTurn();
    m_volumes.clear();
    m_engine.restart(m_doc.stock.Min(), m_doc.stock.Max(), m_doc.cellBudget);
    // The turn is handed on rather than released, so that no step() can slip in between the
    // restart and its picture.
    postRenderData(std::move(turn));
}

// The caller must already hold the turn. Taking it here would deadlock, as the mutexes are not
// recursive.
void SimulationManager::clear()
{
    m_engine.clearActions();
    m_volumes.clear();
}

void SimulationManager::logVolumes()
{
    const std::vector<double> removed = m_engine.toolpathVolumes();
    m_volumes.clear();
    // The two lists may differ in length, and only indices found in both are reported.
    for (std::size_t index = 0; index < std::min(removed.size(), m_doc.toolpathNames.size()); ++index) {
        m_volumes.push_back({m_doc.toolpathNames[index], removed[index]});
        // For example, 5000 cubic millimetres are 5 ml, or about 0.305 cubic inches.
        const double millilitres = removed[index] / CubicMillimetresPerMillilitre;
        kr::LogInfo(
            fmt::format("Toolpath {} -> {} ml,  {} in3", index, millilitres, millilitres * CubicInchesPerMillilitre));
    }
}

/// Only the newest picture waits for delivery. So a busy interface thread holds no old meshes, and a picture from
/// before a restart cannot arrive after it.
void SimulationManager::postRenderData(std::unique_lock<std::mutex> turn)
{
    std::vector<tri_vec_ptr> tiles;
    if (!m_engine.tileMeshes(tiles))
        return;
    const Pointf tip(m_engine.position());
    RenderData newest{std::make_shared<SimulationData>(SimulationData{std::move(tiles), m_engine.cutLines(),
                                                                      m_engine.rapidLines(), m_engine.stockTop()}),
                      m_engine.toolMesh(), QVector3D(tip.x, tip.y, tip.z)};
    {
        const std::lock_guard lock(m_postMutex);
        // Done while the turn is still held, so pictures are parked in the order they were taken.
        // The overtaken one is now in `newest` and is freed after both locks are released.
        std::swap(m_posted, newest);
    }
    // On the object's own thread the call below runs at once, and a slot that called back into the
    // manager would deadlock on a turn still held.
    turn.unlock();
    QMetaObject::invokeMethod(this, [this] { emitRenderData(); });
}

void SimulationManager::emitRenderData()
{
    std::unique_lock lock(m_postMutex);
    // Two posts before a delivery queue two calls: the first takes the newer picture, the second
    // finds null data and returns.
    const RenderData posted = std::exchange(m_posted, {});
    lock.unlock();
    if (!posted.data)
        return;
    emit dataReady(posted.data);
    emit cutterLocation(posted.cutter, posted.location);
}
