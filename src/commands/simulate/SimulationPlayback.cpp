/*
 * Runs a simulation in two loops, one that cuts and one that renders. The public controls set
 * m_pace, wake the cutting loop and announce the new state. Each tick steps the manager under
 * m_tickMutex, requests a frame and queues its result to this object, where onTick() reports
 * progress and the finish. A playthrough number ties each result to the run that it came from.
 */
#include "commands/simulate/SimulationPlayback.h"

#include "foundation/Log.h"
#include "simulation/SimulationManager.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds TickPeriod(30);
/// Above this speed the ticks follow each other without a pause.
constexpr double FastestPacedSpeed = 0.9;
constexpr int FullSpeedPoints = 200;
constexpr int FastForwardPoints = 2000;

} // namespace

SimulationPlayback::SimulationPlayback(SimulationManager& manager)
    : m_manager(manager), m_renderLoop("Render task", [this] { return renderFrame(); }),
      m_calculateLoop("Calculate Task", [this] { return calculateTick(); })
{
    m_playTimer.start();
}

SimulationPlayback::~SimulationPlayback() = default;

// A finished run begins again from the start, and the timer measures from here.
void SimulationPlayback::start()
{
    if (m_state == State::Finished)
        restart();
    m_playTimer.restart();
    run(Pace::Normal, State::Playing);
}

void SimulationPlayback::step()
{
    if (m_state == State::Finished)
        restart();
    run(Pace::OneTick, State::Paused);
}

void SimulationPlayback::pause()
{
    run(Pace::Stopped, State::Paused);
    // Asks for one more frame, to show the place where cutting stopped.
    m_renderLoop.request();
}

void SimulationPlayback::fastForward()
{
    m_playTimer.restart();
    run(Pace::Fast, State::FastForward);
}

void SimulationPlayback::restart()
{
    // Stopping the pace first makes a tick that is waiting for the lock find nothing to do. The
    // lock then waits for a tick already cutting, so the manager is never restarted in the middle
    // of a step.
    m_pace = Pace::Stopped;
    {
        const std::lock_guard lock(m_tickMutex);
        ++m_playthrough;
        m_manager.restart();
    }
    setState(State::Reset);
    emit progressChanged(0.0);
}

// Resuming this way leaves the play timer running, and after the finish it does nothing, whereas
// start() would begin again.
void SimulationPlayback::toggle()
{
    if (m_state == State::Playing || m_state == State::FastForward)
        pause();
    else if (m_state != State::Finished)
        run(Pace::Normal, State::Playing);
}

void SimulationPlayback::run(Pace pace, State state)
{
    // The pace has to be set before the request, or the woken tick could still find it stopped and
    // do nothing.
    m_pace = pace;
    m_calculateLoop.request();
    setState(state);
}

void SimulationPlayback::setState(State state)
{
    m_state = state;
    emit stateChanged(state);
}

bool SimulationPlayback::calculateTick()
{
    const auto began = Clock::now();
    const double speed = m_speed;
    std::unique_lock lock(m_tickMutex);
    // If the pace is OneTick, the exchange uses it up by storing Stopped; otherwise it loads the
    // actual pace into `pace`. Being atomic, it cannot overwrite a pace set meanwhile. After a
    // single step the next call finds Stopped and returns false.
    Pace pace = Pace::OneTick;
    m_pace.compare_exchange_strong(pace, Pace::Stopped);
    if (pace == Pace::Stopped)
        return false;

    // The added point keeps the job advancing at speed 0. A speed of 0.5 cuts 101 points, full
    // speed 201.
    m_manager.step(pace == Pace::Fast ? FastForwardPoints : static_cast<int>(speed * FullSpeedPoints + 1));
    m_renderLoop.request();
    const bool complete = m_manager.isComplete();
    QMetaObject::invokeMethod(
        this,
        [this, playthrough = m_playthrough, progress = m_manager.progress(), complete] {
            onTick(playthrough, progress, complete);
        },
        Qt::QueuedConnection);
    // Released before the sleep, so that restart() need not wait out the pause.
    lock.unlock();

    // A tick that took 12 ms sleeps for the remaining 18. Fast forward and single steps do not
    // wait.
    if (pace == Pace::Normal && speed <= FastestPacedSpeed && !complete)
        std::this_thread::sleep_until(began + TickPeriod);
    return !complete;
}

// Meshing takes turns with cutting. A rest at least as long as the frame leaves the cutting half of the time.
bool SimulationPlayback::renderFrame()
{
    // A frame of 80 ms is followed by a rest of 80, one of 10 ms by a rest of 30.
    const auto began = Clock::now();
    m_manager.render();
    std::this_thread::sleep_for(std::max<Clock::duration>(TickPeriod, Clock::now() - began));
    return false;
}

void SimulationPlayback::onTick(int playthrough, double progress, bool complete)
{
    // A result queued before a restart carries the old number and is dropped, so it cannot move
    // the progress or finish the new run.
    if (playthrough != m_playthrough)
        return;
    emit progressChanged(progress);
    if (!complete)
        return;
    m_pace = Pace::Stopped;
    setState(State::Finished);
    kr::LogInfo(fmt::format("Simulation completed in {} mS", m_playTimer.elapsed()));
}
