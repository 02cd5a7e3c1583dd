#pragma once

#include "geometry/Bounds.h"
#include "simulation/CutsimEngine.h"

#include <QObject>
#include <QVector3D>

#include <functional>
#include <mutex>
#include <string>

class COutput;
namespace kr {
class progress;
}

/// All that a simulation needs of a document.
struct SimulatedDocument {
    static constexpr int HighResolutionCells = 4194304;
    static constexpr int LowResolutionCells = 754974;

    kr::Bounds stock; ///< in machine coordinates
    double retractHeight = 0.0;
    int cellBudget = HighResolutionCells;
    /// In UTF-8, by the operation index that `replay` gives each toolpath.
    std::vector<std::string> toolpathNames{};
    /// Writes every toolpath as it would for a post-processor. False when that failed or was cancelled.
    std::function<bool(COutput&, const std::shared_ptr<kr::progress>&)> replay{};
};

struct ToolpathVolume {
    std::string name;
    double volume; ///< removed, in cubic millimetres
};

/// Drives the cut simulation of one document. Any thread may call it, and callers are served in turn; the signals
/// come on the manager's own thread. Threads that call it must be joined before it is destroyed.
class SimulationManager : public QObject {
    Q_OBJECT

public:
    SimulationManager(QObject* parent, SimulatedDocument doc);

    /// Records the document's moves; follow it with restart(). After a failure there is nothing to play.
    bool buildActions(const std::shared_ptr<kr::progress>& progress);
    /// Plays up to `count` points.
    void step(int count);
    /// Publishes the state reached.
    void render();

    double progress() const;
    bool isComplete() const;
    /// Empty until a playback has finished.
    std::vector<ToolpathVolume> volumes() const;

public slots:
    /// Like reset(), this drops the recorded moves.
    void setDoc(SimulatedDocument doc);
    void reset();
    /// Goes back to the first move on fresh stock, and publishes that.
    void restart();

signals:
    /// A picture that is overtaken before it can be delivered is dropped.
    void dataReady(SimulationDataPtr data);
    /// Follows each dataReady().
    void cutterLocation(tri_vec_ptr mesh, QVector3D location);

private:
    struct RenderData {
        SimulationDataPtr data;
        tri_vec_ptr cutter;
        QVector3D location;
    };

    std::unique_lock<std::mutex> takeTurn() const;
    void clear();
    void logVolumes();
    void postRenderData(std::unique_lock<std::mutex> turn);
    void emitRenderData();

    mutable std::mutex m_queue; ///< Held by the caller that is next.
    mutable std::mutex m_mutex;
    SimulatedDocument m_doc;
    CutsimEngine m_engine;
    std::vector<ToolpathVolume> m_volumes;

    std::mutex m_postMutex;
    RenderData m_posted;
};
