#pragma once

#include "foundation/async_task_loop.h"

#include <QElapsedTimer>
#include <QObject>

#include <atomic>
#include <mutex>

class SimulationManager;

/// Plays a simulation on two workers, one that cuts and one that publishes the picture, so that neither holds the
/// other up. Its members and signals belong to the interface thread.
class SimulationPlayback : public QObject {
    Q_OBJECT

public:
    enum class State { Reset, Playing, Paused, FastForward, Finished };

    /// The manager must have its actions, and outlive the playback.
    explicit SimulationPlayback(SimulationManager& manager);
    /// Waits for both workers.
    ~SimulationPlayback() override;

    /// These two begin again when the playback has finished.
    void start();
    void step();
    void pause();
    void fastForward();
    void restart();
    /// Pauses or plays on; does nothing once finished.
    void toggle();
    /// From 0 to 1.
    void setSpeed(double fraction) { m_speed = fraction; }

signals:
    void stateChanged(SimulationPlayback::State state);
    void progressChanged(double fraction);

private:
    enum class Pace { Stopped, OneTick, Normal, Fast };

    void run(Pace pace, State state);
    void setState(State state);
    bool calculateTick();
    bool renderFrame();
    void onTick(int playthrough, double progress, bool complete);

    SimulationManager& m_manager;
    State m_state = State::Reset;
    QElapsedTimer m_playTimer;

    std::atomic<double> m_speed = 1.0;
    std::atomic<Pace> m_pace = Pace::Stopped;
    std::mutex m_tickMutex; ///< Keeps a restart out of the middle of a tick.
    int m_playthrough = 0;  ///< Counts restarts, under that mutex, so that a tick reported after one is ignored.

    kr::async_task_loop m_renderLoop;
    kr::async_task_loop m_calculateLoop; ///< Last, so that it ends first: it calls on the other.
};
